#include "MenuEntry.h"
#include "MenuList.h"

#include <gtest/gtest.h>

TEST(MenuModel, NewMenuHasTheDefaults) {
    MenuList menu(nullptr);
    EXPECT_EQ(0, menu.entryCount());
    EXPECT_EQ(10, menu.lineSpacingValue());
    EXPECT_EQ(13, menu.leftMarginValue());
    EXPECT_EQ(13, menu.rightMarginValue());
    EXPECT_EQ(13, menu.topMarginValue());
    EXPECT_EQ(13, menu.bottomMarginValue());
    EXPECT_EQ(-1, menu.highlightedEntry());
    EXPECT_EQ(0, menu.buttonState());
    EXPECT_EQ(IColor(255, 255, 255), menu.textColorValue());
    EXPECT_EQ(IColor(0, 0, 255), menu.enterColorValue());
    EXPECT_EQ(IColor(255, 0, 0), menu.clickColorValue());
    EXPECT_STREQ("Helv", menu.menuFont().name());
    EXPECT_EQ(700, menu.menuFont().weight());
    EXPECT_EQ(10u, menu.menuFont().pointSize());
    // 10 points on a 96 dpi screen: (10 * 96 + 36) / 72 = 13 pixels of character height.
    EXPECT_EQ(-13, [&] { LOGFONTA f; GetObjectA(menu.menuFont().handle(), sizeof f, &f); return f.lfHeight; }());
}

TEST(MenuModel, EntryCountMakesFreshEntries) {
    MenuList menu(nullptr);
    menu.setEntryCount(4);
    menu.entryAt(3)->label = "old";
    menu.setEntryCount(2);
    ASSERT_EQ(2, menu.entryCount());
    for (int i = 0; i < 2; ++i) {
        MenuEntry* entry = menu.entry(i);
        EXPECT_EQ(entry, menu.entryAt(i));
        EXPECT_TRUE(entry->label.isEmpty() && entry->action.isEmpty() && entry->exitFlag.isEmpty() &&
                    entry->dir.isEmpty() && entry->param.isEmpty() && entry->disk.isEmpty());
        EXPECT_EQ(nullptr, entry->lines);
        EXPECT_EQ(IRectangle(0, 0, 0, 0), menu.entryRect(i));
    }
    EXPECT_EQ(menu.entry(0) + 1, menu.entry(1));

    menu.setEntryCount(0);
    EXPECT_EQ(0, menu.entryCount());
}

// Counts that give no arrays (negative, or more than memory holds) leave no entries.
TEST(MenuModel, ImpossibleCountsLeaveNoEntries) {
    for (int count : {-1, -2000000000, 2000000000, 300000000}) {
        MenuList menu(nullptr);
        menu.setEntryCount(3);
        menu.setEntryCount(count);
        EXPECT_EQ(0, menu.entryCount()) << count;
        EXPECT_EQ(ISize(26, 26), menu.extent()) << count;
    }
}

TEST(MenuModel, FontAndColourSetters) {
    MenuList menu(nullptr);
    menu.setFontBold(false);
    EXPECT_EQ(400, menu.menuFont().weight());
    menu.setFontBold(true);
    EXPECT_EQ(700, menu.menuFont().weight());
    menu.setFontFace("Courier New");
    EXPECT_STREQ("Courier New", menu.menuFont().name());

    IColor colour(1, 2, 3);
    menu.setTextColor(colour);
    colour.setRed(200);
    EXPECT_EQ(IColor(1, 2, 3), menu.textColorValue());
}
