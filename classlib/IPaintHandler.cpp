#include "IPaintHandler.h"

#include "GdiCount.h"
#include "IEvent.h"
#include "IException.h"
#include "IWindow.h"

namespace {
// The window's client DC clipped to its invalid region; a graphic context may
// widen the clip again, which a BeginPaint DC would not allow.
class PaintDC {
public:
    explicit PaintDC(HWND hwnd) : hwnd_(hwnd), invalid_(CreateRectRgn(0, 0, 0, 0)), dc_(GetDC(hwnd)) {
        if (invalid_) GdiCount::created(GdiCount::region);
        if (dc_) GdiCount::created(GdiCount::deviceContext);
        if (!invalid_ || !dc_) {
            release();
            ITHROW(IAccessError("cannot paint the window", GetLastError()));
        }
        GetUpdateRgn(hwnd, invalid_, FALSE);
        GetRgnBox(invalid_, &box_);
        SelectClipRgn(dc_, invalid_);
    }
    PaintDC(const PaintDC&) = delete;
    PaintDC& operator=(const PaintDC&) = delete;
    ~PaintDC() { release(); }
    HDC handle() const { return dc_; }
    IRectangle box() const { return IRectangle(box_.left, box_.top, box_.right, box_.bottom); }

private:
    void release() {
        if (dc_) {
            SelectClipRgn(dc_, nullptr);
            ReleaseDC(hwnd_, dc_);
            GdiCount::released(GdiCount::deviceContext);
            dc_ = nullptr;
        }
        if (invalid_) {
            DeleteObject(invalid_);
            GdiCount::released(GdiCount::region);
            invalid_ = nullptr;
        }
    }

    HWND hwnd_;
    HRGN invalid_;
    HDC dc_;
    RECT box_ = {};
};
}  // namespace

bool IPaintHandler::dispatchHandlerEvent(IEvent& event) {
    if (event.eventId() != WM_PAINT) return false;
    HWND hwnd = event.window()->handle();
    PaintDC dc(hwnd);
    IWindowPaintEvent paintEvent(event.window(), dc.handle(), dc.box());
    if (!paint(paintEvent)) return false;
    ValidateRect(hwnd, nullptr);
    return true;
}
