#pragma once

class IWindow;

// A message box modal to its owner, brought to the foreground, titled with the
// owner's title-bar text (an empty title for the desktop). The style holds the
// Windows MB_ flags; the result is the Windows response code.
class IMessageBox {
public:
    explicit IMessageBox(IWindow* owner) : owner_(owner) {}
    int show(const char* text, unsigned long style, unsigned long helpId = 0);

private:
    IWindow* owner_;
};
