#pragma once

#include "BmpFile.h"
#include "ChildProcess.h"
#include "DiscFolder.h"
#include "Pixels.h"
#include "TestPicture.h"

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

// The fixture's colours, far apart, so that no blend of the fill with one of
// them can be taken for another.
namespace colour {
const COLORREF fill = RGB(0x20, 0x40, 0x60);
const COLORREF text = RGB(0xff, 0xff, 0xff);
const COLORREF enter = RGB(0x00, 0xff, 0x00);
const COLORREF click = RGB(0xff, 0x00, 0x00);
const COLORREF picture = RGB(0xc0, 0xa0, 0x00);
const COLORREF damage = RGB(0xff, 0x00, 0xff);
}  // namespace colour

// The menu font that "autoplay.ini" names; without a face it names none, which
// leaves the launcher's own: "Helv", bold, 10 points.
struct MenuFont {
    const char* face = nullptr;
    bool bold = true;
    unsigned long points = 10;
};

struct MenuSetup {
    TestPicture picture;      // shown at the left, unless it is empty
    BmpLayout pictureLayout;  // how its file stores it
    MenuFont font;
    // Each entry's action is "exit", so that a release which should not count
    // ends the process; otherwise the entries have no action.
    bool entriesExit = true;
    COLORREF text = colour::text;  // the others are always those above
};

// The built launcher started on a disc folder of its own: its "autoplay.ini"
// sets the colours and one entry per label, as the setup says. The pointer is
// parked first. The entries' places come from the menu font's metrics with
// the default margins and spacing.
class PaintedMenu {
public:
    // With a picture of this size in the picture colour, unless it is empty.
    explicit PaintedMenu(const std::vector<std::string>& labels, SIZE pictureSize = SIZE{0, 0});
    PaintedMenu(const std::vector<std::string>& labels, const MenuSetup& setup);

    HWND window() const { return window_; }
    bool running() const { return launcher_->running(); }
    SIZE expectedClientSize() const;
    SIZE clientSize() const;

    // Client coordinates.
    RECT entry(int index) const;        // the entry's text, as the layout places it
    POINT inside(int index) const;      // the middle of the entry's first line
    POINT elsewhereIn(int index) const;  // another point of the entry
    POINT offEntries() const;            // in the left margin

    // One word per entry, space-separated: "text", "enter" or "click" when
    // every non-empty line of the entry shows that colour of the namespace
    // above and no other of the three; "mixed" or "none" otherwise.
    std::string looks() const { return looks(Pixels::ofClient(window_)); }
    // Polls until the entries look as expected; the last looks seen.
    std::string waitForLooks(const std::string& expected, DWORD timeoutMs = 3000) const;
    // Mouse input sent to the window: it has been handled when the call
    // returns, so a check that it changed nothing knows when to look. False
    // when the launcher did not answer within 5 s.
    bool send(UINT message, POINT at, WPARAM keys = 0) const;
    // After sent input: watches the screen long enough for Wine to have shown
    // any drawing that the input caused; the first looks that differ from
    // expected, or expected.
    std::string looksStay(const std::string& expected) const;

    // Paints part of the client area (all of it by default) in the damage
    // colour from this process: what only the launcher's own paint repairs.
    // True once the screen shows it.
    bool damage(const RECT* part = nullptr) const;

    // Polls until every client pixel shows the picture's own (over its area) or the
    // fill (everywhere else outside the entries); the last count of those that
    // do not. A failing picture is kept as a PPM file in the test's folder.
    int waitForCleanFill(const char* caseName, DWORD timeoutMs = 3000) const;

private:
    std::string looks(const Pixels& client) const;
    int strayPixels(const Pixels& client) const;
    int lineCount(int index) const { return int(lines_[index].size()); }

    DiscFolder disc_;
    std::unique_ptr<ChildProcess> launcher_;
    HWND window_ = nullptr;
    std::vector<std::vector<std::string>> lines_;
    std::vector<int> widths_;
    int lineHeight_ = 0;
    TestPicture picture_;
};
