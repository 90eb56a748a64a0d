/*
 * Creates the native frame window from a style's two words, and ties its closing to the end of the
 * message loop.
 */
#include "IFrameWindow.h"

const IFrameWindow::Style IFrameWindow::titleBar(WS_CAPTION, 0);
const IFrameWindow::Style IFrameWindow::systemMenu(WS_SYSMENU, 0);
const IFrameWindow::Style IFrameWindow::minimizeButton(WS_MINIMIZEBOX, 0);
const IFrameWindow::Style IFrameWindow::appWindow(0, WS_EX_APPWINDOW);

IFrameWindow::IFrameWindow(const IResourceId& id, const Style& style) {
    // WS_VISIBLE is masked out, so the window starts hidden whatever style is passed.
    create(id.id(), style.asUnsignedLong() & ~WS_VISIBLE, style.asExtendedUnsignedLong(), nullptr);
    if (!(style.asUnsignedLong() & WS_MAXIMIZEBOX))
        EnableMenuItem(GetSystemMenu(hwnd_, FALSE), SC_MAXIMIZE, MF_BYCOMMAND | MF_GRAYED);
}

// Destroyed here rather than left to the base destructor, because virtual calls made meanwhile
// still reach this class's defaultProcedure.
IFrameWindow::~IFrameWindow() { destroyNativeWindow(); }

LRESULT IFrameWindow::defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = IWindow::defaultProcedure(message, wParam, lParam);
    // Closed by the user (not destroyed by its owner): the application's loop ends.
    if (message == WM_CLOSE) PostQuitMessage(0);
    return result;
}
