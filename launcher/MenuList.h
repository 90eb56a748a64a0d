#pragma once

#include "IColor.h"
#include "IFont.h"
#include "IRectangle.h"
#include "IString.h"

class IFrameWindow;
class IGraphicContext;
class IMousePositionEvent;
class MenuEntry;

// The menu model and painter: entries and their rectangles, layout numbers,
// colours, font, highlight and button state.
class MenuList {
public:
    explicit MenuList(IFrameWindow* owner);
    MenuList(const MenuList&) = delete;
    MenuList& operator=(const MenuList&) = delete;
    ~MenuList();

    // Model and configuration
    void setEntryCount(int count);
    int entryCount() const { return numberOfEntries; }
    MenuEntry* entry(int index);
    MenuEntry* entryAt(int index);
    void setTextColor(const IColor& color) { textColor = color; }
    void setEnterColor(const IColor& color) { enterColor = color; }
    void setClickColor(const IColor& color) { clickColor = color; }
    void setFontSize(unsigned long points);
    void setFontFace(const char* faceName);
    void setFontBold(bool bold);
    void setLineSpacing(int pixels) { lineSpacing = pixels; }
    void setRightMargin(int pixels) { rightMargin = pixels; }
    void setLeftMargin(int pixels) { leftMargin = pixels; }
    void setTopMargin(int pixels) { topMargin = pixels; }
    void setBottomMargin(int pixels) { bottomMargin = pixels; }
    void setMessages(IString* discPrompt, IString* directoryFailure, IString* cannotOpen);

    // Measuring and layout
    void measureEntries();
    ISize extent() const;
    void layOut(int xOffset);

    // Drawing
    void drawEntries(IGraphicContext& context);
    void clipToWindow(IGraphicContext& context);

    // Pointer and buttons
    void pointerMoved(IMousePositionEvent& event);
    void buttonPressed();
    void buttonReleased();

    // The label of the disc in the drive, or the empty text.
    IString readDiskLabel() const;

    // Read-only views for tests and the window.
    int highlightedEntry() const { return highlighted; }
    int buttonState() const { return pressed; }
    const IRectangle& entryRect(int index) const { return entryRects[index]; }
    const IFont& menuFont() const { return font; }
    int lineSpacingValue() const { return lineSpacing; }
    int leftMarginValue() const { return leftMargin; }
    int rightMarginValue() const { return rightMargin; }
    int topMarginValue() const { return topMargin; }
    int bottomMarginValue() const { return bottomMargin; }
    const IColor& textColorValue() const { return textColor; }
    const IColor& enterColorValue() const { return enterColor; }
    const IColor& clickColorValue() const { return clickColor; }

private:
    void redrawHighlighted(const IColor& color);

    IFrameWindow* owner;
    int numberOfEntries;
    int lineSpacing;
    int rightMargin;
    int leftMargin;
    int topMargin;
    int bottomMargin;
    int pressed;
    MenuEntry* entries;
    IRectangle* entryRects;
    IColor textColor;
    IColor enterColor;
    IColor clickColor;
    IFont font;
    int highlighted;
    IString* messageText1;
    IString* messageText2;
    IString* messageText3;
};
