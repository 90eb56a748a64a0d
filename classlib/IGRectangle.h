#pragma once

#include "IRectangle.h"

class IGraphicContext;

// A rectangle drawn with the context's pen (outline) and fill colour (interior).
class IGRectangle {
public:
    explicit IGRectangle(const IRectangle& rectangle) : rectangle_(rectangle) {}
    const IRectangle& enclosingRect() const { return rectangle_; }
    void drawOn(IGraphicContext& context) const;

private:
    IRectangle rectangle_;
};
