#include "PaintedMenu.h"
#include "Pixels.h"
#include "Wait.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace {

const std::vector<std::string> labels = {"Install the product", "Read the\\nread-me file", "Browse the disc"};

struct FontCase {
    const char* name;
    MenuFont font;
    SIZE picture;
};

MenuSetup setupOf(const FontCase& c, COLORREF text) {
    MenuSetup setup;
    setup.picture = TestPicture::solid(c.picture.cx, c.picture.cy, colour::picture);
    setup.font = c.font;
    setup.entriesExit = false;  // a release only redraws
    setup.text = text;
    return setup;
}

// A launcher whose text colour is the given one paints every entry in it once,
// on a clean fill: what a fresh draw of an entry in that colour gives.
Pixels freshPaint(const FontCase& c, COLORREF colour) {
    PaintedMenu fresh(labels, setupOf(c, colour));
    return Pixels::ofClient(fresh.window());
}

// The client area should show `first` everywhere but in the rows of the band,
// which should show `fresh`.
struct Expected {
    const Pixels* first;
    const Pixels* fresh;
    RECT band;
};

int differingPixels(const Pixels& shown, const Expected& e) {
    if (shown.width() != e.first->width() || shown.height() != e.first->height() ||
        shown.width() != e.fresh->width() || shown.height() != e.fresh->height())
        return -1;
    int differing = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const Pixels& reference = y >= e.band.top && y < e.band.bottom ? *e.fresh : *e.first;
        for (int x = 0; x < shown.width(); ++x) differing += shown.at(x, y) != reference.at(x, y);
    }
    return differing;
}

// Polls, since Wine shows a window's drawing shortly after it is done; keeps a
// failing picture as a PPM file.
int waitForPixels(const PaintedMenu& menu, const Expected& e, const std::string& caseName) {
    Pixels shown;
    int differing = 0;
    if (!waitUntil([&] { return (differing = differingPixels(shown = Pixels::ofClient(menu.window()), e)) == 0; },
                   3000, 20))
        shown.save(caseName + ".ppm");
    return differing;
}

class RedrawTrace : public testing::TestWithParam<FontCase> {};

// Rounds of move, press, release and leave over every entry. Each redraw
// draws the entry over itself in another colour, nothing erased first: what
// it shows must be exactly a fresh draw, and once the pointer is off all
// entries the client area must be exactly what the first paint showed.
TEST_P(RedrawTrace, HighlightsAndClicksLeaveNoTraceOfTheFormerColour) {
    const FontCase& c = GetParam();
    Pixels enter = freshPaint(c, colour::enter), click = freshPaint(c, colour::click);

    PaintedMenu menu(labels, setupOf(c, colour::text));
    SIZE expectedSize = menu.expectedClientSize(), size = menu.clientSize();
    EXPECT_EQ(expectedSize.cx, size.cx);
    EXPECT_EQ(expectedSize.cy, size.cy);
    const Pixels first = Pixels::ofClient(menu.window());

    for (int round = 1; round <= 3; ++round)
        for (int i = 0; i < int(labels.size()); ++i) {
            RECT band = menu.entry(i);
            const struct {
                const char* step;
                UINT message;
                POINT at;
                WPARAM keys;
                Expected shows;
            } steps[] = {
                {"move", WM_MOUSEMOVE, menu.inside(i), 0, {&first, &enter, band}},
                {"press", WM_LBUTTONDOWN, menu.inside(i), MK_LBUTTON, {&first, &click, band}},
                {"release", WM_LBUTTONUP, menu.inside(i), 0, {&first, &enter, band}},
                {"leave", WM_MOUSEMOVE, menu.offEntries(), 0, {&first, &first, band}},
            };
            for (const auto& s : steps) {
                SCOPED_TRACE("round " + std::to_string(round) + ", entry " + std::to_string(i) + ", " + s.step);
                ASSERT_TRUE(menu.send(s.message, s.at, s.keys));
                ASSERT_EQ(0, waitForPixels(menu, s.shows, c.name));
            }
        }
    EXPECT_TRUE(menu.running());
}

INSTANTIATE_TEST_SUITE_P(
    MenuPainting, RedrawTrace,
    testing::Values(FontCase{"defaultFont", {}, {0, 0}},
                    FontCase{"outlineBoldLarge", {"DejaVu Sans", true, 20}, {0, 0}},
                    FontCase{"outlineNormalSmall", {"DejaVu Serif", false, 8}, {0, 0}},
                    FontCase{"defaultFontBesidePicture", {}, {60, 200}}),
    [](const testing::TestParamInfo<FontCase>& info) { return info.param.name; });

}  // namespace
