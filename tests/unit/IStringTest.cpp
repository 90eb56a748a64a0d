#include "IString.h"

#include <gtest/gtest.h>

TEST(IString, SearchCountsFromOneAndGivesZeroWhenNotFound) {
    IString text("ab\\ncd\\n");
    struct Case { const char* what; unsigned start; unsigned expected; } cases[] = {
        {"\\n", 1, 3}, {"\\n", 3, 3}, {"\\n", 4, 7}, {"\\n", 8, 0}, {"\\n", 99, 0}, {"x", 1, 0}, {"ab", 1, 1},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, text.indexOf(c.what, c.start)) << c.what << " from " << c.start;
}

TEST(IString, SubStringIsClippedToTheText) {
    IString text("menu");
    EXPECT_STREQ("en", text.subString(2, 2));
    EXPECT_STREQ("", text.subString(2, 0));
    EXPECT_STREQ("nu", text.subString(3, 10));
    EXPECT_STREQ("", text.subString(5, 1));
}

TEST(IString, CopiesShareTextAndJoinsLeaveTheOriginal) {
    IString first("Cannot open file: ");
    IString copy = first;
    IString joined = copy + "autoplay.ini";
    EXPECT_STREQ("Cannot open file: autoplay.ini", joined);
    EXPECT_STREQ("Cannot open file: ", first);
    copy += "x";
    EXPECT_STREQ("Cannot open file: ", first);
    EXPECT_TRUE(IString("") == IString());
    EXPECT_TRUE(IString("exit") != IString("Exit"));
    EXPECT_EQ(0u, IString(static_cast<const char*>(nullptr)).length());
}
