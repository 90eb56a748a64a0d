#include "IMouseHandler.h"

#include "IEvent.h"

namespace {
IPoint positionOf(LPARAM lParam) {
    return IPoint(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
}

struct ClickMessage {
    UINT message;
    IMouseClickEvent::MouseButton button;
    IMouseClickEvent::MouseAction action;
};

const ClickMessage clickMessages[] = {
    {WM_LBUTTONDOWN, IMouseClickEvent::button1, IMouseClickEvent::down},
    {WM_LBUTTONUP, IMouseClickEvent::button1, IMouseClickEvent::up},
    {WM_LBUTTONDBLCLK, IMouseClickEvent::button1, IMouseClickEvent::doubleClick},
    {WM_RBUTTONDOWN, IMouseClickEvent::button2, IMouseClickEvent::down},
    {WM_RBUTTONUP, IMouseClickEvent::button2, IMouseClickEvent::up},
    {WM_RBUTTONDBLCLK, IMouseClickEvent::button2, IMouseClickEvent::doubleClick},
    {WM_MBUTTONDOWN, IMouseClickEvent::button3, IMouseClickEvent::down},
    {WM_MBUTTONUP, IMouseClickEvent::button3, IMouseClickEvent::up},
    {WM_MBUTTONDBLCLK, IMouseClickEvent::button3, IMouseClickEvent::doubleClick},
};
}  // namespace

bool IMouseHandler::dispatchHandlerEvent(IEvent& event) {
    UINT message = event.eventId();
    if (message == WM_MOUSEMOVE) {
        IMousePositionEvent move(event.window(), positionOf(event.parameter2()),
                                 static_cast<unsigned long>(event.parameter1()));
        return handleMove(move);
    }
    if (message == WM_SETCURSOR) return mousePointerChange(event);
    for (const ClickMessage& click : clickMessages)
        if (click.message == message) {
            IMouseClickEvent clickEvent(event.window(), click.button, click.action, positionOf(event.parameter2()));
            return handleClick(clickEvent);
        }
    return false;
}
