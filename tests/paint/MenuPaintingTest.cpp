#include "MouseMessages.h"
#include "PaintedMenu.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <ostream>

namespace {

// Wide enough that the frame is not held at the platform's smallest width;
// the second entry has two lines.
const std::vector<std::string> twoEntries = {"Install the product", "Read the\\nread-me file"};

// Ends a press away from the entries, so that no action runs.
void letGoOffEntries(const PaintedMenu& menu) {
    EXPECT_TRUE(menu.send(WM_MOUSEMOVE, menu.offEntries(), MK_LBUTTON));
    EXPECT_TRUE(menu.send(WM_LBUTTONUP, menu.offEntries()));
}

// The menu is about 80 pixels high; the pictures are about 60 wide.
struct PictureCase {
    const char* name;
    SIZE picture;
    // A pattern of many colours stored in this layout, or a solid picture
    // in a plain 24-bit file.
    const BmpLayout* patterned;
};

void PrintTo(const PictureCase& c, std::ostream* out) { *out << c.name; }

const BmpLayout topDown = BmpLayout().withTopDownRows(), fiveSixFive = BmpLayout::fiveSixFive();

MenuSetup setupOf(const PictureCase& c) {
    MenuSetup setup;
    if (c.patterned) {
        setup.picture = TestPicture::pattern(c.picture.cx, c.picture.cy, 256, c.patterned->depth());
        setup.pictureLayout = *c.patterned;
    } else {
        setup.picture = TestPicture::solid(c.picture.cx, c.picture.cy, colour::picture);
    }
    return setup;
}

class PictureLayout : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureLayout, ShowsFillEntriesInTextColourAndPictureAtTheLeft) {
    PaintedMenu menu(twoEntries, setupOf(GetParam()));
    SIZE expected = menu.expectedClientSize(), actual = menu.clientSize();
    EXPECT_EQ(expected.cx, actual.cx);
    EXPECT_EQ(expected.cy, actual.cy);
    EXPECT_EQ("text text", menu.looks());
    EXPECT_EQ(0, menu.waitForCleanFill(GetParam().name));

    ASSERT_TRUE(menu.damage());
    RedrawWindow(menu.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ("text text", menu.waitForLooks("text text"));
    EXPECT_EQ(0, menu.waitForCleanFill(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(MenuPainting, PictureLayout,
                         testing::Values(PictureCase{"noPicture", {0, 0}, nullptr},
                                         PictureCase{"tallerPicture", {60, 200}, nullptr},  // fill right of it
                                         PictureCase{"shorterPicture", {60, 30}, nullptr},  // fill below it
                                         // rows stored top row first
                                         PictureCase{"topDownPicture", {61, 200}, &topDown},
                                         // green in 6 bits, red and blue in 5
                                         PictureCase{"fiveSixFivePicture", {61, 30}, &fiveSixFive}),
                         [](const testing::TestParamInfo<PictureCase>& info) { return info.param.name; });

// Posted, as real input arrives; each step waits for what it must show.
TEST(MenuPointer, MovingOntoAnEntryColoursItByTheKeyState) {
    PaintedMenu menu(twoEntries);
    auto move = [&](POINT at, WPARAM keys) { postMouseMove(menu.window(), at.x, at.y, keys); };
    const struct {
        WPARAM keys;
        const char* look;
    } cases[] = {
        {0, "enter"},
        {MK_LBUTTON, "click"},
        {MK_LBUTTON | MK_SHIFT, "enter"},
        {MK_LBUTTON | MK_CONTROL, "enter"},
        {MK_LBUTTON | MK_RBUTTON, "enter"},
        {MK_RBUTTON, "enter"},
        {MK_MBUTTON, "enter"},
        {MK_SHIFT, "enter"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("keys " + std::to_string(c.keys));
        std::string onSecond = std::string("text ") + c.look;
        move(menu.inside(1), c.keys);
        EXPECT_EQ(onSecond, menu.waitForLooks(onSecond));
        move(menu.offEntries(), c.keys);
        EXPECT_EQ("text text", menu.waitForLooks("text text"));
    }
    move(menu.inside(0), 0);
    EXPECT_EQ("enter text", menu.waitForLooks("enter text"));
    move(menu.inside(1), 0);
    EXPECT_EQ("text enter", menu.waitForLooks("text enter"));
    EXPECT_TRUE(menu.running());
}

TEST(MenuPointer, PressColoursTheHighlightedEntryAndDragCarriesTheClickColour) {
    PaintedMenu menu(twoEntries);
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.inside(0)));
    ASSERT_EQ("enter text", menu.waitForLooks("enter text"));
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.elsewhereIn(0)));
    EXPECT_EQ("enter text", menu.looksStay("enter text"));

    ASSERT_TRUE(menu.send(WM_LBUTTONDOWN, menu.inside(0), MK_LBUTTON));
    EXPECT_EQ("click text", menu.waitForLooks("click text"));
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.elsewhereIn(0), MK_LBUTTON));
    EXPECT_EQ("click text", menu.looksStay("click text"));
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.inside(1), MK_LBUTTON));
    EXPECT_EQ("text click", menu.waitForLooks("text click"));

    letGoOffEntries(menu);
    EXPECT_EQ("text text", menu.looksStay("text text"));
    EXPECT_TRUE(menu.running());
}

// Every entry's action is "exit": an up of another button taken for the left
// one would end the launcher.
TEST(MenuPointer, RightAndMiddleButtonsAndTheDoubleClickChangeNothing) {
    PaintedMenu menu(twoEntries);
    POINT at = menu.inside(0);
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, at));
    ASSERT_EQ("enter text", menu.waitForLooks("enter text"));
    const struct {
        UINT message;
        WPARAM keys;
    } ignored[] = {
        {WM_RBUTTONDOWN, MK_RBUTTON}, {WM_RBUTTONUP, 0}, {WM_RBUTTONDBLCLK, MK_RBUTTON}, {WM_RBUTTONUP, 0},
        {WM_MBUTTONDOWN, MK_MBUTTON}, {WM_MBUTTONUP, 0}, {WM_MBUTTONDBLCLK, MK_MBUTTON}, {WM_MBUTTONUP, 0},
        {WM_LBUTTONDBLCLK, MK_LBUTTON},
    };
    for (const auto& input : ignored) EXPECT_TRUE(menu.send(input.message, at, input.keys)) << input.message;
    EXPECT_EQ("enter text", menu.looksStay("enter text"));
    EXPECT_TRUE(menu.running());

    ASSERT_TRUE(menu.send(WM_LBUTTONDOWN, at, MK_LBUTTON));
    EXPECT_EQ("click text", menu.waitForLooks("click text"));
    letGoOffEntries(menu);
}

struct Repaint {
    const char* name;
    std::function<void(const PaintedMenu&)> cause;
};

class MenuRepaint : public testing::TestWithParam<Repaint> {};

// The highlighted entry is the first. Wine keeps each window's drawing in a
// surface of its own, so a window that covers the menu and goes away causes no
// paint here; what uncovering gives on Windows, a small damaged and invalid
// part away from the entry, is made by the test: only a repaint of the whole
// client area redraws the entry.
TEST_P(MenuRepaint, ShowsTheHighlightedEntryInTextColourWhileItStaysHighlighted) {
    PaintedMenu menu(twoEntries);
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.inside(0)));
    ASSERT_EQ("enter text", menu.waitForLooks("enter text"));

    GetParam().cause(menu);
    EXPECT_EQ("text text", menu.waitForLooks("text text"));
    RedrawWindow(menu.window(), nullptr, nullptr, RDW_UPDATENOW);  // no later paint may undo what follows
    EXPECT_EQ(0, menu.waitForCleanFill(GetParam().name));

    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.elsewhereIn(0)));
    EXPECT_EQ("text text", menu.looksStay("text text")) << "a move within the entry redrew it";
    ASSERT_TRUE(menu.send(WM_LBUTTONDOWN, menu.inside(0), MK_LBUTTON));
    EXPECT_EQ("click text", menu.waitForLooks("click text"));
    letGoOffEntries(menu);
    EXPECT_EQ("text text", menu.waitForLooks("text text"));
}

INSTANTIATE_TEST_SUITE_P(
    MenuPainting, MenuRepaint,
    testing::Values(
        Repaint{"redrawWindow",
                [](const PaintedMenu& menu) {
                    RedrawWindow(menu.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
                }},
        Repaint{"uncoverCorner",
                [](const PaintedMenu& menu) {
                    SIZE client = menu.clientSize();
                    RECT corner = {client.cx - 8, client.cy - 6, client.cx, client.cy};
                    ASSERT_TRUE(menu.damage(&corner));
                    InvalidateRect(menu.window(), &corner, FALSE);
                }},
        Repaint{"minimizeAndRestore",
                [](const PaintedMenu& menu) {
                    ShowWindow(menu.window(), SW_MINIMIZE);
                    ShowWindow(menu.window(), SW_RESTORE);
                }}),
    [](const testing::TestParamInfo<Repaint>& info) { return info.param.name; });

// Each change draws through a device context and pens of its own. More
// changes than a process has GDI handles under Wine (65,536): a leak of one
// object per change leaves the launcher unable to draw, or to answer.
TEST(MenuPointer, StillAnswersAndDrawsAfterManyHighlightChanges) {
    PaintedMenu menu(twoEntries);
    const int changes = 70000;
    for (int i = 0; i < changes; ++i) ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.inside(i % 2))) << "change " << i;
    EXPECT_EQ("text enter", menu.waitForLooks("text enter"));

    RedrawWindow(menu.window(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ("text text", menu.waitForLooks("text text"));
    EXPECT_EQ(0, menu.waitForCleanFill("afterManyChanges"));
    ASSERT_TRUE(menu.send(WM_MOUSEMOVE, menu.inside(0), MK_LBUTTON));
    EXPECT_EQ("click text", menu.waitForLooks("click text"));
    letGoOffEntries(menu);
    EXPECT_TRUE(menu.running());
}

}  // namespace
