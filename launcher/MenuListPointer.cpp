/*
 * Tracks which entry lies under the pointer and shows it by color. pointerMoved keeps highlighted
 * up to date, and the button methods act on that index instead of testing a position again.
 */
#include "IFrameWindow.h"
#include "IGraphicContext.h"
#include "IMouseHandler.h"
#include "MenuEntry.h"
#include "MenuList.h"

namespace {
// left <= x < right and top < y < bottom; the first entry hit wins.
int hitEntry(const IRectangle* rects, int count, const IPoint& p) {
    // Testing the left edge of the first rectangle is enough, because layOut gives all entries the
    // same x.
    if (count == 0 || p.x() < rects[0].minX()) return -1;
    for (int i = 0; i < count; ++i)
        if (p.x() < rects[i].maxX() && rects[i].minY() < p.y() && p.y() < rects[i].maxY()) return i;
    return -1;
}
}  // namespace

void MenuList::pointerMoved(IMousePositionEvent& event) {
    IPoint position = event.mousePosition();
    IGraphicContext context(owner->handle());
    clipToWindow(context);
    int hit = hitEntry(entryRects, numberOfEntries, position);
    if (hit >= 0) {
        pressed = static_cast<int>(event.parameter1());
        if (hit == highlighted) return;
        context.setCurrentDrawingFont(font);
        // The old entry has to be redrawn while highlighted still holds its index.
        if (highlighted != -1) {
            context.setPenColor(textColor);
            entry(highlighted)->drawOn(context);
        }
        highlighted = hit;
        context.setPenColor(pressed == 1 ? clickColor : enterColor);
        entry(hit)->drawOn(context);
    } else if (highlighted != -1) {
        context.setCurrentDrawingFont(font);
        context.setPenColor(textColor);
        entry(highlighted)->drawOn(context);
        highlighted = -1;
    }
}

// Needs a highlighted entry: the callers return early when the index is -1.
void MenuList::redrawHighlighted(const IColor& color) {
    IGraphicContext context(owner->handle());
    clipToWindow(context);
    context.setCurrentDrawingFont(font);
    context.setPenColor(color);
    entry(highlighted)->drawOn(context);
}

void MenuList::buttonPressed() {
    pressed = 1;
    if (highlighted == -1) return;
    redrawHighlighted(clickColor);
}
