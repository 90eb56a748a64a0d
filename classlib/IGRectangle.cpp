/*
 * Passes the rectangle to the context, which does the drawing.
 */
#include "IGRectangle.h"

#include "IGraphicContext.h"

void IGRectangle::drawOn(IGraphicContext& context) const { context.draw(*this); }
