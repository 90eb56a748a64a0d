#include "ConfigurationReader.h"
#include "IFrameWindow.h"
#include "IMessageBox.h"
#include "LineReader.h"
#include "MenuList.h"

#include <string.h>
#include <windows.h>

namespace {
const char* const fileName = ConfigurationReader::fileName;
const char key[] = "ThisDisk=";
const unsigned keyLength = sizeof key - 1;
}  // namespace

IString MenuList::readDiskLabel() const {
    rt::LineReader reader;
    bool open = reader.open(fileName);
    while (!open) {
        int response = IMessageBox(owner).show(*messageText3 + fileName, MB_RETRYCANCEL | MB_ICONERROR);
        // A box that could not be shown at all gives up like Cancel, rather than
        // asking again without end and unseen.
        if (response == IDCANCEL || response <= 0) return IString();
        if (response == IDRETRY) open = reader.open(fileName);
    }
    // A comment or a blank before the key fails the comparison by itself.
    char line[rt::LineReader::lineSize];
    while (reader.readLine(line))
        if (_strnicmp(line, key, keyLength) == 0) return IString(line + keyLength);
    return IString();
}
