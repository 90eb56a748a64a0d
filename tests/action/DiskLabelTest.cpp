#include "CurrentDirectory.h"
#include "DiscFolder.h"
#include "IFrameWindow.h"
#include "MenuList.h"
#include "MessageBoxes.h"
#include "TopLevelWindows.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

namespace {
// What a message box of this thread showed, read while it was open.
struct SeenBox {
    std::string title, text;
    bool retry, cancel, ok;
    HICON icon;
    bool ownedByMenuWindow, ownerDisabled;
};

// Answers this thread's message boxes from a timer, which their modal loop
// dispatches: each answer is a button id, with something to do before it.
class BoxAnswerer {
public:
    struct Answer {
        int button;
        std::function<void()> before;
    };
    BoxAnswerer(HWND owner, std::vector<Answer> answers) {
        owner_ = owner;
        answers_ = std::move(answers);
        seen_.clear();
        lastBox_ = nullptr;
        timer_ = SetTimer(nullptr, 0, 20, onTimer);
    }
    ~BoxAnswerer() { KillTimer(nullptr, timer_); }
    const std::vector<SeenBox>& seen() const { return seen_; }

private:
    static BOOL CALLBACK findBox(HWND window, LPARAM found) {
        if (windowClass(window) != "#32770" || !IsWindowVisible(window)) return TRUE;
        *reinterpret_cast<HWND*>(found) = window;
        return FALSE;
    }
    static void CALLBACK onTimer(HWND, UINT, UINT_PTR, DWORD) {
        HWND box = nullptr;
        EnumThreadWindows(GetCurrentThreadId(), findBox, LPARAM(&box));
        if (!box || box == lastBox_) return;
        lastBox_ = box;
        seen_.push_back({messageBoxTitle(box), messageBoxText(box), GetDlgItem(box, IDRETRY) != nullptr,
                         GetDlgItem(box, IDCANCEL) != nullptr, GetDlgItem(box, IDOK) != nullptr,
                         HICON(SendDlgItemMessageA(box, 1088, STM_GETICON, 0, 0)),
                         GetWindow(box, GW_OWNER) == owner_, !IsWindowEnabled(owner_)});
        // An unexpected box is cancelled, so that a fault cannot hang the test.
        int button = IDCANCEL;
        if (seen_.size() <= answers_.size()) {
            const Answer& answer = answers_[seen_.size() - 1];
            if (answer.before) answer.before();
            button = answer.button;
        }
        PostMessageA(box, WM_COMMAND, button, 0);
    }

    static HWND owner_, lastBox_;
    static std::vector<Answer> answers_;
    static std::vector<SeenBox> seen_;
    UINT_PTR timer_;
};
HWND BoxAnswerer::owner_, BoxAnswerer::lastBox_;
std::vector<BoxAnswerer::Answer> BoxAnswerer::answers_;
std::vector<SeenBox> BoxAnswerer::seen_;

struct DiskLabel : ::testing::Test {
    DiscFolder folder;
    CurrentDirectory current{folder.path()};
    IFrameWindow window{IResourceId(1), IFrameWindow::titleBar};
    MenuList menu{&window};
    IString texts[3] = {"Please insert CD", "Cound not Change Directory/Execute: ", "Cannot open file: "};

    DiskLabel() {
        SetWindowTextA(window.handle(), "Lumora - Install Selection");
        menu.setMessages(&texts[0], &texts[1], &texts[2]);
        window.show(true);
    }
    std::string read() { return static_cast<const char*>(menu.readDiskLabel()); }
};
}  // namespace

TEST_F(DiskLabel, FirstThisDiskLineGivesTheLabel) {
    const std::string longValue(245, 'v');
    struct Case {
        const char* name;
        std::string file, label;
    } cases[] = {
        {"key in any case", "Title1=x\nthisdisk=CD2\n", "CD2"},
        {"key alone matches and ends the search", "ThisDisk=\nThisDisk=CD1\n", ""},
        {"comment passed over", ";ThisDisk=CD1\nThisDisk=CD2\n", "CD2"},
        {"blank before the key", " ThisDisk=CD1\n", ""},
        {"blank after the value kept", "ThisDisk=CD1 \n", "CD1 "},
        {"carriage returns dropped", "ThisDisk=CD1\r\n", "CD1"},
        {"first of two, global", "ThisDisk=A\n[ITEM1]\nThisDisk=B\n", "A"},
        {"first of two, in a section", "NofItems=1\n[ITEM1]\nLabel=x\nThisDisk=B\nThisDisk=C\n", "B"},
        {"last line without a line end", "Title1=x\nThisDisk=CD1", ""},
        {"short line", "ThisDisk\n", ""},
        {"no such line", "NofItems=0\n", ""},
        {"empty file", "", ""},
        {"longest value, cut at the line limit", "ThisDisk=" + longValue + "xyz\n", longValue},
    };
    for (const Case& c : cases) {
        folder.writeFile("autoplay.ini", c.file);
        BoxAnswerer none(window.handle(), {});
        EXPECT_EQ(c.label, read()) << c.name;
        EXPECT_TRUE(none.seen().empty()) << c.name;
    }
}

TEST_F(DiskLabel, CancelAtTheMissingFilePromptGivesNoLabel) {
    texts[2] = "Datei fehlt: ";  // the window's current text counts
    BoxAnswerer answerer(window.handle(), {{IDCANCEL, nullptr}});
    EXPECT_EQ("", read());
    ASSERT_EQ(1u, answerer.seen().size());
    const SeenBox& box = answerer.seen()[0];
    EXPECT_EQ("Lumora - Install Selection", box.title);
    EXPECT_EQ("Datei fehlt: autoplay.ini", box.text);
    EXPECT_TRUE(box.retry && box.cancel && !box.ok);
    EXPECT_EQ(LoadIconA(nullptr, IDI_HAND), box.icon);
    EXPECT_TRUE(box.ownedByMenuWindow);
    EXPECT_TRUE(box.ownerDisabled);
    EXPECT_TRUE(IsWindowEnabled(window.handle()));
}

// Retry opens the file again; another answer only asks again.
TEST_F(DiskLabel, RetryReadsTheFileThatCameMeanwhile) {
    auto insert = [this] { folder.writeFile("autoplay.ini", "ThisDisk=CD1\n"); };
    {
        BoxAnswerer answerer(window.handle(), {{IDRETRY, nullptr}, {IDRETRY, insert}});
        EXPECT_EQ("CD1", read());
        EXPECT_EQ(2u, answerer.seen().size());
    }
    DeleteFileA("autoplay.ini");
    {
        BoxAnswerer answerer(window.handle(), {{IDOK, insert}, {IDRETRY, nullptr}});
        EXPECT_EQ("CD1", read());
        EXPECT_EQ(2u, answerer.seen().size());
    }
}
