#pragma once

#include <windows.h>

// A device context of the whole screen with one font selected, for measuring text.
class ScreenDC {
public:
    explicit ScreenDC(HFONT font);
    ScreenDC(const ScreenDC&) = delete;
    ScreenDC& operator=(const ScreenDC&) = delete;
    ~ScreenDC();
    HDC handle() const { return dc_; }

private:
    HDC dc_;
    HGDIOBJ previousFont_ = nullptr;
};
