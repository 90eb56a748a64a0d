#include "ExceptionReport.h"

#include "IException.h"
#include "IMessageBox.h"
#include "IWindow.h"

#include <string.h>

namespace {
// Standard output exists only where the starting process gave the launcher one.
// WriteFile keeps nothing back, so each line is out when it returns; flushing a
// pipe would wait for the parent to read it. Lines end in CR LF, as a text-mode
// stream of the Windows runtime writes them.
void writeLine(const char* label, const char* value) {
    HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    if (!output || output == INVALID_HANDLE_VALUE) return;
    DWORD written;
    WriteFile(output, label, DWORD(strlen(label)), &written, nullptr);
    if (value) WriteFile(output, value, DWORD(strlen(value)), &written, nullptr);
    WriteFile(output, "\r\n", 2, &written, nullptr);
}
// Written without printf, whose implementation would double the program's size.
void writeDecimal(unsigned long value, char (&text)[12]) {
    char digits[12];
    int count = 0;
    do digits[count++] = char('0' + value % 10);
    while ((value /= 10) != 0);
    for (int i = 0; i < count; ++i) text[i] = digits[count - 1 - i];
    text[count] = 0;
}
}  // namespace

void reportException(const IException& exception) {
    const IExceptionLocation* location = exception.locationAtIndex(0);
    char line[12] = "";
    if (location) writeDecimal(location->lineNumber, line);
    writeLine("Expection: ", exception.text(0));
    // Without a recorded location the three lines carry empty values.
    writeLine("File: ", location ? location->fileName : "");
    writeLine("Function: ", !location ? "" : location->functionName ? location->functionName : "Unknown");
    writeLine("Line: ", line);

    IMessageBox box(IWindow::desktopWindow());
    box.show(exception.text(0) ? exception.text(0) : "", MB_OK | MB_ICONERROR, 0);
}
