#include "IMessageBox.h"

#include "IWindow.h"
#include "PendingException.h"

int IMessageBox::show(const char* text, unsigned long style, unsigned long) {
    bool desktop = !owner_ || owner_ == IWindow::desktopWindow();
    HWND owner = desktop ? nullptr : static_cast<HWND>(owner_->handle());
    IString title = desktop ? IString() : owner_->text();
    int response = MessageBoxA(owner, text ? text : "", title, style | MB_SETFOREGROUND);
    PendingException::rethrowIfAny();
    return response;
}
