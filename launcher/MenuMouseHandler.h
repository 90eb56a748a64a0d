#pragma once

#include "IMouseHandler.h"

class MenuWindow;

// Passes pointer movements and left-button presses and releases to the window's menu.
class MenuMouseHandler : public IMouseHandler {
public:
    explicit MenuMouseHandler(MenuWindow* window) : window_(window) {}
    ~MenuMouseHandler() override = default;

protected:
    bool handleClick(IMouseClickEvent& event) override;
    bool handleMove(IMousePositionEvent& event) override;

private:
    MenuWindow* window_;
};
