#include "IGString.h"

#include "IGraphicContext.h"

void IGString::drawOn(IGraphicContext& context) const { context.draw(*this); }
