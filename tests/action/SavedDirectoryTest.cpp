#include "CurrentDirectory.h"
#include "DiscFolder.h"
#include "IFrameWindow.h"
#include "IMouseHandler.h"
#include "MenuEntry.h"
#include "MenuList.h"
#include "RecordFile.h"
#include "Wait.h"

#include <gtest/gtest.h>

namespace {
// A folder below base whose full path has exactly length characters.
std::string folderOfLength(const DiscFolder& base, size_t length) {
    size_t rest = length - base.path().size() - 2;  // two backslashes
    std::string relative = std::string(rest / 2, 'a') + "\\" + std::string(rest - rest / 2, 'b');
    base.makeFolder(relative);
    return base.at(relative);
}
}  // namespace

// The save buffer holds 254 characters and the terminator: a longer current
// directory is not saved, and the launcher then stays in the entry's
// directory rather than change to a path it does not have.
TEST(SavedDirectory, ChangesBackOnlyToADirectoryItCouldSave) {
    DiscFolder folders;
    folders.makeFolder("entry");
    const std::string record = folders.at("record.txt");
    SetEnvironmentVariableA("ACTION_RECORD", record.c_str());

    IFrameWindow window{IResourceId(1), IFrameWindow::titleBar};
    MenuList menu{&window};
    menu.setEntryCount(1);
    MenuEntry& entry = *menu.entryAt(0);
    entry.label = "Start";
    entry.action = recorderProgram().c_str();
    entry.dir = folders.at("entry").c_str();
    menu.measureEntries();
    menu.layOut(0);
    window.moveSizeToClient(IRectangle(IPoint(0, 0), menu.extent()));
    window.show(true);
    const IRectangle r = menu.entryRect(0);
    IMousePositionEvent onEntry(&window, IPoint(r.minX() + 1, r.minY() + 1), 0);
    menu.pointerMoved(onEntry);
    ASSERT_EQ(0, menu.highlightedEntry());

    struct Case {
        size_t length;
        bool changesBack;
    } cases[] = {{254, true}, {255, false}, {254, true}};
    size_t started = 0;
    for (const Case& c : cases) {
        const std::string before = folderOfLength(folders, c.length);
        CurrentDirectory current(before);
        ASSERT_TRUE(current.changed()) << c.length;
        ASSERT_EQ(c.length, currentDirectory().size());
        menu.buttonReleased();
        ASSERT_TRUE(waitUntil([&] { return readRecords(record).size() > started; }, 5000)) << c.length;
        EXPECT_EQ(folders.at("entry"), readRecords(record)[started++].directory) << c.length;
        EXPECT_EQ(c.changesBack ? before : folders.at("entry"), currentDirectory()) << c.length;
    }
    SetEnvironmentVariableA("ACTION_RECORD", nullptr);
}
