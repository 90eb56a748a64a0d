/*
 * Carries the configuration into the window. WindowTarget receives the settings through the
 * ConfigurationTarget interface and hands each one to the window, its title or its menu.
 * readConfiguration connects it to a reader and ends the process when the file cannot be read.
 */
#include "ConfigurationReader.h"
#include "ConfigurationTarget.h"
#include "IMessageBox.h"
#include "MenuWindow.h"

#include <stdlib.h>
#include <windows.h>

namespace {
// The configuration applied to the window and its menu.
class WindowTarget : public ConfigurationTarget {
public:
    // Holds references only, so the window has to outlive the target; readConfiguration keeps the
    // target as a local.
    explicit WindowTarget(MenuWindow& window) : window_(window), menu_(window.menu) {}

    void setObjectText(const char* text) override { window_.title.setObjectText(text); }
    void setViewText(const char* text) override { window_.title.setViewText(text); }
    // The index has to be 0 to 2, as messageTexts holds three strings.
    void setMessageText(int index, const char* text) override { window_.messageTexts[index] = text; }
    void setBackground(const char* path) override { window_.setBackgroundBitmap(path); }
    void setColor(Color which, const IColor& color) override {
        switch (which) {
        case backColor:
            // The color is needed twice: the paint handler fills with fillAreaColor, while the
            // window has a background color of its own.
            window_.fillAreaColor = color;
            window_.setBackgroundColor(color);
            break;
        case textColor: menu_.setTextColor(color); break;
        case enterColor: menu_.setEnterColor(color); break;
        case clickColor: menu_.setClickColor(color); break;
        }
    }
    void setFontSize(unsigned long points) override { menu_.setFontSize(points); }
    void setFontFace(const char* name) override { menu_.setFontFace(name); }
    void setFontBold(bool bold) override { menu_.setFontBold(bold); }
    void setLineSpacing(int pixels) override { menu_.setLineSpacing(pixels); }
    void setMargin(Margin which, int pixels) override {
        switch (which) {
        case leftMargin: menu_.setLeftMargin(pixels); break;
        case rightMargin: menu_.setRightMargin(pixels); break;
        case topMargin: menu_.setTopMargin(pixels); break;
        case bottomMargin: menu_.setBottomMargin(pixels); break;
        }
    }
    void setEntryCount(int count) override { menu_.setEntryCount(count); }
    int entryCount() const override { return menu_.entryCount(); }
    MenuEntry* entryAt(int index) override { return menu_.entryAt(index); }

private:
    MenuWindow& window_;
    MenuList& menu_;
};
}  // namespace

void MenuWindow::readConfiguration() {
    char folder[ConfigurationReader::folderSize];
    // The folder text has to be complete before the reader is constructed with it.
    languageFolder(folder);
    WindowTarget target(*this);
    ConfigurationReader reader(target, folder);
    if (reader.readFile()) return;
    // The window is still hidden; the box takes its default title.
    IMessageBox(this).show(messageTexts[2] + ConfigurationReader::fileName, MB_OK | MB_ICONERROR, 0);
    // exit does not return, so the window's constructor, which calls this method, never goes on to
    // measure or show a menu without configuration.
    exit(-1);
}
