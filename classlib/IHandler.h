#pragma once

class IEvent;
class IWindow;

// Sees the messages of the windows it is attached to before their own processing.
// Returning true from dispatchHandlerEvent consumes the message.
class IHandler {
public:
    IHandler(const IHandler&) = delete;
    IHandler& operator=(const IHandler&) = delete;
    virtual ~IHandler();  // detaches from every window still attached

    virtual IHandler& handleEventsFor(IWindow* window);
    virtual IHandler& stopHandlingEventsFor(IWindow* window);

protected:
    IHandler() = default;
    virtual bool dispatchHandlerEvent(IEvent& event) = 0;

private:
    friend class IWindow;
    enum { maxWindows = 4 };
    IWindow* windows_[maxWindows] = {};
};
