#include "MenuWindow.h"

void MenuWindow::languageFolder(char* folder) {
    folder[0] = '.';
    folder[1] = '\\';
    folder[2] = 0;
}

void MenuWindow::readConfiguration() {}

unsigned char MenuWindow::hexDigitValue(char) { return 0; }
unsigned char MenuWindow::hexByteValue(const char*) { return 0; }
