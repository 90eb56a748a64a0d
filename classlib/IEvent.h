/*
 * Carries a message's window, id and two parameters unchanged, together with a result that is 0
 * until setResult replaces it. The window is a plain pointer that the event neither owns nor
 * deletes.
 */
#pragma once

#include <windows.h>

class IWindow;

// One window message as the handlers see it.
class IEvent {
public:
    IEvent(IWindow* window, UINT eventId, WPARAM parameter1, LPARAM parameter2)
        : window_(window), eventId_(eventId), parameter1_(parameter1), parameter2_(parameter2) {}

    IWindow* window() const { return window_; }
    UINT eventId() const { return eventId_; }
    WPARAM parameter1() const { return parameter1_; }
    LPARAM parameter2() const { return parameter2_; }
    LRESULT result() const { return result_; }
    void setResult(LRESULT result) { result_ = result; }

private:
    IWindow* window_;
    UINT eventId_;
    WPARAM parameter1_;
    LPARAM parameter2_;
    LRESULT result_ = 0;
};
