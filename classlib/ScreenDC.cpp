#include "ScreenDC.h"

#include "GdiCount.h"
#include "IException.h"

ScreenDC::ScreenDC(HFONT font) : dc_(GetDC(nullptr)) {
    if (!dc_) ITHROW(IAccessError("cannot get a screen device context", GetLastError()));
    GdiCount::created(GdiCount::deviceContext);
    if (font) previousFont_ = SelectObject(dc_, font);
}

ScreenDC::~ScreenDC() {
    if (previousFont_) SelectObject(dc_, previousFont_);
    ReleaseDC(nullptr, dc_);
    GdiCount::released(GdiCount::deviceContext);
}
