#include "MenuList.h"

#include "MenuEntry.h"

#include <new>
#include <stdint.h>

MenuList::MenuList(IFrameWindow* ownerWindow)
    : owner(ownerWindow),
      numberOfEntries(0),
      lineSpacing(10),
      rightMargin(13),
      leftMargin(13),
      topMargin(13),
      bottomMargin(13),
      pressed(0),
      entries(nullptr),
      entryRects(nullptr),
      textColor(IColor::white),
      enterColor(IColor::blue),
      clickColor(IColor::red),
      font(nullptr),
      highlighted(-1),
      messageText1(nullptr),
      messageText2(nullptr),
      messageText3(nullptr) {
    font.setName("Helv");
    font.setBold(true);
    font.setPointSize(10);
    // A highlight draws the entry again over itself, nothing erased first:
    // smoothed edges would keep a tint of the former colour.
    font.setSmoothing(false);
}

MenuList::~MenuList() {
    delete[] entries;
    delete[] entryRects;
}

// A negative count, or one whose arrays cannot be had, leaves the menu without entries.
void MenuList::setEntryCount(int count) {
    delete[] entries;
    delete[] entryRects;
    entries = nullptr;
    entryRects = nullptr;
    numberOfEntries = 0;
    highlighted = -1;
    if (count < 0 || static_cast<unsigned>(count) > SIZE_MAX / sizeof(MenuEntry)) return;
    entries = new (std::nothrow) MenuEntry[count];
    entryRects = new (std::nothrow) IRectangle[count];
    if (!entries || !entryRects) {
        delete[] entries;
        delete[] entryRects;
        entries = nullptr;
        entryRects = nullptr;
        return;
    }
    numberOfEntries = count;
}

MenuEntry* MenuList::entry(int index) { return &entries[index]; }
MenuEntry* MenuList::entryAt(int index) { return &entries[index]; }

void MenuList::setFontSize(unsigned long points) { font.setPointSize(points); }
void MenuList::setFontFace(const char* faceName) { font.setName(faceName); }
void MenuList::setFontBold(bool bold) { font.setBold(bold); }

void MenuList::setMessages(IString* discPrompt, IString* directoryFailure, IString* cannotOpen) {
    messageText1 = discPrompt;
    messageText2 = directoryFailure;
    messageText3 = cannotOpen;
}
