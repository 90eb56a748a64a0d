/*
 * Draws all entries in the normal text color, putting the caller's pen color back afterwards, and
 * limits a context's drawing to the area of the owner window.
 */
#include "IFrameWindow.h"
#include "IGRegion.h"
#include "IGraphicContext.h"
#include "MenuEntry.h"
#include "MenuList.h"

void MenuList::drawEntries(IGraphicContext& context) {
    IColor previousPen = context.penColor();
    context.setPenColor(textColor);
    context.setCurrentDrawingFont(font);
    for (int i = 0; i < numberOfEntries; ++i) entry(i)->drawOn(context);
    context.setPenColor(previousPen);
}

void MenuList::clipToWindow(IGraphicContext& context) {
    IGRegion clip(context, IRectangle(IPoint(0, 0), owner->size()));
    context.setClipRegion(clip);
}
