#include "DiscFolder.h"
#include "MenuSession.h"
#include "MessageBoxes.h"
#include "MouseMessages.h"
#include "Pixels.h"
#include "TopLevelWindows.h"
#include "Wait.h"
#include "WineDrive.h"
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
const char defaultTitle[] = "Lumora - Install Selection";
const COLORREF textColour = RGB(255, 255, 255), enterColour = RGB(0, 0, 255);

std::vector<int> sortedButtons(HWND box) {
    std::vector<int> buttons = messageBoxButtons(box);
    std::sort(buttons.begin(), buttons.end());
    return buttons;
}

// The box's icon, asked again while the box may still be drawing it.
bool showsIcon(HWND box, UINT icon) {
    return waitUntil([&] { return messageBoxIcon(box) == icon; }, 3000, 50);
}

// The path of a folder as Wine's drive Z: shows it: another drive than C:.
std::string onDriveZ(const std::string& path) {
    std::string unix = unixPathOf(path);
    std::replace(unix.begin(), unix.end(), '/', '\\');
    return "Z:" + unix;
}

class LauncherAction : public testing::Test {
protected:
    // Starts the launcher from the disc folder, or from launcherPath when one
    // is given, with the sentinel added as the last entry.
    void start(const std::string& globals, std::vector<std::string> items,
               const std::vector<std::string>& environment = {}, const std::string& launcherPath = "") {
        items.push_back(sentinelItem());
        disc.writeFile("autoplay.ini", menuFile(globals, items));
        std::string launcher = disc.addLauncher();
        menu.reset(new MenuSession(launcherPath.empty() ? launcher : launcherPath, int(items.size()), recordFile,
                                   environment));
        sentinel = int(items.size()) - 1;
    }
    void stop() {
        menu.reset();
        DeleteFileA(recordFile.c_str());
    }
    void addRecorder(const DiscFolder& folder, const std::string& relative) const {
        folder.copyFile(recorderProgram(), relative);
    }
    // The last entry starts the recorder from its own folder, so that a test
    // can see that nothing was started before it.
    std::string sentinelItem() const { return "Action=" + recorderProgram() + "\nParam=sentinel\n"; }
    void expectOnlySentinelStarted() {
        size_t before = menu->records().size();
        ASSERT_TRUE(menu->clickAndSettle(sentinel));
        std::vector<Record> records = menu->records();
        ASSERT_EQ(before + 1, records.size()) << (records.empty() ? "" : records.back().commandLine);
        EXPECT_EQ(recorderProgram() + " sentinel", records.back().commandLine);
    }
    // No box once the window has handled what was posted to it: a move onto
    // the sentinel, posted last, has highlighted it (after the moves before
    // it took the highlight off).
    void expectNoBox() {
        auto sentinelHighlighted = [&] {
            return pixelsOfColour(menu->window(), menu->entryBand(sentinel), enterColour) > 0;
        };
        postMouseMove(menu->window(), 1, 1);
        ASSERT_TRUE(waitUntil([&] { return !sentinelHighlighted(); }, 5000));
        POINT p = menu->entryPoint(sentinel);
        postMouseMove(menu->window(), p.x, p.y);
        ASSERT_TRUE(waitUntil(sentinelHighlighted, 5000));
        EXPECT_TRUE(messageBoxes(menu->process().id()).empty());
    }
    // A box of the menu window, owned by it and titled with its title.
    void expectBox(HWND box, const std::string& text, const std::string& title, std::vector<int> buttons,
                   UINT icon) {
        ASSERT_TRUE(box);
        EXPECT_EQ(text, messageBoxText(box));
        EXPECT_EQ(title, messageBoxTitle(box));
        EXPECT_EQ(buttons, sortedButtons(box));
        EXPECT_TRUE(showsIcon(box, icon)) << text;
        EXPECT_EQ(menu->window(), GetWindow(box, GW_OWNER));
    }
    // The box that follows the answered one.
    HWND nextBox(HWND answered) {
        waitUntil([&] { return !IsWindow(answered); }, 5000);
        return waitForMessageBox(menu->process());
    }

    DiscFolder disc;     // the launcher's folder
    DiscFolder outside;  // the record and the folders off the disc
    std::string recordFile = outside.at("record.txt");
    std::unique_ptr<MenuSession> menu;
    int sentinel = 0;
};

TEST_F(LauncherAction, StartsInTheEntryDirectoryWithTheParameterAndChangesBack) {
    addRecorder(disc, "tools\\rec.exe");
    addRecorder(disc, "home.exe");
    addRecorder(outside, "other\\rec.exe");
    const std::string otherDrive = onDriveZ(outside.at("other"));
    start("", {"Dir=tools\nAction=rec\nParam=two  blanks and \"quotes\"\n", "Action=home\n",
               "Dir=" + otherDrive + "\nAction=rec\n"});

    menu->click(0);
    ASSERT_TRUE(menu->waitForRecords(1));
    menu->click(1);
    ASSERT_TRUE(menu->waitForRecords(2));
    menu->click(2);
    ASSERT_TRUE(menu->waitForRecords(3));
    menu->click(1);
    ASSERT_TRUE(menu->waitForRecords(4));
    std::vector<Record> records = menu->records();
    struct Expected {
        std::string commandLine, directory, program;
    } expected[] = {
        {"rec two  blanks and \"quotes\"", disc.at("tools"), disc.at("tools\\rec.exe")},
        {"home", disc.path(), disc.at("home.exe")},  // back, and no blank after an empty parameter
        {"rec", otherDrive, otherDrive + "\\rec.exe"},
        {"home", disc.path(), disc.at("home.exe")},  // drive and directory restored
    };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(expected[i].commandLine, records[i].commandLine) << i;
        EXPECT_EQ(expected[i].directory, records[i].directory) << i;
        // The module name keeps the ".EXE" that the start appended.
        EXPECT_STRCASEEQ(expected[i].program.c_str(), records[i].program.c_str()) << i;
    }
    EXPECT_TRUE(menu->process().running());
}

TEST_F(LauncherAction, WithoutDirectoryLooksInTheLauncherFolderThenOnPath) {
    addRecorder(disc, "both.exe");
    addRecorder(outside, "bin\\both.exe");
    addRecorder(outside, "bin\\onpath.exe");
    const char* path = getenv("PATH");
    start("", {"Action=both\n", "Action=onpath\n"}, {"PATH=" + outside.at("bin") + ";" + (path ? path : "")});

    menu->click(0);
    ASSERT_TRUE(menu->waitForRecords(1));
    menu->click(1);
    ASSERT_TRUE(menu->waitForRecords(2));
    std::vector<Record> records = menu->records();
    EXPECT_STRCASEEQ(disc.at("both.exe").c_str(), records[0].program.c_str());
    EXPECT_EQ(disc.path(), records[0].directory);
    EXPECT_STRCASEEQ(outside.at("bin\\onpath.exe").c_str(), records[1].program.c_str());
    EXPECT_EQ(disc.path(), records[1].directory);
}

// Only "exit" itself ends the launcher, before the disc check and the
// directory; other spellings are programs, here a recorder named exit.exe.
TEST_F(LauncherAction, ExitEndsTheLauncherOtherSpellingsAreStarted) {
    addRecorder(disc, "exit.exe");
    struct Case {
        const char* action;
        bool ends;
    } cases[] = {{"exit", true}, {"Exit", false}, {"EXIT", false}};
    for (const Case& c : cases) {
        std::string action = std::string("Action=") + c.action + "\n";
        start("ThisDisk=CD1\n", {action + (c.ends ? "Disk=CD9\nDir=missing\n" : "")});
        menu->click(0);
        if (c.ends) {
            ASSERT_TRUE(menu->process().waitForExit(5000)) << c.action;
            EXPECT_EQ(0u, menu->process().exitCode());
            Sleep(500);
            EXPECT_TRUE(menu->records().empty()) << c.action;
        } else {
            ASSERT_TRUE(menu->waitForRecords(1)) << c.action;
            EXPECT_EQ(c.action, menu->records()[0].commandLine);
            EXPECT_STRCASEEQ(disc.at("exit.exe").c_str(), menu->records()[0].program.c_str());
            EXPECT_TRUE(menu->process().running()) << c.action;
        }
        stop();
    }
}

TEST_F(LauncherAction, OnlyExitFlagOneEndsTheLauncherAfterTheStart) {
    addRecorder(disc, "rec.exe");
    start("", {"Action=rec\nParam=a\nExit=01\n", "Action=rec\nParam=b\nExit=yes\n", "Action=rec\nParam=c\nExit=1 \n",
               "Action=rec\nParam=d\nExit=1\n"});
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(menu->clickAndSettle(i)) << i;
        EXPECT_TRUE(menu->process().running()) << i;
    }
    menu->click(3);
    ASSERT_TRUE(menu->process().waitForExit(5000));
    EXPECT_EQ(0u, menu->process().exitCode());
    ASSERT_TRUE(menu->waitForRecords(4));
    EXPECT_EQ("rec d", menu->records()[3].commandLine);
}

TEST_F(LauncherAction, ExitFlagOneEndsTheLauncherAlsoWhenTheProgramIsMissing) {
    start("", {"Action=nosuch\nExit=1\n"});
    menu->click(0);
    ASSERT_TRUE(menu->process().waitForExit(5000)) << "a box: " << messageBoxes(menu->process().id()).size();
    EXPECT_EQ(0u, menu->process().exitCode());
}

// The box joins text, directory and program without separators; nothing is
// started, not even with the exit flag, and the launcher stays.
TEST_F(LauncherAction, DirectoryThatCannotBeEnteredGivesTheWarningAndStartsNothing) {
    addRecorder(disc, "run.exe");
    struct Case {
        const char* globals;
        const char* text;
    } cases[] = {
        {"", "Cound not Change Directory/Execute: toolsrun.exe"},
        {"Title1=Disc\nErrorMsg2=Kein Ordner: \n", "Kein Ordner: toolsrun.exe"},
    };
    for (const Case& c : cases) {
        start(c.globals, {"Dir=tools\nAction=run.exe\nExit=1\n"});
        menu->click(0);
        HWND box = waitForMessageBox(menu->process());
        const char* title = *c.globals ? "Disc - Install Selection" : defaultTitle;
        ASSERT_NO_FATAL_FAILURE(expectBox(box, c.text, title, {IDOK}, MB_ICONWARNING));
        pressButton(box, IDOK);
        expectOnlySentinelStarted();
        EXPECT_TRUE(menu->process().running());
        stop();
    }
}

// A quick double click arrives as down, up, double click, up.
TEST_F(LauncherAction, DoubleClickStartsTwice) {
    addRecorder(disc, "rec.exe");
    start("", {"Action=rec\n"});
    POINT p = menu->entryPoint(0);
    postMouseMove(menu->window(), p.x, p.y);
    postButtonDown(menu->window(), MouseButton::left, p.x, p.y);
    postButtonUp(menu->window(), MouseButton::left, p.x, p.y);
    postDoubleClick(menu->window(), MouseButton::left, p.x, p.y);
    postButtonUp(menu->window(), MouseButton::left, p.x, p.y);
    ASSERT_TRUE(menu->waitForRecords(2));
    Sleep(300);
    EXPECT_EQ(2u, menu->records().size());
}

// The release acts on the entry highlighted last, wherever the button went down.
TEST_F(LauncherAction, ReleaseRunsTheEntryThePointerWasMovedTo) {
    addRecorder(disc, "rec.exe");
    start("", {"Action=rec\nParam=first\n", "Action=rec\nParam=second\n"});
    POINT first = menu->entryPoint(0), second = menu->entryPoint(1);
    postMouseMove(menu->window(), first.x, first.y);
    postButtonDown(menu->window(), MouseButton::left, first.x, first.y);
    postMouseMove(menu->window(), second.x, second.y, MK_LBUTTON);
    postButtonUp(menu->window(), MouseButton::left, second.x, second.y);
    ASSERT_TRUE(menu->waitForRecords(1));
    Sleep(300);
    ASSERT_EQ(1u, menu->records().size());
    EXPECT_EQ("rec second", menu->records()[0].commandLine);
}

// An empty program ends the action before its disc and its directory.
TEST_F(LauncherAction, EntryWithoutProgramDoesNothing) {
    start("ThisDisk=CD1\n", {"Dir=missing\nDisk=CD9\nExit=1\n"});
    menu->click(0);
    expectNoBox();
    expectOnlySentinelStarted();
    EXPECT_TRUE(menu->process().running());
}

// While a box is open the window is disabled: the real pointer highlights
// nothing, but the window still repaints (every entry in the text colour).
TEST_F(LauncherAction, WhileABoxIsOpenTheWindowRepaintsButGetsNoPointerInput) {
    start("", {"Dir=missing\nAction=rec\n"});
    const HWND window = menu->window();
    auto colourIn = [&](int entry, COLORREF colour) { return pixelsOfColour(window, menu->entryBand(entry), colour); };
    auto pointerTo = [&](int entry, int dx) {
        POINT p = menu->entryPoint(entry);
        p.x += dx;
        ClientToScreen(window, &p);
        SetCursorPos(p.x, p.y);
    };
    menu->click(0);
    HWND box = waitForMessageBox(menu->process());
    ASSERT_TRUE(box);
    SetWindowPos(box, nullptr, GetSystemMetrics(SM_CXSCREEN) - 20, GetSystemMetrics(SM_CYSCREEN) - 20, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_EQ(window, GetWindow(box, GW_OWNER));
    EXPECT_FALSE(IsWindowEnabled(window));
    ASSERT_TRUE(waitUntil([&] { return colourIn(0, enterColour) > 0; }, 2000)) << "released entry not in enter colour";

    pointerTo(sentinel, 0);
    pointerTo(sentinel, 2);
    Sleep(500);
    EXPECT_EQ(0, colourIn(sentinel, enterColour));
    EXPECT_GT(colourIn(0, enterColour), 0);

    InvalidateRect(window, nullptr, TRUE);
    EXPECT_TRUE(waitUntil([&] { return colourIn(0, enterColour) == 0 && colourIn(0, textColour) > 0; }, 2000));

    pressButton(box, IDOK);
    ASSERT_TRUE(waitUntil([&] { return IsWindowEnabled(window) != FALSE; }, 2000));
    pointerTo(sentinel, 4);
    pointerTo(sentinel, 6);
    EXPECT_TRUE(waitUntil([&] { return colourIn(sentinel, enterColour) > 0; }, 2000))
        << "the real pointer does not reach the window at all";
    parkPointer();
}

// The launcher runs from drive D:, whose disc is changed under it.
class LauncherOnDrive : public LauncherAction {
protected:
    void SetUp() override {
        addRecorder(disc, "rec.exe");
        addRecorder(secondDisc, "rec.exe");
        secondDisc.writeFile("autoplay.ini", "ThisDisk=CD2\r\n");
        unlabelledDisc.writeFile("autoplay.ini", "Title1=No label\r\n");
        emptyLabelDisc.writeFile("autoplay.ini", "ThisDisk=\r\nThisDisk=CD2\r\n");
        drive.reset(new WineDrive('D', disc.path()));
    }
    void TearDown() override { menu.reset(); }
    void startOnDrive(const std::string& globals, const std::vector<std::string>& items) {
        start("ThisDisk=CD1\n" + globals, items, {}, drive->root() + "cdlauncher.exe");
    }

    DiscFolder secondDisc, unlabelledDisc, emptyLabelDisc, discWithoutFile;
    std::unique_ptr<WineDrive> drive;
};

TEST_F(LauncherOnDrive, WrongDiscPromptsUntilTheRightOneIsIn) {
    startOnDrive("", {"Action=rec\nParam=two\nDisk=CD2\n"});
    menu->click(0);
    HWND box = waitForMessageBox(menu->process());
    ASSERT_NO_FATAL_FAILURE(
        expectBox(box, "Please insert CDCD2", defaultTitle, {IDCANCEL, IDRETRY}, MB_ICONINFORMATION));

    pressButton(box, IDRETRY);
    box = nextBox(box);
    ASSERT_TRUE(box) << "no second prompt while the wrong disc is still in";
    EXPECT_EQ("Please insert CDCD2", messageBoxText(box));
    EXPECT_TRUE(menu->records().empty());

    drive->pointTo(secondDisc.path());
    pressButton(box, IDRETRY);
    ASSERT_TRUE(menu->waitForRecords(1));
    Record started = menu->records()[0];
    EXPECT_EQ("rec two", started.commandLine);
    EXPECT_EQ("D:\\", started.directory);
    EXPECT_STRCASEEQ("D:\\rec.exe", started.program.c_str());
    expectNoBox();
}

TEST_F(LauncherOnDrive, CancelAtEitherPromptStartsNothing) {
    startOnDrive("", {"Action=rec\nDisk=CD2\n"});
    const DiscFolder* inDrive[] = {&disc, &discWithoutFile};  // wrong label; no autoplay.ini
    for (const DiscFolder* folder : inDrive) {
        drive->pointTo(folder->path());
        menu->click(0);
        HWND box = waitForMessageBox(menu->process());
        ASSERT_TRUE(box) << folder->path();
        pressButton(box, IDCANCEL);
        waitUntil([&] { return !IsWindow(box); }, 5000);
        expectNoBox();
        expectOnlySentinelStarted();
    }
}

TEST_F(LauncherOnDrive, DiscWithoutLabelDropsTheActionSilently) {
    startOnDrive("", {"Action=rec\nDisk=CD2\n"});
    const DiscFolder* inDrive[] = {&unlabelledDisc, &emptyLabelDisc};
    for (const DiscFolder* folder : inDrive) {
        drive->pointTo(folder->path());
        menu->click(0);
        expectNoBox();
        expectOnlySentinelStarted();
    }
}

// Retry opens the file again; any other answer only asks again.
TEST_F(LauncherOnDrive, DiscWithoutAutoplayIniAsksWithRetryAndCancel) {
    startOnDrive("", {"Action=rec\nDisk=CD2\n"});
    drive->pointTo(discWithoutFile.path());
    menu->click(0);
    HWND box = waitForMessageBox(menu->process());
    ASSERT_NO_FATAL_FAILURE(
        expectBox(box, "Cannot open file: autoplay.ini", defaultTitle, {IDCANCEL, IDRETRY}, MB_ICONERROR));

    drive->pointTo(secondDisc.path());
    pressButton(box, IDOK);
    box = nextBox(box);
    ASSERT_TRUE(box);
    EXPECT_EQ("Cannot open file: autoplay.ini", messageBoxText(box));
    pressButton(box, IDRETRY);
    EXPECT_TRUE(menu->waitForRecords(1));
}

// Closing the window destroys the open prompt with it: the box then has no
// answer, and the launcher ends rather than ask again without end.
TEST_F(LauncherOnDrive, ClosingTheWindowDuringThePromptEndsTheLauncher) {
    startOnDrive("", {"Action=rec\nDisk=CD2\n"});
    drive->pointTo(discWithoutFile.path());
    menu->click(0);
    ASSERT_TRUE(waitForMessageBox(menu->process()));
    PostMessageA(menu->window(), WM_CLOSE, 0, 0);
    EXPECT_TRUE(menu->process().waitForExit(5000));
    EXPECT_TRUE(menu->records().empty());
}

TEST_F(LauncherOnDrive, LabelsCompareCaseSensitively) {
    startOnDrive("", {"Action=rec\nParam=same\nDisk=CD1\n", "Action=rec\nParam=lower\nDisk=cd1\n"});
    menu->click(0);
    ASSERT_TRUE(menu->waitForRecords(1));
    EXPECT_EQ("rec same", menu->records()[0].commandLine);
    expectNoBox();

    menu->click(1);
    HWND box = waitForMessageBox(menu->process());
    ASSERT_TRUE(box);
    EXPECT_EQ("Please insert CDcd1", messageBoxText(box));
    pressButton(box, IDCANCEL);
    expectOnlySentinelStarted();
}

TEST_F(LauncherOnDrive, ErrorMsgTextsAppearInThePrompts) {
    startOnDrive("ErrorMsg1=Bitte Disc einlegen: \nErrorMsg3=Nicht lesbar: \n", {"Action=rec\nDisk=CD2\n"});
    struct Case {
        const DiscFolder* inDrive;
        const char* text;
    } cases[] = {{&disc, "Bitte Disc einlegen: CD2"}, {&discWithoutFile, "Nicht lesbar: autoplay.ini"}};
    for (const Case& c : cases) {
        drive->pointTo(c.inDrive->path());
        menu->click(0);
        HWND box = waitForMessageBox(menu->process());
        ASSERT_TRUE(box) << c.text;
        EXPECT_EQ(c.text, messageBoxText(box));
        pressButton(box, IDCANCEL);
        waitUntil([&] { return !IsWindow(box); }, 5000);
    }
}
}  // namespace
