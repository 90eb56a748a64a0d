#pragma once

#include "IEvent.h"
#include "IRectangle.h"
#include "IString.h"
#include "IWindowHandle.h"

class IColor;
class IHandler;

// A native window and the handlers attached to it.
class IWindow {
public:
    IWindow(const IWindow&) = delete;
    IWindow& operator=(const IWindow&) = delete;
    virtual ~IWindow();

    // The whole screen; not a window of this program.
    static IWindow* desktopWindow();

    IWindowHandle handle() const { return IWindowHandle(hwnd_); }
    unsigned long id() const { return id_; }

    ISize size() const;  // the whole window, frame included
    IRectangle clientRectangle() const;  // origin (0, 0)
    IString text() const;  // the title-bar text
    IWindow& moveTo(const IPoint& screenPoint);
    IWindow& moveSizeToClient(const IRectangle& clientRectangle);
    IWindow& setFocus();
    IWindow& show(bool visible = true);
    IWindow& refresh(int refreshType = 0);
    IWindow& setBackgroundColor(const IColor& color);

protected:
    IWindow() = default;
    // Creates the native window; throws IAccessError on failure.
    void create(unsigned long id, unsigned long style, unsigned long extendedStyle, HWND parent);
    virtual LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam);
    void destroyNativeWindow();
    HWND hwnd_ = nullptr;

private:
    friend class IHandler;
    void attach(IHandler* handler);
    void detach(IHandler* handler);
    LRESULT dispatch(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK windowProcedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

    enum { maxHandlers = 8 };
    IHandler* handlers_[maxHandlers] = {};  // the newest first
    int handlerCount_ = 0;
    unsigned long id_ = 0;
    HBRUSH backgroundBrush_ = nullptr;
};
