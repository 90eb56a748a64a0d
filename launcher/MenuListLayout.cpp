/*
 * Computes the size of the menu and the position of its entries. measureEntries has to run first,
 * because extent and layOut both work from the sizes it stores in entryRects.
 */
#include "MenuEntry.h"
#include "MenuList.h"

void MenuList::measureEntries() {
    for (int i = 0; i < numberOfEntries; ++i) {
        MenuEntry* item = entry(i);
        item->menuFont = &font;
        entryRects[i].sizeTo(item->extent());
    }
}

// Without entries the menu is just its margins.
ISize MenuList::extent() const {
    if (numberOfEntries == 0) return ISize(leftMargin + rightMargin, topMargin + bottomMargin);
    int widest = entryRects[0].width();
    int height = 0;
    for (int i = 0; i < numberOfEntries; ++i) {
        if (entryRects[i].width() > widest) widest = entryRects[i].width();
        height += entryRects[i].height();
    }
    // Spacing falls only between entries: three entries 20 high with a lineSpacing of 5 need 60 +
    // 10, plus the top and bottom margins.
    return ISize(widest + leftMargin + rightMargin, height + (numberOfEntries - 1) * lineSpacing + topMargin + bottomMargin);
}

void MenuList::layOut(int xOffset) {
    int x = xOffset + leftMargin;
    int y = topMargin;
    for (int i = 0; i < numberOfEntries; ++i) {
        entry(i)->moveTo(x, y);
        entryRects[i].moveTo(IPoint(x, y));
        y += entryRects[i].height() + lineSpacing;
    }
}
