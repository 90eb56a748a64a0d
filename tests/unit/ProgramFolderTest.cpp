#include "ProgramFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace {
std::string backslashes(int count) { return std::string(count, '\\'); }
}

TEST(ProgramFolder, FolderAndSingleInstanceGuard) {
    struct Case {
        std::string programPath;
        const char* currentDirectory;
        std::string folder;
        bool guarded;
    } cases[] = {
        {"D:\\autoplay\\menu.exe", "C:\\work", "D:\\autoplay\\", true},
        {"D:\\AUTOPLAY\\DEMO\\MENU.EXE", "C:\\work", "D:\\AUTOPLAY\\DEMO\\", true},
        {"D:\\tools\\autoplay\\menu.exe", "C:\\work", "D:\\tools\\autoplay\\", false},
        {"D:\\autoplay2\\menu.exe", "C:\\work", "D:\\autoplay2\\", false},
        {"D:\\autoplay.old\\menu.exe", "C:\\work", "D:\\autoplay.old\\", false},
        {"D:\\\\autoplay\\menu.exe", "C:\\work", "D:\\\\autoplay\\", true},
        {"autoplay\\menu.exe", "D:\\", "D:\\autoplay\\", true},
        {"autoplay\\menu.exe", "D:\\cd", "D:\\cd\\autoplay\\", false},
        {"\\autoplay\\menu.exe", "D:\\", "D:\\\\autoplay\\", true},
        {"menu.exe", "D:\\autoplay", "D:\\autoplay\\", true},
        {"D:/autoplay/menu.exe", "C:\\work", "C:\\work\\", false},
        {"\\\\server\\share\\menu.exe", "D:\\", "D:\\\\\\server\\share\\", false},
        {"D:" + backslashes(13) + "autoplay\\menu.exe", "C:\\", "D:" + backslashes(13) + "autoplay\\", true},
        {"D:" + backslashes(14) + "autoplay\\menu.exe", "C:\\", "D:" + backslashes(14) + "autoplay\\", false},
        {"D:cd\\menu.exe", "C:\\work", "D:cd\\", false},
        {"D:\\autoplay", "C:\\work", "D:\\", false},
        // The current directory unknown: the folder stays relative to it.
        {"autoplay\\menu.exe", nullptr, "autoplay\\", false},
        {"", "D:\\autoplay", "D:\\autoplay\\", true},
    };
    for (const Case& c : cases) {
        IString folder = ProgramFolder::derive(c.programPath.c_str(), c.currentDirectory);
        EXPECT_EQ(c.folder, static_cast<const char*>(folder)) << c.programPath;
        EXPECT_EQ(c.guarded, ProgramFolder::isAutoplayFolder(folder)) << c.programPath;
    }
}

// A join that would not fit the 256-character buffer keeps the relative folder,
// which names the same folder once it is made current.
TEST(ProgramFolder, AJoinTooLongForTheBufferKeepsTheRelativeFolder) {
    std::string longDirectory = "C:\\" + std::string(240, 'd');
    EXPECT_STREQ("sub\\", ProgramFolder::derive("sub\\menu.exe", (longDirectory + std::string(10, 'e')).c_str()));
    EXPECT_EQ(longDirectory + "\\sub\\",
              static_cast<const char*>(ProgramFolder::derive("sub\\menu.exe", longDirectory.c_str())));
}
