#include "PaintedMenu.h"

#include "IFont.h"
#include "TopLevelWindows.h"
#include "Wait.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace {
// Layout numbers the launcher uses when "autoplay.ini" gives none.
const int margin = 13;
const int lineSpacing = 10;

std::string hex(COLORREF c) {
    char digits[8];
    std::snprintf(digits, sizeof digits, "%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
    return digits;
}

std::vector<std::string> piecesOf(const std::string& label) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at; (at = label.find("\\n", start)) != std::string::npos; start = at + 2)
        pieces.push_back(label.substr(start, at - start));
    pieces.push_back(label.substr(start));
    return pieces;
}

const struct {
    COLORREF colour;
    const char* name;
} named[] = {{colour::text, "text"}, {colour::enter, "enter"}, {colour::click, "click"}};

const char* nameOf(COLORREF c) {
    for (const auto& n : named)
        if (n.colour == c) return n.name;
    return "none";
}

MenuSetup withPicture(SIZE picture) {
    MenuSetup setup;
    setup.picture = TestPicture::solid(picture.cx, picture.cy, colour::picture);
    return setup;
}

bool inside(const RECT& r, int x, int y) { return x >= r.left && x < r.right && y >= r.top && y < r.bottom; }
}  // namespace

PaintedMenu::PaintedMenu(const std::vector<std::string>& labels, SIZE pictureSize)
    : PaintedMenu(labels, withPicture(pictureSize)) {}

// The fixture measures with the platform's smoothed font, as any program would:
// the launcher's own font must give the same extents.
PaintedMenu::PaintedMenu(const std::vector<std::string>& labels, const MenuSetup& setup) : picture_(setup.picture) {
    const MenuFont& f = setup.font;
    IFont font;
    font.setName(f.face ? f.face : "Helv").setBold(f.bold).setPointSize(f.points);
    lineHeight_ = int(font.textHeight());

    std::string ini = "ColorBack=" + hex(colour::fill) + "\r\nColorText=" + hex(setup.text) +
                      "\r\nColorEnter=" + hex(colour::enter) + "\r\nColorClick=" + hex(colour::click) + "\r\n";
    if (f.face)
        ini += std::string("FontFace=") + f.face + "\r\nFontBold=" + (f.bold ? "1" : "0") +
               "\r\nFontSize=" + std::to_string(f.points) + "\r\n";
    if (!picture_.empty()) {
        disc_.writeFile("pic.bmp", bmpBytes(picture_, setup.pictureLayout));
        ini += "Background=pic.bmp\r\n";
    }
    ini += "NofItems=" + std::to_string(labels.size()) + "\r\n";
    for (size_t i = 0; i < labels.size(); ++i) {
        ini += "[ITEM" + std::to_string(i + 1) + "]\r\nLabel=" + labels[i] + "\r\n";
        if (setup.entriesExit) ini += "Action=exit\r\n";
        lines_.push_back(piecesOf(labels[i]));
        int width = 0;
        for (const std::string& line : lines_.back()) width = std::max(width, int(font.textWidth(line.c_str())));
        widths_.push_back(width);
    }
    disc_.writeFile("autoplay.ini", ini);

    parkPointer();
    ChildProcess::Options options;
    options.folder = disc_.path();
    launcher_.reset(new ChildProcess(disc_.addLauncher(), options));
    window_ = waitForMainWindow(*launcher_);
    if (!window_) throw std::runtime_error("the launcher shows no window; exit status " +
                                           std::to_string(launcher_->exitCode()));
    // Input that overtook the first paint would be painted over by it.
    std::string allText;
    for (size_t i = 0; i < labels.size(); ++i) allText += std::string(i ? " " : "") + nameOf(setup.text);
    if (waitForLooks(allText) != allText) throw std::runtime_error("the first paint does not show the entries");
    RedrawWindow(window_, nullptr, nullptr, RDW_UPDATENOW);
}

SIZE PaintedMenu::expectedClientSize() const {
    int width = 0, height = margin * 2 - lineSpacing;
    for (size_t i = 0; i < lines_.size(); ++i) {
        width = std::max(width, widths_[i]);
        height += lineCount(int(i)) * lineHeight_ + lineSpacing;
    }
    return SIZE{picture_.width() + width + 2 * margin, std::max(height, picture_.height())};
}

SIZE PaintedMenu::clientSize() const {
    RECT client = {};
    GetClientRect(window_, &client);
    return SIZE{client.right, client.bottom};
}

RECT PaintedMenu::entry(int index) const {
    int top = margin;
    for (int i = 0; i < index; ++i) top += lineCount(i) * lineHeight_ + lineSpacing;
    int left = picture_.width() + margin;
    return RECT{left, top, left + widths_[index], top + lineCount(index) * lineHeight_};
}

POINT PaintedMenu::inside(int index) const {
    RECT r = entry(index);
    return POINT{(r.left + r.right) / 2, r.top + lineHeight_ / 2};
}

POINT PaintedMenu::elsewhereIn(int index) const {
    RECT r = entry(index);
    return POINT{r.left + 2, r.bottom - 2};
}

POINT PaintedMenu::offEntries() const { return POINT{picture_.width() + margin / 2, margin / 2}; }

std::string PaintedMenu::looks(const Pixels& client) const {
    std::string all;
    for (int i = 0; i < int(lines_.size()); ++i) {
        RECT r = entry(i);
        std::string look;
        for (int k = 0; k < lineCount(i); ++k) {
            if (lines_[i][k].empty()) continue;
            std::string shown = "none";
            for (const auto& n : named) {
                RECT band = {r.left, r.top + k * lineHeight_, r.right, r.top + (k + 1) * lineHeight_};
                int area = (band.right - band.left) * (band.bottom - band.top);
                if (client.countOther(n.colour, band) == area) continue;
                shown = shown == "none" ? n.name : "mixed";
            }
            look = look.empty() || look == shown ? shown : "mixed";
        }
        all += (all.empty() ? "" : " ") + (look.empty() ? std::string("none") : look);
    }
    return all;
}

std::string PaintedMenu::waitForLooks(const std::string& expected, DWORD timeoutMs) const {
    std::string seen;
    waitUntil([&] { return (seen = looks()) == expected; }, timeoutMs, 20);
    return seen;
}

bool PaintedMenu::send(UINT message, POINT at, WPARAM keys) const {
    DWORD_PTR result = 0;
    return SendMessageTimeoutA(window_, message, keys, MAKELPARAM(short(at.x), short(at.y)), SMTO_NORMAL, 5000,
                               &result) != 0;
}

std::string PaintedMenu::looksStay(const std::string& expected) const {
    std::string seen = expected;
    // Wine shows a window's drawing when its thread next waits for messages:
    // well within this time after the input was handled.
    waitUntil([&] { return (seen = looks()) != expected; }, 250, 20);
    return seen;
}

bool PaintedMenu::damage(const RECT* part) const {
    RECT area = {};
    if (part) area = *part;
    else GetClientRect(window_, &area);
    HDC dc = GetDC(window_);
    HBRUSH brush = CreateSolidBrush(colour::damage);
    FillRect(dc, &area, brush);
    DeleteObject(brush);
    ReleaseDC(window_, dc);
    return waitUntil([&] { return Pixels::ofClient(window_).countOther(colour::damage, area) == 0; }, 3000, 20);
}

int PaintedMenu::strayPixels(const Pixels& client) const {
    std::vector<RECT> entries;
    for (int i = 0; i < int(lines_.size()); ++i) entries.push_back(entry(i));
    RECT picture = {0, 0, picture_.width(), picture_.height()};
    int stray = 0;
    for (int y = 0; y < client.height(); ++y)
        for (int x = 0; x < client.width(); ++x) {
            if (::inside(picture, x, y)) {
                stray += client.at(x, y) != picture_.at(x, y);
                continue;
            }
            bool inEntry = false;
            for (const RECT& r : entries) inEntry = inEntry || ::inside(r, x, y);
            stray += !inEntry && client.at(x, y) != colour::fill;
        }
    return stray;
}

int PaintedMenu::waitForCleanFill(const char* caseName, DWORD timeoutMs) const {
    Pixels client;
    int stray = 0;
    if (!waitUntil([&] { return (stray = strayPixels(client = Pixels::ofClient(window_))) == 0; }, timeoutMs, 20))
        client.save(std::string(caseName) + ".ppm");
    return stray;
}
