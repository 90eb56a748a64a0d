#include "BitmapFile.h"
#include "ChildProcess.h"
#include "DiscFolder.h"
#include "MessageBoxes.h"
#include "TopLevelWindows.h"

#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// One colour for every picture: the tests look at their sizes only.
const COLORREF pictureColour = RGB(0, 0, 0x80);
// How long the launcher may take to show a window or to end, in ms.
const DWORD patience = 10000;

// LANG=Fr_FR, and none of the test's other locale variables (LC_*).
std::vector<std::string> frenchLocale() {
    std::vector<std::string> changes;
    char* strings = GetEnvironmentStringsA();
    for (const char* entry = strings; *entry; entry += std::strlen(entry) + 1) {
        std::string variable = entry;
        if (variable.compare(0, 3, "LC_") == 0) changes.push_back(variable.substr(0, variable.find('=') + 1));
    }
    FreeEnvironmentStringsA(strings);
    changes.push_back("LANG=Fr_FR");
    return changes;
}

// A copy of the built launcher in the folder, started there by its bare name
// in the French locale.
ChildProcess startLauncher(const DiscFolder& folder) {
    ChildProcess::Options options;
    options.commandLine = "cdlauncher.exe";
    options.folder = folder.path();
    options.environment = frenchLocale();
    return ChildProcess(folder.addLauncher(), options);
}

// The exit status once the launcher has ended; STILL_ACTIVE when it still runs
// after the patience.
DWORD exitStatus(ChildProcess& launcher) {
    launcher.waitForExit(patience);
    return launcher.exitCode();
}

int clientHeight(HWND window) {
    RECT client;
    GetClientRect(window, &client);
    return client.bottom - client.top;
}

void expectOnlyTheBoxShown(const ChildProcess& launcher, HWND box) {
    for (HWND window : topLevelWindows(launcher.id())) {
        if (window != box) {
            EXPECT_FALSE(IsWindowVisible(window)) << "shown: " << windowText(window);
        }
    }
}

// Closes the menu window and waits for the launcher to end.
void closeLauncher(ChildProcess& launcher, HWND window) {
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_NE(DWORD(STILL_ACTIVE), exitStatus(launcher));
}

TEST(Launcher, WithoutAutoplayIniShowsTheBoxAndEndsWithMinusOne) {
    for (bool emptyLanguageFolder : {false, true}) {
        DiscFolder folder;
        if (emptyLanguageFolder) folder.writeFile("Fr_FR/pic.bmp", bitmapBytes(2, 2, pictureColour));
        ChildProcess launcher = startLauncher(folder);
        HWND box = waitForMessageBox(launcher, patience);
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
        EXPECT_EQ(DWORD(-1), exitStatus(launcher));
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
        ChildProcess launcher = startLauncher(folder);
        HWND window = waitForMainWindow(launcher, patience);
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
    ChildProcess launcher = startLauncher(folder);
    HWND box = waitForMessageBox(launcher, patience);
    ASSERT_NE(nullptr, box);
    EXPECT_EQ("", windowText(box));
    EXPECT_EQ("Cannot load picture: .\\pic.bmp", messageBoxText(box));
    expectOnlyTheBoxShown(launcher, box);
    pressButton(box, IDOK);
    EXPECT_NE(DWORD(STILL_ACTIVE), exitStatus(launcher));

    std::string report = launcher.output();
    EXPECT_EQ(0u, report.find("Expection: Cannot load picture: .\\pic.bmp\r\n")) << report;
    for (const char* line : {"\r\nFile: ", "\r\nFunction: ", "\r\nLine: "})
        EXPECT_NE(std::string::npos, report.find(line)) << line << " in " << report;
}

}  // namespace
