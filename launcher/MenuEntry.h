#pragma once

#include "IFont.h"
#include "IGString.h"
#include "ISize.h"
#include "IString.h"

class IGraphicContext;

// One menu entry: its texts from the configuration and its label split into lines.
class MenuEntry {
public:
    MenuEntry();
    MenuEntry(const MenuEntry&) = delete;
    MenuEntry& operator=(const MenuEntry&) = delete;
    ~MenuEntry();

    // Splits the label into lines at each backslash + n and measures them in menuFont.
    ISize extent();
    // Places the lines one under the other from (x, y).
    void moveTo(int x, int y);
    void drawOn(IGraphicContext& context);

    IFont* menuFont;
    IString label;
    IString action;
    IString exitFlag;
    IString dir;
    IString param;
    IString disk;
    int lineCount;
    IGString** lines;

private:
    int splitLabel(int separatorPosition, int endPosition, int& pieceIndex);
};
