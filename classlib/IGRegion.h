#pragma once

#include "IRectangle.h"

#include <windows.h>

class IGraphicContext;

// A rectangular region, e.g. to clip a graphic context.
class IGRegion {
public:
    IGRegion(const IGraphicContext& context, const IRectangle& rectangle);
    IGRegion(const IGRegion&) = delete;
    IGRegion& operator=(const IGRegion&) = delete;
    ~IGRegion();
    HRGN handle() const { return region_; }

private:
    HRGN region_;
};
