#pragma once

#include "IColor.h"
#include "IFrameWindow.h"
#include "IRectangle.h"
#include "IString.h"
#include "ITitle.h"
#include "MenuList.h"
#include "MenuMouseHandler.h"
#include "MenuPaintHandler.h"

#include <memory>

class IGBitmap;
class IGraphicContext;

// The launcher's only window: an optional picture at the left and the menu beside it.
class MenuWindow : public IFrameWindow {
public:
    explicit MenuWindow(unsigned long resourceId);
    ~MenuWindow() override;

    ISize clientSizeNeeded() const;
    void setBackgroundBitmap(const IString& fileName);
    const IGBitmap* backgroundBitmap() const { return backgroundPicture.get(); }
    IColor& fillColor() { return fillAreaColor; }
    IRectangle& fillRect() { return fillArea; }
    void drawMenu(IGraphicContext& context);

    // Writes ".\" or ".\Xx_YY\" into folder (room for 10 characters and the terminator).
    void languageFolder(char* folder);
    void readConfiguration();
    static unsigned char hexDigitValue(char digit);
    static unsigned char hexByteValue(const char* digits);

    IRectangle fillArea;
    MenuList menu;
    MenuPaintHandler paintHandler;
    MenuMouseHandler mouseHandler;
    std::unique_ptr<IGBitmap> backgroundPicture;
    ITitle title;
    IColor fillAreaColor;
    IString messageTexts[3];
};
