#pragma once

#include "IPaintHandler.h"

// Paints the whole client area: fill rectangle, entries, then the picture on top.
class MenuPaintHandler : public IPaintHandler {
public:
    MenuPaintHandler() = default;
    ~MenuPaintHandler() override = default;

protected:
    bool paint(IWindowPaintEvent& event) override;
};
