#include "MenuEntry.h"

#include "IGraphicContext.h"

#include <new>

namespace {
const char separator[] = "\\n";
}

MenuEntry::MenuEntry() : menuFont(nullptr), lineCount(0), lines(nullptr) {}

MenuEntry::~MenuEntry() {
    if (!lines) return;
    for (int i = 0; i < lineCount; ++i) delete lines[i];
    delete[] lines;
}

// One step of the split: the piece after the separator at separatorPosition
// (1-based; -1 stands just before the label). Recurses to the end first so that
// the lines array is allocated once, at the exact count, and filled backwards.
// Returns the separator position, or endPosition once past the last separator.
int MenuEntry::splitLabel(int separatorPosition, int endPosition, int& pieceIndex) {
    if (separatorPosition == 0) {
        lineCount = pieceIndex + 1;
        lines = new (std::nothrow) IGString*[lineCount]();
        if (!lines) lineCount = 0;
        return endPosition;
    }
    int slot = ++pieceIndex;
    int start = separatorPosition + 2;
    int next = static_cast<int>(label.indexOf(separator, static_cast<unsigned>(start)));
    int pieceEnd = splitLabel(next, endPosition, pieceIndex);
    if (lines) lines[slot] = new (std::nothrow) IGString(label.subString(start, pieceEnd - start));
    --pieceIndex;
    return separatorPosition;
}

ISize MenuEntry::extent() {
    int pieceIndex = -1;
    splitLabel(-1, static_cast<int>(label.length()) + 1, pieceIndex);
    int width = 0;
    for (int i = 0; i < lineCount; ++i) {
        if (!lines[i]) continue;
        int lineWidth = static_cast<int>(menuFont->textWidth(lines[i]->text()));
        if (lineWidth > width) width = lineWidth;
    }
    return ISize(width, static_cast<int>(menuFont->textHeight()) * lineCount);
}

void MenuEntry::moveTo(int x, int y) {
    int height = static_cast<int>(menuFont->textHeight());
    for (int k = 0; k < lineCount; ++k)
        if (lines[k]) lines[k]->setPosition(IPoint(x, y + k * height));
}

void MenuEntry::drawOn(IGraphicContext& context) {
    for (int k = 0; k < lineCount; ++k)
        if (lines[k]) lines[k]->drawOn(context);
}
