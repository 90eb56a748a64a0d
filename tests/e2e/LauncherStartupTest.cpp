#include "BmpFile.h"
#include "ChildProcess.h"
#include "DiscFolder.h"
#include "MessageBoxes.h"
#include "NamedMutex.h"
#include "Pixels.h"
#include "TopLevelWindows.h"
#include "Wait.h"
#include "WineDrive.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

const char instanceMutex[] = "AutoPlayInstance";

// A disc in drive D: with launchers in several folders. Each folder's
// autoplay.ini names the folder in the title bar, which shows the folder the
// launcher made current.
class LauncherStartup : public testing::Test {
protected:
    LauncherStartup() : drive('D', disc.path()) {}

    void SetUp() override {
        parkPointer();
        ASSERT_TRUE(waitUntil([] { return !namedMutexExists(instanceMutex); }, 5000))
            << "a launcher from the autoplay folder still runs";
    }

    void addLauncher(const std::string& folder, const std::string& autoplay = "") {
        disc.addLauncher(folder + "\\cdlauncher.exe");
        disc.writeFile(folder + "\\autoplay.ini", autoplay.empty() ? "Title1=" + folder + "\r\n" : autoplay);
    }

    // Started as commandLine from folder; the program is always the copy in programFolder.
    std::unique_ptr<ChildProcess> start(const std::string& programFolder, const std::string& commandLine = "",
                                        const std::string& folder = "") {
        ChildProcess::Options options;
        options.commandLine = commandLine.empty() ? "D:\\" + programFolder + "\\cdlauncher.exe" : commandLine;
        options.folder = folder;
        return std::unique_ptr<ChildProcess>(
            new ChildProcess("D:\\" + programFolder + "\\cdlauncher.exe", options));
    }

    static std::string titleFor(const std::string& folder) { return folder + " - Install Selection"; }

    DiscFolder disc;
    WineDrive drive;
};

// Waits for a launcher to end while watching that it never shows a window.
::testing::AssertionResult endsWithoutWindow(ChildProcess& launcher) {
    bool sawWindow = false;
    bool ended = waitUntil([&] {
        sawWindow = sawWindow || visibleMainWindow(launcher.id()) || !messageBoxes(launcher.id()).empty();
        return !launcher.running();
    }, 5000, 2);
    if (!ended) return ::testing::AssertionFailure() << "it still runs";
    if (sawWindow) return ::testing::AssertionFailure() << "it showed a window before it ended";
    return ::testing::AssertionSuccess();
}

TEST_F(LauncherStartup, OnlyOneLauncherRunsFromTheAutoplayFolder) {
    const struct {
        const char* first;
        const char* second;
        bool firstHoldsMutex;
        bool secondEnds;
    } cases[] = {
        {"autoplay", "autoplay", true, true},
        {"autoplay", "AUTOPLAY\\DEMO", true, true},
        {"autoplay", "other", true, false},
        {"other", "other", false, false},
        {"other", "autoplay", false, false},
    };
    for (const char* folder : {"autoplay", "AUTOPLAY\\DEMO", "other"}) addLauncher(folder);

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("first from ") + c.first + ", second from " + c.second);
        ASSERT_TRUE(waitUntil([] { return !namedMutexExists(instanceMutex); }, 5000));
        std::unique_ptr<ChildProcess> first = start(c.first);
        HWND firstWindow = waitForMainWindow(*first);
        ASSERT_TRUE(firstWindow);
        EXPECT_EQ(namedMutexExists(instanceMutex), c.firstHoldsMutex);

        std::unique_ptr<ChildProcess> second = start(c.second);
        if (c.secondEnds) {
            EXPECT_TRUE(endsWithoutWindow(*second));
        } else {
            HWND secondWindow = waitForMainWindow(*second);
            EXPECT_TRUE(secondWindow);
            EXPECT_EQ(windowText(secondWindow), titleFor(c.second));
        }
        EXPECT_TRUE(first->running());
        EXPECT_TRUE(IsWindowVisible(firstWindow));
    }
}

TEST_F(LauncherStartup, ClosingTheLauncherReleasesTheAutoplayFolder) {
    addLauncher("autoplay");
    std::unique_ptr<ChildProcess> first = start("autoplay");
    HWND window = waitForMainWindow(*first);
    ASSERT_TRUE(window);
    ASSERT_TRUE(namedMutexExists(instanceMutex));

    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(first->waitForExit(5000)) << "closing the window does not end the launcher";
    // main returns 0; anything else (a stack guard that changed under a guarded
    // frame gives 0xC0000409) means it did not get there cleanly.
    EXPECT_EQ(first->exitCode(), 0u);
    EXPECT_FALSE(namedMutexExists(instanceMutex));

    std::unique_ptr<ChildProcess> next = start("autoplay");
    EXPECT_TRUE(waitForMainWindow(*next)) << "the next launcher from the autoplay folder shows no window";
}

// The folder the launcher makes current shows in its title (read from the
// autoplay.ini there) and in whether it guards the autoplay folder.
TEST_F(LauncherStartup, MakesItsProgramFolderCurrent) {
    const struct {
        const char* program;      // the folder the program lies in, below D:\.
        const char* commandLine;  // as the launcher sees argv[0]
        const char* startFolder;  // the current directory it starts with
        const char* madeCurrent;  // the folder below D:\ it makes current
        bool guarded;
    } cases[] = {
        {"autoplay", "D:\\autoplay\\cdlauncher.exe", "D:\\other", "autoplay", true},
        {"other", "D:\\other\\cdlauncher.exe", "D:\\autoplay", "other", false},
        {"autoplay", "autoplay\\cdlauncher.exe", "D:\\", "autoplay", true},
        {"cd\\autoplay", "autoplay\\cdlauncher.exe", "D:\\cd", "cd\\autoplay", false},
        {"autoplay", "\\autoplay\\cdlauncher.exe", "D:\\", "autoplay", true},
        {"autoplay", "cdlauncher.exe", "D:\\autoplay", "autoplay", true},
        // Forward slashes are no separators: the folder is the start folder.
        {"autoplay", "D:/autoplay/cdlauncher.exe", "D:\\other", "other", false},
        {"other", "D:/other/cdlauncher.exe", "D:\\autoplay", "autoplay", true},
        // Drive-relative: used as it stands, so it is not the autoplay folder.
        {"autoplay", "D:autoplay\\cdlauncher.exe", "C:\\", "autoplay", false},
    };
    for (const char* folder : {"autoplay", "other", "cd\\autoplay"}) addLauncher(folder);
    disc.writeFile("cd\\autoplay.ini", "Title1=cd\r\n");
    disc.writeFile("autoplay.ini", "Title1=root\r\n");

    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.commandLine) + " started in " + c.startFolder);
        ASSERT_TRUE(waitUntil([] { return !namedMutexExists(instanceMutex); }, 5000));
        std::unique_ptr<ChildProcess> launcher = start(c.program, c.commandLine, c.startFolder);
        HWND window = waitForMainWindow(*launcher);
        ASSERT_TRUE(window) << "exit status " << launcher->exitCode();
        EXPECT_EQ(windowText(window), titleFor(c.madeCurrent));
        EXPECT_EQ(namedMutexExists(instanceMutex), c.guarded);
    }
}

// The lines that end in CR LF, without it; what follows the last CR LF is left out.
std::vector<std::string> crlfLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0, end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// A picture that the launcher cannot load: none at all, or a BMP whose header
// declares more than the file holds.
struct UnloadablePicture {
    const char* name;
    int bitCount;  // 0: no file
    size_t field;  // the header field that claims too much, and its value
    DWORD value;
};

void PrintTo(const UnloadablePicture& p, std::ostream* out) { *out << p.name; }

class LauncherExceptionReport : public LauncherStartup, public testing::WithParamInterface<UnloadablePicture> {
protected:
    void writePicture(const UnloadablePicture& p) {
        if (!p.bitCount) return;
        std::string bytes = bmpBytes(TestPicture::pattern(23, 13, p.bitCount == 1 ? 2 : 16), BmpLayout::of(p.bitCount));
        setField(bytes, p.field, 4, p.value);
        disc.writeFile("autoplay\\picture.bmp", bytes);
    }
};

// The picture ends the window's construction with the class library's
// exception, which main reports.
TEST_P(LauncherExceptionReport, OnStandardOutputAndInAnErrorBox) {
    addLauncher("autoplay", "Title1=Lumora\r\nBackground=picture.bmp\r\n");
    writePicture(GetParam());
    std::unique_ptr<ChildProcess> launcher = start("autoplay");
    HWND box = waitForMessageBox(*launcher);
    ASSERT_TRUE(box) << "no message box; exit status " << launcher->exitCode() << ", output:\n" << launcher->output();

    EXPECT_EQ(visibleMainWindow(launcher->id()), nullptr);
    // Written before the box appears; the harness may take a moment to read it.
    std::string output;
    waitUntil([&] { return crlfLines(output = launcher->output()).size() >= 4; }, 2000);
    std::vector<std::string> lines = crlfLines(output);
    ASSERT_EQ(lines.size(), 4u) << output;
    const char* labels[] = {"Expection: ", "File: ", "Function: ", "Line: "};
    std::string rebuilt;
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(lines[i].rfind(labels[i], 0), 0u) << lines[i];
        EXPECT_GT(lines[i].size(), strlen(labels[i])) << "no value: " << lines[i];
        EXPECT_EQ(lines[i].find_first_of("\r\n"), std::string::npos) << "a bare line end in: " << lines[i];
        rebuilt += lines[i] + "\r\n";
    }
    EXPECT_EQ(rebuilt, output) << "not four lines, each ended by CR LF";
    EXPECT_EQ(lines[0], "Expection: Cannot load picture: .\\picture.bmp");
    // Named from the project's top, as the class library's source file that threw.
    EXPECT_EQ(lines[1], "File: classlib/IGBitmap.cpp");
    std::string line = lines[3].substr(strlen(labels[3]));
    EXPECT_EQ(line.find_first_not_of("0123456789"), std::string::npos) << lines[3];
    EXPECT_NE(line, "0");

    EXPECT_EQ(messageBoxTitle(box), "");
    EXPECT_EQ(messageBoxText(box), lines[0].substr(strlen(labels[0])));
    EXPECT_EQ(messageBoxButtons(box), std::vector<int>{IDOK});
    EXPECT_EQ(messageBoxIcon(box), UINT(MB_ICONERROR));
    EXPECT_EQ(GetWindow(box, GW_OWNER), nullptr) << "owned by a window of its own";

    // The guard holds until the box is answered.
    EXPECT_TRUE(namedMutexExists(instanceMutex));
    std::unique_ptr<ChildProcess> second = start("autoplay");
    EXPECT_TRUE(endsWithoutWindow(*second));

    pressButton(box, IDOK);
    ASSERT_TRUE(launcher->waitForExit(5000)) << "the launcher does not end after OK";
    EXPECT_FALSE(namedMutexExists(instanceMutex));
    EXPECT_EQ(launcher->exitCode(), 0u);
    EXPECT_EQ(launcher->output(), output) << "more output after the report";
}

INSTANTIATE_TEST_SUITE_P(
    LauncherStartup, LauncherExceptionReport,
    testing::Values(UnloadablePicture{"missingPicture", 0, 0, 0},
                    // a 23 by 13 picture that claims more rows, or longer rows, than it holds
                    UnloadablePicture{"rowsPastItsData", 24, bmpField::height, 2000},
                    UnloadablePicture{"rowWidthPastItsData", 24, bmpField::width, 2000},
                    UnloadablePicture{"oneBitRowWidthPastItsData", 1, bmpField::width, 4000}),
    [](const testing::TestParamInfo<UnloadablePicture>& info) { return info.param.name; });

}  // namespace
