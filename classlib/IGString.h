#pragma once

#include "IPoint.h"
#include "IString.h"

class IGraphicContext;

// A text at a position (its top-left corner), drawn in the context's font and pen colour.
class IGString {
public:
    IGString(const IString& text, const IPoint& position = IPoint()) : text_(text), position_(position) {}
    IString text() const { return text_; }
    IPoint position() const { return position_; }
    IGString& setPosition(const IPoint& position) { position_ = position; return *this; }
    void drawOn(IGraphicContext& context) const;

private:
    IString text_;
    IPoint position_;
};
