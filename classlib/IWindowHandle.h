#pragma once

#include <windows.h>

// The native handle of a window; owns nothing.
class IWindowHandle {
public:
    IWindowHandle(HWND hwnd = nullptr) : hwnd_(hwnd) {}
    HWND asHWND() const { return hwnd_; }
    operator HWND() const { return hwnd_; }

private:
    HWND hwnd_;
};
