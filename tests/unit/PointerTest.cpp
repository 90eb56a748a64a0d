#include "GdiCount.h"
#include "IEvent.h"
#include "IFrameWindow.h"
#include "IMouseHandler.h"
#include "IPaintHandler.h"
#include "MenuEntry.h"
#include "MenuList.h"

#include <gtest/gtest.h>

namespace {
// A shown window with a menu of three one-line entries laid out at x = 13.
struct MenuOnWindow : ::testing::Test {
    IFrameWindow window{IResourceId(1), IFrameWindow::titleBar};
    MenuList menu{&window};

    void layOut(int spacing) {
        menu.setLineSpacing(spacing);
        menu.setEntryCount(3);
        menu.entryAt(0)->label = "First entry";
        menu.entryAt(1)->label = "Second";
        menu.entryAt(2)->label = "Third one";
        menu.measureEntries();
        menu.layOut(0);
        window.moveSizeToClient(IRectangle(IPoint(0, 0), menu.extent()));
        window.show(true);
    }
    void moveTo(int x, int y, unsigned long keys = 0) {
        IMousePositionEvent event(&window, IPoint(x, y), keys);
        menu.pointerMoved(event);
    }
};

void pumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}
}  // namespace

// left <= x < right and top < y < bottom.
TEST_F(MenuOnWindow, HitTestEdges) {
    layOut(10);
    const IRectangle r = menu.entryRect(1);
    const IRectangle first = menu.entryRect(0);
    struct Case { int x, y, expected; } cases[] = {
        {r.minX(), r.minY() + 1, 1},      {r.minX() - 1, r.minY() + 1, -1}, {r.maxX() - 1, r.maxY() - 1, 1},
        {r.maxX(), r.minY() + 1, -1},     {r.minX(), r.minY(), -1},         {r.minX(), r.maxY(), -1},
        {r.minX(), first.maxY() + 5, -1},  // the gap between two entries
        {menu.entryRect(0).maxX() - 1, r.minY() + 1, -1},  // right of a short entry's text
    };
    for (const Case& c : cases) {
        moveTo(c.x, c.y);
        EXPECT_EQ(c.expected, menu.highlightedEntry()) << c.x << "," << c.y;
    }
}

TEST_F(MenuOnWindow, OverlappingEntriesGoToTheLowerIndex) {
    layOut(-8);
    const IRectangle second = menu.entryRect(1);
    ASSERT_LT(second.minY(), menu.entryRect(0).maxY());
    moveTo(second.minX(), second.minY() + 1);
    EXPECT_EQ(0, menu.highlightedEntry());
    moveTo(second.minX(), menu.entryRect(0).maxY());
    EXPECT_EQ(1, menu.highlightedEntry());
}

TEST_F(MenuOnWindow, ButtonStateFollowsMovesOverEntriesAndPresses) {
    layOut(10);
    const IRectangle r = menu.entryRect(0);
    moveTo(r.minX(), r.minY() + 1, MK_LBUTTON | MK_SHIFT);
    EXPECT_EQ(MK_LBUTTON | MK_SHIFT, menu.buttonState());
    moveTo(r.minX() + 1, r.minY() + 2, 0);
    EXPECT_EQ(0, menu.buttonState());
    moveTo(0, 0, MK_RBUTTON);  // off every entry: unchanged
    EXPECT_EQ(0, menu.buttonState());
    EXPECT_EQ(-1, menu.highlightedEntry());
    menu.buttonPressed();
    EXPECT_EQ(1, menu.buttonState());
    menu.buttonReleased();
    EXPECT_EQ(0, menu.buttonState());
}

// Highlight changes draw directly: no paint request, and nothing the library
// holds is left behind.
TEST_F(MenuOnWindow, HighlightChangesLeakNothingAndRequestNoPaint) {
    class PaintCounter : public IPaintHandler {
    public:
        int paints = 0;

    protected:
        bool paint(IWindowPaintEvent&) override {
            ++paints;
            return true;
        }
    } counter;
    counter.handleEventsFor(&window);
    layOut(10);
    pumpMessages();
    counter.paints = 0;
    long before[GdiCount::kindCount];
    for (int kind = 0; kind < GdiCount::kindCount; ++kind) before[kind] = GdiCount::live(GdiCount::Kind(kind));

    const IRectangle a = menu.entryRect(0), b = menu.entryRect(2);
    for (int i = 0; i < 25000; ++i) {
        moveTo(a.minX() + 2, a.minY() + 2);
        moveTo(b.minX() + 2, b.minY() + 2, i % 2);
    }
    EXPECT_EQ(2, menu.highlightedEntry());
    RECT invalid;
    EXPECT_FALSE(GetUpdateRect(window.handle(), &invalid, FALSE));
    pumpMessages();
    EXPECT_EQ(0, counter.paints);
    for (int kind = 0; kind < GdiCount::kindCount; ++kind)
        EXPECT_EQ(before[kind], GdiCount::live(GdiCount::Kind(kind))) << "kind " << kind;
    counter.stopHandlingEventsFor(&window);
}
