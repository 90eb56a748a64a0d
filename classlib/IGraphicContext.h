#pragma once

#include "IColor.h"
#include "IFont.h"
#include "IWindowHandle.h"

#include <windows.h>

class IGBitmap;
class IGRectangle;
class IGRegion;
class IGString;

// Drawing on a device context. The pen colour is also the text colour; text is
// drawn top-left aligned on a transparent background. Whatever the context
// selects into the device context is put back and freed when it is destroyed.
class IGraphicContext {
public:
    explicit IGraphicContext(HDC presentationSpace);     // the DC stays its owner's
    explicit IGraphicContext(const IWindowHandle& window); // the window's client DC, released here
    IGraphicContext(const IGraphicContext&) = delete;
    IGraphicContext& operator=(const IGraphicContext&) = delete;
    ~IGraphicContext();

    HDC handle() const { return dc_; }

    IGraphicContext& setClipRegion(const IGRegion& region);
    IGraphicContext& setFillColor(const IColor& color);
    IGraphicContext& setPenColor(const IColor& color);
    IColor fillColor() const { return fillColor_; }
    IColor penColor() const { return penColor_; }
    IGraphicContext& setCurrentDrawingFont(const IFont& font);

    IGraphicContext& draw(const IGRectangle& rectangle);
    IGraphicContext& draw(const IGString& text);
    IGraphicContext& draw(const IGBitmap& bitmap);

private:
    void prepare();
    HDC dc_;
    HWND window_ = nullptr;  // set when the DC came from GetDC
    int savedState_;
    IColor penColor_, fillColor_;
    HPEN pen_ = nullptr;
    HBRUSH brush_ = nullptr;
    IFont* font_ = nullptr;  // the context's own copy
};
