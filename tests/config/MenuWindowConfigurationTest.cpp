/*
 * Builds real MenuWindow objects from autoplay.ini files and checks the title, colours, font,
 * margins, picture and entries that result. The fixture makes a folder, enters it and selects the
 * language Fr_FR through LC_ALL. Each test writes its files first and constructs the window
 * afterwards, because the construction reads them and throws when a picture is missing.
 */
#include "BitmapFile.h"
#include "CurrentDirectory.h"
#include "DiscFolder.h"
#include "IException.h"
#include "IGBitmap.h"
#include "MenuEntry.h"
#include "MenuWindow.h"

#include <gtest/gtest.h>

#include <stdlib.h>
#include <windows.h>

#include <string>

namespace {

// One colour for every picture: the tests look at their sizes only.
const COLORREF pictureColour = RGB(0, 0, 0x80);

// Real windows in a folder of fixtures, with the language folder Fr_FR.
class MenuWindowConfiguration : public testing::Test {
protected:
    void SetUp() override { _putenv("LC_ALL=Fr_FR"); }
    // An empty value makes _putenv remove the variable, so the language does not reach tests
    // outside this fixture.
    void TearDown() override { _putenv("LC_ALL="); }
    // The order of these two members matters: current is initialised from folder's path, and is
    // destroyed before folder because members go in reverse order.
    DiscFolder folder;
    CurrentDirectory current{folder.path()};
};

// The colour that erasing the window's background leaves.
COLORREF erasedColor(MenuWindow& window) {
    HDC screen = GetDC(nullptr);
    HDC memory = CreateCompatibleDC(screen);
    // Compatible with the screen, not with the memory context: a new memory context holds a
    // monochrome bitmap, and a bitmap made to match it could not show the colour.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, 4, 4);
    HGDIOBJ old = SelectObject(memory, bitmap);
    SendMessageA(static_cast<HWND>(window.handle()), WM_ERASEBKGND, reinterpret_cast<WPARAM>(memory), 0);
    COLORREF color = GetPixel(memory, 1, 1);
    // The bitmap has to be out of the context before it can be deleted.
    SelectObject(memory, old);
    DeleteObject(bitmap);
    DeleteDC(memory);
    ReleaseDC(nullptr, screen);
    return color;
}

// Both folders hold a file, and the one in Fr_FR must win: neither the title "program folder" nor
// the count of 1 may show. Its lines end in \r\n, so the exact comparisons also prove that no \r
// is left in a value.
TEST_F(MenuWindowConfiguration, TheLanguageFoldersFileConfiguresWindowAndMenu) {
    folder.writeFile("autoplay.ini", "Title1=program folder\nNofItems=1\n");
    folder.writeFile("Fr_FR/autoplay.ini",
                 "Title1=Produit\r\nTitle2=Menu\r\n"
                 "ErrorMsg1=Inserez \r\nErrorMsg2=Dossier: \r\nErrorMsg3=Fichier: \r\n"
                 "ColorBack=102030\r\nColorText=ff8000\r\nColorEnter=00ff00\r\nColorClick=0000ff\r\n"
                 "FontFace=Arial\r\nFontSize=12\r\nFontBold=0\r\n"
                 "LineSpacing=4\r\nMarginLeft=1\r\nMarginRight=2\r\nMarginTop=-5\r\nMarginBottom=6\r\n"
                 "NofItems=2\r\n[ITEM1]\r\nLabel=Installer\r\nAction=setup.exe\r\nExit=1\r\n"
                 "[ITEM2]\r\nLabel=Quitter\r\nAction=exit\r\nDir=x\r\nParam=-p\r\nDisk=CD1\r\n");
    MenuWindow window(90);

    EXPECT_STREQ("Produit - Menu", window.text());
    EXPECT_TRUE(IsWindowVisible(static_cast<HWND>(window.handle())));
    // The space at the end of the value must survive.
    EXPECT_STREQ("Inserez ", window.messageTexts[0]);
    EXPECT_STREQ("Dossier: ", window.messageTexts[1]);
    EXPECT_STREQ("Fichier: ", window.messageTexts[2]);
    // Colours are written as red, green and blue in hexadecimal, so 102030 is 0x10, 0x20, 0x30.
    // The stored colour and the one really painted are checked separately.
    EXPECT_EQ(IColor(0x10, 0x20, 0x30), window.fillColor());
    EXPECT_EQ(RGB(0x10, 0x20, 0x30), erasedColor(window));

    const MenuList& menu = window.menu;
    EXPECT_EQ(IColor(255, 128, 0), menu.textColorValue());
    EXPECT_EQ(IColor(0, 255, 0), menu.enterColorValue());
    EXPECT_EQ(IColor(0, 0, 255), menu.clickColorValue());
    EXPECT_STREQ("Arial", menu.menuFont().name());
    EXPECT_EQ(12u, menu.menuFont().pointSize());
    // FontBold=0 must give the normal weight, 400; bold would be 700.
    EXPECT_EQ(400, menu.menuFont().weight());
    EXPECT_EQ(4, menu.lineSpacingValue());
    EXPECT_EQ(1, menu.leftMarginValue());
    EXPECT_EQ(2, menu.rightMarginValue());
    EXPECT_EQ(-5, menu.topMarginValue());
    EXPECT_EQ(6, menu.bottomMarginValue());

    // An assertion, because the lines below use both entries and must not run with fewer.
    ASSERT_EQ(2, window.menu.entryCount());
    // Sections count from 1 and entries from 0: [ITEM1] fills entry 0.
    MenuEntry* first = window.menu.entry(0);
    MenuEntry* second = window.menu.entry(1);
    EXPECT_STREQ("Installer", first->label);
    EXPECT_STREQ("setup.exe", first->action);
    EXPECT_STREQ("1", first->exitFlag);
    EXPECT_STREQ("Quitter", second->label);
    EXPECT_STREQ("exit", second->action);
    EXPECT_STREQ("x", second->dir);
    EXPECT_STREQ("-p", second->param);
    EXPECT_STREQ("CD1", second->disk);
}

TEST_F(MenuWindowConfiguration, TitleTexts) {
    // A missing Title1 or Title2 falls back to "Lumora" or "Install Selection", and a repeated one
    // takes its last value. An empty Title2 drops the separator as well, while an empty Title1
    // empties the whole title, even with Title2=View.
    const struct {
        const char* file;
        const char* title;
    } cases[] = {
        {"NofItems=0\n", "Lumora - Install Selection"},
        {"Title1=One\nTitle1=Two\n", "Two - Install Selection"},
        {"Title2=\n", "Lumora"},
        {"Title1=\nTitle2=View\n", ""},
    };
    for (const auto& c : cases) {
        folder.writeFile("autoplay.ini", c.file);
        MenuWindow window(90);
        EXPECT_STREQ(c.title, window.text()) << c.file;
    }
}

// The sizes tell which file was loaded: 30 by 400 from the program folder while it has the only
// picture, then 20 by 300 once Fr_FR has one of the same name.
TEST_F(MenuWindowConfiguration, PictureFromTheLanguageFolderElseTheProgramFolder) {
    folder.writeFile("autoplay.ini", "Background=pic.bmp\n");
    folder.writeFile("pic.bmp", bitmapBytes(30, 400, pictureColour));
    {
        MenuWindow window(90);
        ASSERT_NE(nullptr, window.backgroundBitmap());
        EXPECT_EQ(ISize(30, 400), window.backgroundBitmap()->size());
    }
    folder.writeFile("Fr_FR/pic.bmp", bitmapBytes(20, 300, pictureColour));
    {
        MenuWindow window(90);
        ASSERT_NE(nullptr, window.backgroundBitmap());
        EXPECT_EQ(ISize(20, 300), window.backgroundBitmap()->size());
    }
}

TEST_F(MenuWindowConfiguration, SecondPictureReplacesTheFirst) {
    folder.writeFile("autoplay.ini", "Background=a.bmp\nBackground=b.bmp\n");
    folder.writeFile("a.bmp", bitmapBytes(30, 400, pictureColour));
    folder.writeFile("b.bmp", bitmapBytes(10, 100, pictureColour));
    MenuWindow window(90);
    ASSERT_NE(nullptr, window.backgroundBitmap());
    EXPECT_EQ(ISize(10, 100), window.backgroundBitmap()->size());
}

TEST_F(MenuWindowConfiguration, MissingPictureFailsTheConstruction) {
    // The three cases are a file that does not exist, an empty name, and a missing second picture
    // after a good first one. a.bmp is written so that only the second name can fail in the last
    // case.
    for (const char* file : {"Background=pic.bmp\n", "Background=\n", "Background=a.bmp\nBackground=pic.bmp\n"}) {
        folder.writeFile("autoplay.ini", file);
        folder.writeFile("a.bmp", bitmapBytes(30, 400, pictureColour));
        EXPECT_THROW(MenuWindow window(90), IException) << file;
    }
}

TEST_F(MenuWindowConfiguration, OverlongPictureAndFaceNamesAreIgnored) {
    // The picture exists under this name, so a null background shows that the name was ignored.
    // Had it been accepted and not found, the construction would throw as in the test above.
    const std::string picture = std::string(19, 'p') + ".bmp";  // 23 characters
    folder.writeFile(picture, bitmapBytes(30, 400, pictureColour));
    // Windows font names have room for 31 characters and a null, so 32 is the shortest that does
    // not fit; the face stays "Helv".
    folder.writeFile("autoplay.ini", "Background=" + picture + "\nFontFace=" + std::string(32, 'f') + "\n");
    MenuWindow window(90);
    EXPECT_EQ(nullptr, window.backgroundBitmap());
    EXPECT_STREQ("Helv", window.menu.menuFont().name());
}

TEST_F(MenuWindowConfiguration, EntryCountsWithoutEntries) {
    for (const char* count : {"2000000000", "-3", "0"}) {
        // [ITEM1] has no entry to fill for any of these counts. [ITEM] has no number, and the
        // title expected below shows that a Title1 under it still counts as a global setting.
        folder.writeFile("autoplay.ini", std::string("NofItems=") + count + "\n[ITEM1]\nLabel=a\n[ITEM]\nTitle1=global\n");
        MenuWindow window(90);
        EXPECT_EQ(0, window.menu.entryCount()) << count;
        EXPECT_STREQ("global - Install Selection", window.text()) << count;
    }
}

TEST_F(MenuWindowConfiguration, BinaryFileBuildsAWindow) {
    std::string bytes;
    // The product wraps in unsigned arithmetic and its top byte is kept: 0, 0x9e, 0x3c and so on.
    // The bytes look random but are the same in every run, so a failure can be repeated.
    for (int i = 0; i < 20000; ++i) bytes += char((i * 2654435761u) >> 24);
    folder.writeFile("autoplay.ini", "NofItems=2\n[ITEM1]\n" + bytes + "\nLabel=after\n");
    MenuWindow window(90);
    // The count is set before the bytes begin, so it must hold whatever they do to the entry's
    // fields.
    EXPECT_EQ(2, window.menu.entryCount());
}

}  // namespace
