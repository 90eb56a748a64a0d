#include "MenuWindow.h"

unsigned char MenuWindow::hexDigitValue(char digit) {
    if (digit >= '0' && digit <= '9') return static_cast<unsigned char>(digit - '0');
    if (digit >= 'A' && digit <= 'F') return static_cast<unsigned char>(digit - 'A' + 10);
    if (digit >= 'a' && digit <= 'f') return static_cast<unsigned char>(digit - 'a' + 10);
    return 0;
}

unsigned char MenuWindow::hexByteValue(const char* digits) {
    return static_cast<unsigned char>(16 * hexDigitValue(digits[0]) + hexDigitValue(digits[1]));
}
