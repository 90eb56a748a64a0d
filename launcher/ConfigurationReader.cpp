#include "ConfigurationReader.h"

#include "ConfigurationTarget.h"
#include "IColor.h"
#include "LineReader.h"
#include "MenuEntry.h"
#include "MenuWindow.h"

#include <stdlib.h>
#include <string.h>

namespace {
enum GlobalKey {
    background, title1, title2, errorMsg,
    colorBack, colorText, colorEnter, colorClick,
    fontSize, fontFace, fontBold, nofItems, lineSpacing,
    marginLeft, marginRight, marginTop, marginBottom,
};

// In the order tested, indexed by GlobalKey. Values start right after the key,
// but for "ErrorMsg", whose digit is in column 8 and text in column 10.
const char* const globalKeys[] = {
    "Background=", "Title1=", "Title2=", "ErrorMsg",
    "ColorBack=", "ColorText=", "ColorEnter=", "ColorClick=",
    "FontSize=", "FontFace=", "FontBold=", "NofItems=", "LineSpacing=",
    "MarginLeft=", "MarginRight=", "MarginTop=", "MarginBottom=",
};
const int globalKeyCount = sizeof globalKeys / sizeof globalKeys[0];

struct EntryKey {
    const char* key;
    IString MenuEntry::*text;
};

const EntryKey entryKeys[] = {
    {"Label=", &MenuEntry::label}, {"Action=", &MenuEntry::action}, {"Exit=", &MenuEntry::exitFlag},
    {"Param=", &MenuEntry::param}, {"Dir=", &MenuEntry::dir},       {"Disk=", &MenuEntry::disk},
};

bool startsWith(const char* line, const char* key) { return _strnicmp(line, key, strlen(key)) == 0; }

// Six hex digits; those the value lacks count 0.
IColor colorOf(const char* value) {
    char digits[6] = {};
    for (int i = 0; i < 6 && value[i]; ++i) digits[i] = value[i];
    return IColor(MenuWindow::hexByteValue(digits), MenuWindow::hexByteValue(digits + 2),
                  MenuWindow::hexByteValue(digits + 4));
}

bool canOpen(const char* path) {
    rt::LineReader probe;
    return probe.open(path);
}
}  // namespace

ConfigurationReader::ConfigurationReader(ConfigurationTarget& target, const char* folder)
    : target_(target), inSection_(false), entry_(-1) {
    strncpy(folder_, folder, folderSize - 1);
    folder_[folderSize - 1] = 0;
}

bool ConfigurationReader::readFile() {
    char path[folderSize + sizeof fileName];
    strcpy(path, folder_);
    strcat(path, fileName);
    rt::LineReader file;
    if (!file.open(path) && !file.open(fileName)) return false;
    char line[rt::LineReader::lineSize];
    while (file.readLine(line)) applyLine(line);
    return true;
}

void ConfigurationReader::applyLine(const char* line) {
    unsigned length = strlen(line);
    if (line[0] == ';' || length < 5) return;
    if (startsWith(line, "[ITEM"))
        openSection(line);
    else if (!inSection_)
        applyGlobal(line, length);
    else
        applyEntry(line);
}

// [ITEMn] opens entry n; 0 or no number opens the last entry, or returns to the
// global part while the menu has none. Numbers outside the menu open a section
// whose entry keys are ignored.
void ConfigurationReader::openSection(const char* line) {
    int number = atoi(line + 5);
    int count = target_.entryCount();
    if (number == 0) number = count;
    inSection_ = number != 0;
    entry_ = number >= 1 && number <= count ? number - 1 : -1;
}

void ConfigurationReader::applyGlobal(const char* line, unsigned length) {
    int key = 0;
    while (key < globalKeyCount && !startsWith(line, globalKeys[key])) ++key;
    const char* value = line + (key < globalKeyCount ? strlen(globalKeys[key]) : 0);
    switch (key) {
    case background: setBackground(value); break;
    case title1: target_.setObjectText(value); break;
    case title2: target_.setViewText(value); break;
    case errorMsg:
        // Another digit, or no text column: nothing to replace.
        if (length >= 10 && line[8] >= '1' && line[8] <= '3') target_.setMessageText(line[8] - '1', line + 10);
        break;
    case colorBack: case colorText: case colorEnter: case colorClick:
        target_.setColor(ConfigurationTarget::Color(key - colorBack), colorOf(value));
        break;
    case fontSize: target_.setFontSize(static_cast<unsigned long>(atoi(value))); break;
    case fontFace:
        // No font has a longer name.
        if (strlen(value) <= maxFaceName) target_.setFontFace(value);
        break;
    case fontBold: target_.setFontBold(value[0] != '0'); break;
    case nofItems: target_.setEntryCount(atoi(value)); break;
    case lineSpacing: target_.setLineSpacing(atoi(value)); break;
    case marginLeft: case marginRight: case marginTop: case marginBottom:
        target_.setMargin(ConfigurationTarget::Margin(key - marginLeft), atoi(value));
        break;
    default: break;
    }
}

void ConfigurationReader::applyEntry(const char* line) {
    if (entry_ < 0 || entry_ >= target_.entryCount()) return;
    for (const EntryKey& key : entryKeys) {
        if (startsWith(line, key.key)) {
            target_.entryAt(entry_)->*key.text = line + strlen(key.key);
            return;
        }
    }
}

// Looked for in the language folder, else in the program folder.
void ConfigurationReader::setBackground(const char* name) {
    if (strlen(name) > maxPictureName) return;
    char path[folderSize + maxPictureName];
    strcpy(path, folder_);
    strcat(path, name);
    if (!canOpen(path)) {
        strcpy(path, ".\\");
        strcat(path, name);
    }
    target_.setBackground(path);
}
