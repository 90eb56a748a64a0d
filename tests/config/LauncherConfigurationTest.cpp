#include "BitmapFile.h"
#include "DiscFolder.h"
#include "LauncherProcess.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// One colour for every picture: the tests look at their sizes only.
const COLORREF pictureColour = RGB(0, 0, 0x80);
const std::map<std::string, std::string> french = {{"LANG", "Fr_FR"}};

int clientHeight(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client.bottom - client.top;
}

void expectOnlyTheBoxShown(const LauncherProcess& launcher, HWND box) {
    for (HWND window : launcher.windows()) {
        if (window != box) {
            EXPECT_FALSE(IsWindowVisible(window)) << "shown: " << windowText(window);
        }
    }
}

// Closes the menu window and waits for the launcher to end.
void closeLauncher(LauncherProcess& launcher, HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_NE(DWORD(STILL_ACTIVE), launcher.waitForExit());
}

TEST(Launcher, WithoutAutoplayIniShowsTheBoxAndEndsWithMinusOne) {
    for (bool emptyLanguageFolder : {false, true}) {
        DiscFolder folder;
        if (emptyLanguageFolder) folder.writeFile("Fr_FR/pic.bmp", bitmapBytes(2, 2, pictureColour));
        LauncherProcess launcher(folder.path(), french);
        HWND box = launcher.waitForWindow("#32770");
        ASSERT_NE(nullptr, box);
        EXPECT_EQ("Lumora - Install Selection", windowText(box));
        EXPECT_EQ("Cannot open file: autoplay.ini", messageBoxText(box));
        EXPECT_NE(nullptr, GetDlgItem(box, IDOK));
        EXPECT_EQ(nullptr, GetDlgItem(box, IDCANCEL));
        HWND owner = GetWindow(box, GW_OWNER);
        ASSERT_NE(nullptr, owner) << "the box belongs to the menu window";
        EXPECT_EQ("Lumora - Install Selection", windowText(owner));
        expectOnlyTheBoxShown(launcher, box);
        pressButton(box, IDOK);
        EXPECT_EQ(DWORD(-1), launcher.waitForExit());
    }
}

// The file, and the picture that it names, come from the language folder when it has them.
TEST(Launcher, LanguageFolderFirstThenProgramFolder) {
    const std::string small = bitmapBytes(20, 300, pictureColour), large = bitmapBytes(30, 400, pictureColour);
    const struct {
        const char* what;
        std::map<std::string, std::string> files;
        const char* title;
        int clientHeight;
    } cases[] = {
        {"both files, both pictures",
         {{"autoplay.ini", "Title1=Program\n"}, {"Fr_FR/autoplay.ini", "Title1=French\nBackground=pic.bmp\n"},
          {"Fr_FR/pic.bmp", small}, {"pic.bmp", large}},
         "French - Install Selection", 300},
        {"the program folder's file, both pictures",
         {{"autoplay.ini", "Title1=Program\nBackground=pic.bmp\n"}, {"Fr_FR/pic.bmp", small}, {"pic.bmp", large}},
         "Program - Install Selection", 300},
        {"the program folder's file and picture",
         {{"autoplay.ini", "Title1=Program\nBackground=pic.bmp\n"}, {"Fr_FR/other.bmp", small}, {"pic.bmp", large}},
         "Program - Install Selection", 400},
    };
    for (const auto& c : cases) {
        DiscFolder folder;
        for (const auto& file : c.files) folder.writeFile(file.first, file.second);
        LauncherProcess launcher(folder.path(), french);
        HWND window = launcher.waitForWindow(nullptr);
        ASSERT_NE(nullptr, window) << c.what;
        EXPECT_EQ(c.title, windowText(window)) << c.what;
        EXPECT_EQ(c.clientHeight, clientHeight(window)) << c.what;
        closeLauncher(launcher, window);
    }
}

TEST(Launcher, PictureInNeitherFolderEndsInTheExceptionReport) {
    DiscFolder folder;
    folder.writeFile("autoplay.ini", "Background=pic.bmp\n");
    folder.writeFile("Fr_FR/autoplay.ini", "Background=pic.bmp\n");
    LauncherProcess launcher(folder.path(), french);
    HWND box = launcher.waitForWindow("#32770");
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("", windowText(box));
    EXPECT_EQ("Cannot load picture: .\\pic.bmp", messageBoxText(box));
    expectOnlyTheBoxShown(launcher, box);
    pressButton(box, IDOK);
    EXPECT_NE(DWORD(STILL_ACTIVE), launcher.waitForExit());

    std::string report = launcher.output();
    EXPECT_EQ(0u, report.find("Expection: Cannot load picture: .\\pic.bmp\n")) << report;
    for (const char* line : {"\nFile: ", "\nFunction: ", "\nLine: "})
        EXPECT_NE(std::string::npos, report.find(line)) << line << " in " << report;
}

}  // namespace
