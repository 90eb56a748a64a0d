/*
 * Builds the launcher's window and keeps what it shows: picture, menu, colors and messages. The
 * constructor does the work in a fixed order: default texts, configuration, measuring, sizing,
 * layout, and only then showing. Later the paint and mouse handlers reach the menu and the picture
 * through this object.
 */
#include "MenuWindow.h"

#include "IGBitmap.h"

#include <new>

namespace {
const IFrameWindow::Style menuWindowStyle =
    IFrameWindow::titleBar | IFrameWindow::systemMenu | IFrameWindow::minimizeButton | IFrameWindow::appWindow;
}

MenuWindow::MenuWindow(unsigned long resourceId)
    : IFrameWindow(IResourceId(resourceId), menuWindowStyle),
      fillArea(0, 0, 0, 0),
      menu(this),
      mouseHandler(this),
      title(this, "Lumora", "Install Selection", 0),
      fillAreaColor(IColor::black) {
    // These defaults come before readConfiguration, which may replace them and shows the third one
    // when it fails.
    messageTexts[0] = "Please insert CD";
    messageTexts[1] = "Cound not Change Directory/Execute: ";
    messageTexts[2] = "Cannot open file: ";

    paintHandler.handleEventsFor(this);
    mouseHandler.handleEventsFor(this);

    readConfiguration();
    menu.setMessages(&messageTexts[0], &messageTexts[1], &messageTexts[2]);
    // clientSizeNeeded asks the menu for its extent, which is right only once the entries are
    // measured.
    menu.measureEntries();

    ISize client = clientSizeNeeded();
    IRectangle requested(0, 0, client.width(), client.height());
    moveSizeToClient(requested);

    ISize screen = IWindow::desktopWindow()->size();
    ISize frame = size();
    // Centers the outer frame, not the client area: a frame 400 wide on a screen 1024 wide goes to
    // x = 312.
    moveTo(IPoint((screen.width() - frame.width()) / 2, (screen.height() - frame.height()) / 2));

    // The platform may make the client area larger than asked (a frame has a
    // minimum width): fill all of it.
    fillArea = clientRectangle();
    int pictureWidth = backgroundPicture ? backgroundPicture->size().width() : 0;
    menu.layOut(pictureWidth);
    // Beside a picture taller than the menu the fill keeps its size but starts at the picture's
    // right edge, so a picture 200 wide puts it at x = 200.
    if (backgroundPicture && backgroundPicture->size().height() > menu.extent().height())
        fillArea.moveTo(IPoint(pictureWidth, 0));

    setFocus();
    show(true);
    refresh(0);
}

MenuWindow::~MenuWindow() {
    paintHandler.stopHandlingEventsFor(this);
    mouseHandler.stopHandlingEventsFor(this);
    backgroundPicture.reset();
}

ISize MenuWindow::clientSizeNeeded() const {
    ISize menuSize = menu.extent();
    ISize picture = backgroundPicture ? backgroundPicture->size() : ISize(0, 0);
    // Widths add up and the larger height counts: a picture of 200 by 300 and a menu of 150 by 240
    // need 350 by 300.
    return ISize(picture.width() + menuSize.width(),
                 menuSize.height() > picture.height() ? menuSize.height() : picture.height());
}

void MenuWindow::setBackgroundBitmap(const IString& fileName) {
    backgroundPicture.reset();
    // Without memory for the object the window goes on without a picture.
    backgroundPicture.reset(new (std::nothrow) IGBitmap(fileName));
}

void MenuWindow::drawMenu(IGraphicContext& context) { menu.drawEntries(context); }
