/*
 * Repaints the window in layers, clipped to the window's size. The order matters, since each layer
 * covers what was drawn before it.
 */
#include "MenuPaintHandler.h"

#include "IGBitmap.h"
#include "IGRectangle.h"
#include "IGRegion.h"
#include "IGraphicContext.h"
#include "MenuWindow.h"

bool MenuPaintHandler::paint(IWindowPaintEvent& event) {
    MenuWindow* window = static_cast<MenuWindow*>(event.window());
    IGraphicContext context(event.presentationSpace());
    {
        IGRegion clip(context, IRectangle(IPoint(0, 0), window->size()));
        context.setClipRegion(clip);
    }
    context.setFillColor(window->fillColor());
    // With pen and fill in the same color the rectangle gets no visible outline.
    context.setPenColor(window->fillColor());
    IGRectangle fill(window->fillRect());
    fill.drawOn(context);
    window->drawMenu(context);
    if (const IGBitmap* picture = window->backgroundBitmap()) picture->drawOn(context);
    return true;
}
