#include "BitmapFile.h"
#include "ChildProcess.h"
#include "DiscFolder.h"
#include "MouseMessages.h"
#include "Pixels.h"
#include "TopLevelWindows.h"
#include "Wait.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <tlhelp32.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

namespace {

class LauncherWindow : public testing::Test {
protected:
    void SetUp() override {
        parkPointer();
        start("");  // the defaults: the reader needs a file, not a key
    }

    // Starts the launcher with that autoplay.ini and waits for its window.
    void start(const std::string& autoplay) {
        launcher.reset();
        disc.writeFile("autoplay.ini", autoplay);
        launcher.reset(new ChildProcess(disc.addLauncher()));
        window = waitForMainWindow(*launcher);
        ASSERT_TRUE(window) << "no window; exit status " << launcher->exitCode();
        firstVisibleRect = windowRect(window);
    }

    DiscFolder disc;
    std::unique_ptr<ChildProcess> launcher;
    HWND window = nullptr;
    RECT firstVisibleRect = {};
};

// The DLLs that a process has loaded, by file name in lower case.
std::vector<std::string> loadedModules(DWORD process) {
    std::vector<std::string> names;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, process);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32 module = {};
    module.dwSize = sizeof module;
    for (BOOL more = Module32First(snapshot, &module); more; more = Module32Next(snapshot, &module)) {
        std::string name = module.szModule;
        for (char& c : name) c = char(tolower(static_cast<unsigned char>(c)));
        names.push_back(name);
    }
    CloseHandle(snapshot);
    return names;
}

// A disc without a picture never pays for the image codecs; a BMP, like every
// format, is decoded by them. Under Wine the window system itself loads OLE32,
// so only the codecs' own DLL tells; it stays loaded after use there, which
// the case with a picture relies on.
TEST_F(LauncherWindow, LoadsTheImageCodecsOnlyForAPicture) {
    writeBitmapFile(disc.at("picture.bmp"), 20, 20, RGB(0, 0, 255));
    const struct {
        const char* autoplay;
        bool codecs;
    } cases[] = {{"", false}, {"Background=picture.bmp\r\n", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.autoplay);
        start(c.autoplay);
        std::vector<std::string> modules = loadedModules(launcher->id());
        auto loaded = [&](const char* name) { return std::find(modules.begin(), modules.end(), name) != modules.end(); };
        ASSERT_TRUE(loaded("user32.dll")) << "the launcher's modules cannot be read";
        EXPECT_EQ(loaded("windowscodecs.dll"), c.codecs);
    }
}

TEST_F(LauncherWindow, IsATopLevelFrameWithoutMaximizeOrSizingBorder) {
    EXPECT_EQ(windowText(window), "Lumora - Install Selection");
    LONG style = windowStyle(window);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_TRUE(style & WS_SYSMENU);
    EXPECT_TRUE(style & WS_MINIMIZEBOX);
    EXPECT_FALSE(style & WS_MAXIMIZEBOX);
    EXPECT_FALSE(style & WS_THICKFRAME);
    EXPECT_FALSE(style & (WS_CHILD | WS_POPUP));
    EXPECT_TRUE(windowExStyle(window) & WS_EX_APPWINDOW);
    EXPECT_EQ(GetAncestor(window, GA_PARENT), GetDesktopWindow());
    EXPECT_EQ(GetWindow(window, GW_OWNER), nullptr);
}

// (screen - window) / 2 in integers, truncated toward zero.
TEST_F(LauncherWindow, IsCentredOnTheScreenWhenFirstShown) {
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    auto expectCentred = [&](int left, int top) {
        RECT frame = windowRect(window);
        EXPECT_EQ(frame.left, left);
        EXPECT_EQ(frame.top, top);
        EXPECT_TRUE(EqualRect(&frame, &firstVisibleRect)) << "moved or sized after it was shown";
    };
    auto startWithPicture = [&](int width, int height) {
        writeBitmapFile(disc.at("picture.bmp"), width, height, RGB(0, 0, 255));
        start("Title1=Lumora\r\nBackground=picture.bmp\r\n");
    };
    RECT frame = windowRect(window);
    expectCentred((screenWidth - frame.right + frame.left) / 2, (screenHeight - frame.bottom + frame.top) / 2);

    // A picture taller than the menu: the window is the picture, the menu
    // beside it and the frame.
    startWithPicture(screenWidth / 2, screenHeight / 2);
    frame = windowRect(window);
    SIZE around = {frame.right - frame.left - screenWidth / 2, frame.bottom - frame.top - screenHeight / 2};
    expectCentred((screenWidth - frame.right + frame.left) / 2, (screenHeight - frame.bottom + frame.top) / 2);

    // 5 pixels wider and taller than the screen: -5 / 2 is -2; rounding down would give -3.
    startWithPicture(screenWidth + 5 - around.cx, screenHeight + 5 - around.cy);
    frame = windowRect(window);
    ASSERT_EQ(frame.right - frame.left, screenWidth + 5);
    ASSERT_EQ(frame.bottom - frame.top, screenHeight + 5);
    expectCentred(-2, -2);
}

// Without a picture the fill covers the whole client area, also when the
// platform holds the window at its minimum width, wider than the empty menu.
TEST_F(LauncherWindow, FillsItsWholeClientAreaWithBlack) {
    const struct {
        const char* name;
        const char* autoplay;
    } cases[] = {
        {"menu wider than the minimum window", "Title1=Lumora\r\nMarginLeft=300\r\n"},
        {"menu narrower than the minimum window", "Title1=Lumora\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        start(c.autoplay);
        Pixels client;
        bool black = waitUntil([&] {
            client = Pixels::ofClient(window);
            return client.width() > 0 && client.countOther(RGB(0, 0, 0)) == 0;
        }, 2000);
        int firstOther = 0;
        while (firstOther < client.width() && client.at(firstOther, 0) == RGB(0, 0, 0)) ++firstOther;
        EXPECT_TRUE(black) << client.countOther(RGB(0, 0, 0)) << " of " << client.width() << "x" << client.height()
                           << " pixels are not black; the first row from x = " << firstOther;
    }
}

// Opens the window's system menu as Alt+Space does; the popup menu window.
HWND openSystemMenu(HWND window, DWORD processId) {
    PostMessageA(window, WM_SYSCOMMAND, SC_KEYMENU, ' ');
    HWND popup = nullptr;
    waitUntil([&] {
        for (HWND candidate : topLevelWindows(processId))
            if (IsWindowVisible(candidate) && windowClass(candidate) == "#32768") popup = candidate;
        return popup != nullptr;
    }, 5000);
    return popup;
}

// The runs of rows of a popup menu that hold more than its background: one
// per item (the selected one as its highlight bar), separators left out.
std::vector<RECT> menuItemBands(const Pixels& menu) {
    const int border = 3, minimumHeight = 5;
    COLORREF background = GetSysColor(COLOR_MENU);
    std::vector<RECT> bands;
    int top = -1;
    for (int y = border; y <= menu.height() - border; ++y) {
        bool marked = y < menu.height() - border &&
                      menu.countOther(background, RECT{border, y, menu.width() - border, y + 1}) > 0;
        if (marked && top < 0) top = y;
        if (!marked && top >= 0) {
            if (y - top >= minimumHeight) bands.push_back(RECT{border, top, menu.width() - border, y});
            top = -1;
        }
    }
    return bands;
}

bool showsColour(const Pixels& picture, const RECT& part, COLORREF colour) {
    return picture.countOther(colour, part) < (part.right - part.left) * (part.bottom - part.top);
}

// The platform's system menu: Restore, Move, Size, Minimize, Maximize, Close.
TEST_F(LauncherWindow, SystemMenuMinimizesButCannotMaximize) {
    const size_t minimize = 3, maximize = 4;
    HWND menu = openSystemMenu(window, launcher->id());
    ASSERT_TRUE(menu);
    Pixels items;
    std::vector<RECT> bands;
    waitUntil([&] {
        items = Pixels::ofWindow(menu);
        bands = menuItemBands(items);
        return bands.size() > maximize;
    }, 2000);
    ASSERT_GT(bands.size(), maximize) << "the system menu does not show its items";
    EXPECT_TRUE(showsColour(items, bands[minimize], GetSysColor(COLOR_MENUTEXT)));
    EXPECT_FALSE(showsColour(items, bands[maximize], GetSysColor(COLOR_MENUTEXT))) << "Maximize is not greyed";
    EXPECT_TRUE(showsColour(items, bands[maximize], GetSysColor(COLOR_GRAYTEXT)));

    // Choosing an item by its mnemonic: Maximize does nothing, while Minimize,
    // chosen the same way, takes effect at once.
    RECT before = windowRect(window);
    PostMessageA(menu, WM_KEYDOWN, 'X', 0);
    ASSERT_TRUE(waitUntil([&] { return !IsWindowVisible(menu); }, 2000));
    EXPECT_FALSE(waitUntil([&] { return IsZoomed(window) != FALSE; }, 500));
    RECT after = windowRect(window);
    EXPECT_TRUE(EqualRect(&before, &after));

    menu = openSystemMenu(window, launcher->id());
    ASSERT_TRUE(menu);
    PostMessageA(menu, WM_KEYDOWN, 'N', 0);
    EXPECT_TRUE(waitUntil([&] { return IsIconic(window) != FALSE; }, 2000));
}

}  // namespace
