#include "MenuSession.h"

#include "MouseMessages.h"
#include "Pixels.h"
#include "TopLevelWindows.h"
#include "Wait.h"

#include <stdexcept>

std::string menuFile(const std::string& globals, const std::vector<std::string>& items) {
    std::string text = globals + "NofItems=" + std::to_string(items.size()) + "\n";
    for (size_t i = 0; i < items.size(); ++i)
        text += "[ITEM" + std::to_string(i + 1) + "]\nLabel=Entry number " + std::to_string(i + 1) + "\n" + items[i];
    std::string crlf;
    for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
    return crlf;
}

namespace {
// Bands of rows in which some pixel is not the colour of the top-left corner.
std::vector<RECT> textBands(const Pixels& client) {
    std::vector<RECT> bands;
    const COLORREF fill = client.at(0, 0);
    bool inBand = false;
    for (int y = 0; y < client.height(); ++y) {
        RECT row = {0, y, client.width(), y + 1};
        if (client.countOther(fill, row) == 0) {
            inBand = false;
            continue;
        }
        int left = 0, right = client.width();
        while (client.at(left, y) == fill) ++left;
        while (client.at(right - 1, y) == fill) --right;
        if (!inBand) bands.push_back({left, y, right, y + 1});
        RECT& band = bands.back();
        band.left = std::min(band.left, LONG(left));
        band.right = std::max(band.right, LONG(right));
        band.bottom = y + 1;
        inBand = true;
    }
    return bands;
}
}  // namespace

MenuSession::MenuSession(const std::string& launcher, int entryCount, const std::string& recordFile,
                         const std::vector<std::string>& extraEnvironment)
    : recordFile_(recordFile) {
    parkPointer();
    ChildProcess::Options options;
    options.environment = extraEnvironment;
    options.environment.push_back("ACTION_RECORD=" + recordFile);
    process_.reset(new ChildProcess(launcher, options));
    window_ = waitForMainWindow(*process_);
    if (!window_) throw std::runtime_error("the launcher shows no window");
    bool found = waitUntil([&] {
        bands_ = textBands(Pixels::ofClient(window_));
        return int(bands_.size()) == entryCount;
    }, 3000);
    if (!found) throw std::runtime_error("the menu shows " + std::to_string(bands_.size()) + " entries");
}

POINT MenuSession::entryPoint(int i) const {
    const RECT& band = bands_[i];
    return {(band.left + band.right) / 2, (band.top + band.bottom) / 2};
}

void MenuSession::click(int i) {
    POINT p = entryPoint(i);
    postMouseMove(window_, p.x, p.y);
    postClick(window_, MouseButton::left, p.x, p.y);
}

std::vector<Record> MenuSession::records() const { return readRecords(recordFile_); }

bool MenuSession::waitForRecords(size_t count, DWORD timeoutMs) const {
    return waitUntil([&] { return records().size() >= count; }, timeoutMs);
}

bool MenuSession::clickAndSettle(int i) {
    size_t before = records().size();
    click(i);
    bool started = waitForRecords(before + 1);
    Sleep(300);
    return started;
}

int pixelsOfColour(HWND window, const RECT& rect, COLORREF colour) {
    RECT part = rect;
    return (part.right - part.left) * (part.bottom - part.top) - Pixels::ofClient(window).countOther(colour, part);
}
