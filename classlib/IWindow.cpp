#include "IWindow.h"

#include "GdiCount.h"
#include "IColor.h"
#include "IException.h"
#include "IHandler.h"
#include "PendingException.h"

#include <memory>

namespace {
const char windowClassName[] = "IWindowClass";

void registerWindowClass(WNDPROC procedure) {
    static bool registered = false;
    if (registered) return;
    WNDCLASSA windowClass = {};
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = windowClassName;
    if (!RegisterClassA(&windowClass)) ITHROW(IAccessError("cannot register the window class", GetLastError()));
    registered = true;
}

// The desktop: the whole screen, never destroyed by us.
class DesktopWindow : public IWindow {
public:
    DesktopWindow() { hwnd_ = GetDesktopWindow(); }
    ~DesktopWindow() override { hwnd_ = nullptr; }
};
}  // namespace

IWindow::~IWindow() {
    // Handlers still attached must not point at a dead window.
    while (handlerCount_ > 0) handlers_[0]->stopHandlingEventsFor(this);
    destroyNativeWindow();
    if (backgroundBrush_) {
        DeleteObject(backgroundBrush_);
        GdiCount::released(GdiCount::brush);
    }
}

IWindow* IWindow::desktopWindow() {
    static DesktopWindow desktop;
    return &desktop;
}

void IWindow::create(unsigned long id, unsigned long style, unsigned long extendedStyle, HWND parent) {
    registerWindowClass(windowProcedure);
    id_ = id;
    HWND created = CreateWindowExA(extendedStyle, windowClassName, "", style, CW_USEDEFAULT, CW_USEDEFAULT,
                                   CW_USEDEFAULT, CW_USEDEFAULT, parent, nullptr, GetModuleHandleA(nullptr), this);
    PendingException::rethrowIfAny();
    if (!created) ITHROW(IAccessError("cannot create the window", GetLastError()));
}

void IWindow::destroyNativeWindow() {
    if (hwnd_ && IsWindow(hwnd_)) DestroyWindow(hwnd_);
    hwnd_ = nullptr;
}

LRESULT IWindow::defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_ERASEBKGND && backgroundBrush_) {
        RECT client;
        GetClientRect(hwnd_, &client);
        FillRect(reinterpret_cast<HDC>(wParam), &client, backgroundBrush_);
        return 1;
    }
    return DefWindowProcA(hwnd_, message, wParam, lParam);
}

void IWindow::attach(IHandler* handler) {
    if (handlerCount_ == maxHandlers) ITHROW(IAccessError("too many handlers on one window"));
    for (int i = handlerCount_; i > 0; --i) handlers_[i] = handlers_[i - 1];
    handlers_[0] = handler;
    ++handlerCount_;
}

void IWindow::detach(IHandler* handler) {
    for (int i = 0; i < handlerCount_; ++i)
        if (handlers_[i] == handler) {
            for (int j = i; j + 1 < handlerCount_; ++j) handlers_[j] = handlers_[j + 1];
            handlers_[--handlerCount_] = nullptr;
            return;
        }
}

LRESULT IWindow::dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
    IEvent event(this, message, wParam, lParam);
    // A handler may detach itself (or others) while it runs: offer the message to
    // the handlers attached when it arrived that are still attached.
    IHandler* offered[maxHandlers];
    int count = handlerCount_;
    for (int i = 0; i < count; ++i) offered[i] = handlers_[i];
    for (int i = 0; i < count; ++i) {
        bool stillAttached = false;
        for (int j = 0; j < handlerCount_; ++j) stillAttached |= handlers_[j] == offered[i];
        if (stillAttached && offered[i]->dispatchHandlerEvent(event)) return event.result();
    }
    return defaultProcedure(message, wParam, lParam);
}

LRESULT CALLBACK IWindow::windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        IWindow* window = static_cast<IWindow*>(reinterpret_cast<CREATESTRUCTA*>(lParam)->lpCreateParams);
        window->hwnd_ = hwnd;
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
    }
    IWindow* window = reinterpret_cast<IWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
    if (!window) return DefWindowProcA(hwnd, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        SetWindowLongPtrA(hwnd, GWLP_USERDATA, 0);
        window->hwnd_ = nullptr;
        return DefWindowProcA(hwnd, message, wParam, lParam);
    }
    try {
        return window->dispatch(message, wParam, lParam);
    } catch (...) {
        PendingException::storeCurrent();
        return 0;
    }
}

ISize IWindow::size() const {
    RECT r = {};
    GetWindowRect(hwnd_, &r);
    return ISize(r.right - r.left, r.bottom - r.top);
}

IRectangle IWindow::clientRectangle() const {
    RECT r = {};
    GetClientRect(hwnd_, &r);
    return IRectangle(0, 0, r.right, r.bottom);
}

// Read at its full length: message boxes take it as their title, and a title
// of two configured texts can be far longer than a fixed buffer.
IString IWindow::text() const {
    if (!hwnd_ || hwnd_ == GetDesktopWindow()) return IString();
    int length = GetWindowTextLengthA(hwnd_);
    if (length <= 0) return IString();
    std::unique_ptr<char[]> buffer(new char[length + 1]);
    int copied = GetWindowTextA(hwnd_, buffer.get(), length + 1);
    return IString(buffer.get(), copied > 0 ? unsigned(copied) : 0);
}

IWindow& IWindow::moveTo(const IPoint& point) {
    SetWindowPos(hwnd_, nullptr, point.x(), point.y(), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PendingException::rethrowIfAny();
    return *this;
}

IWindow& IWindow::moveSizeToClient(const IRectangle& client) {
    RECT r = {client.minX(), client.minY(), client.maxX(), client.maxY()};
    AdjustWindowRectEx(&r, GetWindowLongA(hwnd_, GWL_STYLE), FALSE, GetWindowLongA(hwnd_, GWL_EXSTYLE));
    SetWindowPos(hwnd_, nullptr, r.left, r.top, r.right - r.left, r.bottom - r.top, SWP_NOZORDER | SWP_NOACTIVATE);
    PendingException::rethrowIfAny();
    return *this;
}

IWindow& IWindow::setFocus() {
    HWND foreground = GetForegroundWindow();
    if (!foreground || GetWindowThreadProcessId(foreground, nullptr) != GetCurrentThreadId())
        SetForegroundWindow(hwnd_);
    else
        SetFocus(hwnd_);
    PendingException::rethrowIfAny();
    return *this;
}

IWindow& IWindow::show(bool visible) {
    ShowWindow(hwnd_, visible ? SW_SHOW : SW_HIDE);
    PendingException::rethrowIfAny();
    return *this;
}

IWindow& IWindow::refresh(int) {
    RedrawWindow(hwnd_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ERASENOW);
    PendingException::rethrowIfAny();
    return *this;
}

IWindow& IWindow::setBackgroundColor(const IColor& color) {
    HBRUSH brush = CreateSolidBrush(color.asRGBLong());
    if (!brush) ITHROW(IAccessError("cannot create a brush", GetLastError()));
    GdiCount::created(GdiCount::brush);
    if (backgroundBrush_) {
        DeleteObject(backgroundBrush_);
        GdiCount::released(GdiCount::brush);
    }
    backgroundBrush_ = brush;
    return *this;
}
