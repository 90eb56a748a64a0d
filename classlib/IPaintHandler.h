#pragma once

#include "IHandler.h"
#include "IRectangle.h"

#include <windows.h>

class IWindow;

// A paint request: the window's device context, restricted to its invalid region.
class IWindowPaintEvent {
public:
    IWindowPaintEvent(IWindow* window, HDC presentationSpace, const IRectangle& invalidRectangle)
        : window_(window), presentationSpace_(presentationSpace), rectangle_(invalidRectangle) {}
    IWindow* window() const { return window_; }
    HDC presentationSpace() const { return presentationSpace_; }
    const IRectangle& rectangle() const { return rectangle_; }

private:
    IWindow* window_;
    HDC presentationSpace_;
    IRectangle rectangle_;
};

// Turns paint requests into paint events; on true the window counts as painted
// and nobody else sees the request.
class IPaintHandler : public IHandler {
protected:
    virtual bool paint(IWindowPaintEvent& event) = 0;
    bool dispatchHandlerEvent(IEvent& event) override;
};
