#pragma once

#include "IPoint.h"
#include "ISize.h"
#include "IString.h"

#include <windows.h>

class IGraphicContext;

// A picture loaded from a file through the platform's image codecs; the format
// follows the extension (.bmp, .gif, .jpg, .jpeg, .png, .tif, .tiff).
// Throws IAccessError when the file cannot be read or decoded.
class IGBitmap {
public:
    explicit IGBitmap(const IString& fileName);
    IGBitmap(const IGBitmap&) = delete;
    IGBitmap& operator=(const IGBitmap&) = delete;
    ~IGBitmap();

    ISize size() const { return size_; }
    IPoint position() const { return IPoint(); }
    HBITMAP handle() const { return bitmap_; }
    void drawOn(IGraphicContext& context) const;  // copied unscaled, top-left corner at (0, 0)

private:
    HBITMAP bitmap_;
    ISize size_;
};
