#include "IGraphicContext.h"

#include "GdiCount.h"
#include "IException.h"
#include "IGBitmap.h"
#include "IGRectangle.h"
#include "IGRegion.h"
#include "IGString.h"

IGraphicContext::IGraphicContext(HDC presentationSpace)
    : dc_(presentationSpace), penColor_(IColor::black), fillColor_(IColor::white) {
    prepare();
}

IGraphicContext::IGraphicContext(const IWindowHandle& window)
    : dc_(GetDC(window)), window_(window), penColor_(IColor::black), fillColor_(IColor::white) {
    if (!dc_) ITHROW(IAccessError("cannot get the window's device context", GetLastError()));
    GdiCount::created(GdiCount::deviceContext);
    prepare();
}

void IGraphicContext::prepare() {
    savedState_ = SaveDC(dc_);
    SetBkMode(dc_, TRANSPARENT);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    SetTextColor(dc_, penColor_.asRGBLong());
}

IGraphicContext::~IGraphicContext() {
    RestoreDC(dc_, savedState_);  // puts back the original pen, brush, font and clip
    if (pen_) {
        DeleteObject(pen_);
        GdiCount::released(GdiCount::pen);
    }
    if (brush_) {
        DeleteObject(brush_);
        GdiCount::released(GdiCount::brush);
    }
    delete font_;
    if (window_) {
        ReleaseDC(window_, dc_);
        GdiCount::released(GdiCount::deviceContext);
    }
}

IGraphicContext& IGraphicContext::setClipRegion(const IGRegion& region) {
    if (SelectClipRgn(dc_, region.handle()) == ERROR) ITHROW(IAccessError("cannot set the clip region"));
    return *this;
}

IGraphicContext& IGraphicContext::setFillColor(const IColor& color) {
    HBRUSH brush = CreateSolidBrush(color.asRGBLong());
    if (!brush) ITHROW(IAccessError("cannot create a brush", GetLastError()));
    GdiCount::created(GdiCount::brush);
    SelectObject(dc_, brush);
    if (brush_) {
        DeleteObject(brush_);
        GdiCount::released(GdiCount::brush);
    }
    brush_ = brush;
    fillColor_ = color;
    return *this;
}

IGraphicContext& IGraphicContext::setPenColor(const IColor& color) {
    HPEN pen = CreatePen(PS_SOLID, 1, color.asRGBLong());
    if (!pen) ITHROW(IAccessError("cannot create a pen", GetLastError()));
    GdiCount::created(GdiCount::pen);
    SelectObject(dc_, pen);
    if (pen_) {
        DeleteObject(pen_);
        GdiCount::released(GdiCount::pen);
    }
    pen_ = pen;
    SetTextColor(dc_, color.asRGBLong());
    penColor_ = color;
    return *this;
}

IGraphicContext& IGraphicContext::setCurrentDrawingFont(const IFont& font) {
    IFont* copy = new IFont(font);
    SelectObject(dc_, copy->handle());
    delete font_;
    font_ = copy;
    return *this;
}

IGraphicContext& IGraphicContext::draw(const IGRectangle& rectangle) {
    const IRectangle& r = rectangle.enclosingRect();
    Rectangle(dc_, r.minX(), r.minY(), r.maxX(), r.maxY());
    return *this;
}

IGraphicContext& IGraphicContext::draw(const IGString& text) {
    IString characters = text.text();
    TextOutA(dc_, text.position().x(), text.position().y(), characters, static_cast<int>(characters.length()));
    return *this;
}

IGraphicContext& IGraphicContext::draw(const IGBitmap& bitmap) {
    HDC memory = CreateCompatibleDC(dc_);
    if (!memory) ITHROW(IAccessError("cannot draw the picture", GetLastError()));
    GdiCount::created(GdiCount::deviceContext);
    HGDIOBJ previous = SelectObject(memory, bitmap.handle());
    BitBlt(dc_, bitmap.position().x(), bitmap.position().y(), bitmap.size().width(), bitmap.size().height(), memory, 0,
           0, SRCCOPY);
    SelectObject(memory, previous);
    DeleteDC(memory);
    GdiCount::released(GdiCount::deviceContext);
    return *this;
}
