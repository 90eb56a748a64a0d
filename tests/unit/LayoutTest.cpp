#include "IFont.h"
#include "MenuEntry.h"
#include "MenuList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
std::vector<std::string> linesOf(const char* label) {
    IFont font;
    MenuEntry entry;
    entry.menuFont = &font;
    entry.label = label;
    entry.extent();
    std::vector<std::string> lines;
    for (int i = 0; i < entry.lineCount; ++i) lines.push_back(static_cast<const char*>(entry.lines[i]->text()));
    return lines;
}
}  // namespace

TEST(LabelLines, SplitAtBackslashN) {
    using Lines = std::vector<std::string>;
    struct Case { const char* label; Lines lines; } cases[] = {
        {"Install", {"Install"}},
        {"", {""}},
        {"Install\\nnow", {"Install", "now"}},
        {"\\nlate", {"", "late"}},
        {"early\\n", {"early", ""}},
        {"a\\n\\nb", {"a", "", "b"}},
        {"\\n", {"", ""}},
        {"big\\Nsmall", {"big\\Nsmall"}},
        {"a\\\\nb", {"a\\", "b"}},
        {"tab\\t\\n\\", {"tab\\t", "\\"}},
    };
    for (const Case& c : cases) EXPECT_EQ(c.lines, linesOf(c.label)) << c.label;
}

TEST(LabelLines, EmptyLinesCountInTheHeight) {
    IFont font;
    MenuEntry entry;
    entry.menuFont = &font;
    entry.label = "\\nmiddle\\n";
    ISize size = entry.extent();
    EXPECT_EQ(static_cast<int>(font.textWidth("middle")), size.width());
    EXPECT_EQ(3 * static_cast<int>(font.textHeight()), size.height());
}

// Two entries, the second with two lines, no picture, default spacing and margins.
TEST(MenuLayout, PlacesEntriesAndLinesWithTheRealFont) {
    MenuList menu(nullptr);
    menu.setEntryCount(2);
    menu.entryAt(0)->label = "Install the product";
    menu.entryAt(1)->label = "Read me\\nfirst";
    menu.measureEntries();

    const IFont& font = menu.menuFont();
    int h = static_cast<int>(font.textHeight());
    int w0 = static_cast<int>(font.textWidth("Install the product"));
    int w1 = std::max(font.textWidth("Read me"), font.textWidth("first"));
    ASSERT_GT(w0, w1);

    EXPECT_EQ(ISize(w0 + 26, h + 2 * h + 10 + 26), menu.extent());
    for (int offset : {0, 200}) {
        menu.layOut(offset);
        EXPECT_EQ(IRectangle(offset + 13, 13, offset + 13 + w0, 13 + h), menu.entryRect(0));
        EXPECT_EQ(IRectangle(offset + 13, 13 + h + 10, offset + 13 + w1, 13 + h + 10 + 2 * h), menu.entryRect(1));
        EXPECT_EQ(IPoint(offset + 13, 13), menu.entry(0)->lines[0]->position());
        EXPECT_EQ(IPoint(offset + 13, 23 + h), menu.entry(1)->lines[0]->position());
        EXPECT_EQ(IPoint(offset + 13, 23 + 2 * h), menu.entry(1)->lines[1]->position());
    }
}

TEST(MenuLayout, ThreeLinesPushTheNextEntryDown) {
    MenuList menu(nullptr);
    menu.setLineSpacing(4);
    menu.setTopMargin(0);
    menu.setEntryCount(2);
    menu.entryAt(0)->label = "a\\nb\\nc";
    menu.entryAt(1)->label = "d";
    menu.measureEntries();
    menu.layOut(0);
    int h = static_cast<int>(menu.menuFont().textHeight());
    EXPECT_EQ(IPoint(13, 2 * h), menu.entry(0)->lines[2]->position());
    EXPECT_EQ(3 * h + 4, menu.entryRect(1).minY());
}
