#pragma once

#include "IHandler.h"
#include "IPoint.h"

#include <windows.h>

class IWindow;

// A pointer movement: client coordinates and the key-state word (MK_ flags).
class IMousePositionEvent {
public:
    IMousePositionEvent(IWindow* window, const IPoint& position, unsigned long keyState)
        : window_(window), position_(position), keyState_(keyState) {}
    IWindow* window() const { return window_; }
    IPoint mousePosition() const { return position_; }
    unsigned long parameter1() const { return keyState_; }

private:
    IWindow* window_;
    IPoint position_;
    unsigned long keyState_;
};

class IMouseClickEvent {
public:
    enum MouseButton { button1 = 0, button2 = 1, button3 = 2 };         // left, right, middle
    enum MouseAction { click = 0, doubleClick = 1, down = 2, up = 3 };

    IMouseClickEvent(IWindow* window, MouseButton button, MouseAction action, const IPoint& position)
        : window_(window), button_(button), action_(action), position_(position) {}
    IWindow* window() const { return window_; }
    MouseButton mouseButton() const { return button_; }
    MouseAction mouseAction() const { return action_; }
    IPoint mousePosition() const { return position_; }

private:
    IWindow* window_;
    MouseButton button_;
    MouseAction action_;
    IPoint position_;
};

// Turns pointer movements and button messages into mouse events. A callback's
// true consumes the message; false leaves it to the window.
class IMouseHandler : public IHandler {
protected:
    virtual bool handleClick(IMouseClickEvent&) { return false; }
    virtual bool handleMove(IMousePositionEvent&) { return false; }
    virtual bool mousePointerChange(IEvent&) { return false; }
    bool dispatchHandlerEvent(IEvent& event) override;
};
