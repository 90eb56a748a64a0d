#include "IHandler.h"

#include "IException.h"
#include "IWindow.h"

IHandler::~IHandler() {
    for (IWindow*& window : windows_)
        if (window) {
            window->detach(this);
            window = nullptr;
        }
}

IHandler& IHandler::handleEventsFor(IWindow* window) {
    for (IWindow*& slot : windows_)
        if (!slot) {
            window->attach(this);
            slot = window;
            return *this;
        }
    ITHROW(IAccessError("handler attached to too many windows"));
}

IHandler& IHandler::stopHandlingEventsFor(IWindow* window) {
    for (IWindow*& slot : windows_)
        if (slot == window) {
            window->detach(this);
            slot = nullptr;
            break;
        }
    return *this;
}
