#include "MouseMessages.h"

namespace {
LPARAM position(int x, int y) { return MAKELPARAM(short(x), short(y)); }

struct ButtonMessages {
    UINT down, up, doubleClick;
    WPARAM flag;
};

ButtonMessages messagesOf(MouseButton button) {
    switch (button) {
    case MouseButton::right: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    case MouseButton::middle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
    default: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
    }
}
}  // namespace

void postMouseMove(HWND window, int x, int y, WPARAM keys) { PostMessageA(window, WM_MOUSEMOVE, keys, position(x, y)); }

void postButtonDown(HWND window, MouseButton button, int x, int y, WPARAM keys) {
    ButtonMessages m = messagesOf(button);
    PostMessageA(window, m.down, keys | m.flag, position(x, y));
}

void postButtonUp(HWND window, MouseButton button, int x, int y, WPARAM keys) {
    ButtonMessages m = messagesOf(button);
    PostMessageA(window, m.up, keys & ~m.flag, position(x, y));
}

void postDoubleClick(HWND window, MouseButton button, int x, int y, WPARAM keys) {
    ButtonMessages m = messagesOf(button);
    PostMessageA(window, m.doubleClick, keys | m.flag, position(x, y));
}

void postClick(HWND window, MouseButton button, int x, int y) {
    postButtonDown(window, button, x, y);
    postButtonUp(window, button, x, y);
}
