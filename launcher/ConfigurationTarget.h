#pragma once

class IColor;
class MenuEntry;

// What the lines of "autoplay.ini" set: the window's texts, colours and
// picture, and the menu's settings and entries.
class ConfigurationTarget {
public:
    enum Color { backColor, textColor, enterColor, clickColor };
    enum Margin { leftMargin, rightMargin, topMargin, bottomMargin };

    virtual void setObjectText(const char* text) = 0;
    virtual void setViewText(const char* text) = 0;
    // index 0 to 2
    virtual void setMessageText(int index, const char* text) = 0;
    virtual void setColor(Color which, const IColor& color) = 0;
    virtual void setBackground(const char* path) = 0;
    virtual void setFontSize(unsigned long points) = 0;
    virtual void setFontFace(const char* name) = 0;
    virtual void setFontBold(bool bold) = 0;
    virtual void setLineSpacing(int pixels) = 0;
    virtual void setMargin(Margin which, int pixels) = 0;
    virtual void setEntryCount(int count) = 0;
    virtual int entryCount() const = 0;
    // 0 <= index < entryCount()
    virtual MenuEntry* entryAt(int index) = 0;

protected:
    ~ConfigurationTarget() = default;
};
