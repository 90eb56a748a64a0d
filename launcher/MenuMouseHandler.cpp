/*
 * Forwards pointer moves and the presses and releases of button1 to the window's menu, and returns
 * false in every case, even after the menu has acted.
 */
#include "MenuMouseHandler.h"

#include "MenuWindow.h"

bool MenuMouseHandler::handleMove(IMousePositionEvent& event) {
    window_->menu.pointerMoved(event);
    return false;
}

bool MenuMouseHandler::handleClick(IMouseClickEvent& event) {
    if (event.mouseButton() != IMouseClickEvent::button1) return false;
    if (event.mouseAction() == IMouseClickEvent::down)
        window_->menu.buttonPressed();
    else if (event.mouseAction() == IMouseClickEvent::up)
        window_->menu.buttonReleased();
    return false;
}
