#include "IException.h"

#include <gtest/gtest.h>

TEST(IException, TextZeroIsTheNewest) {
    IException e("first");
    e.addText("second");
    EXPECT_EQ(2u, e.textCount());
    EXPECT_STREQ("second", e.text(0));
    EXPECT_STREQ("first", e.text(1));
    EXPECT_EQ(nullptr, e.text(2));
    EXPECT_EQ(nullptr, IException().text(0));
}

TEST(IException, KeepsAtMostFiveLocationsInTheOrderRecorded) {
    IException e("x");
    for (unsigned long line = 1; line <= 7; ++line) e.addLocation({"file.cpp", nullptr, line});
    EXPECT_EQ(5u, e.locationCount());
    EXPECT_EQ(1u, e.locationAtIndex(0)->lineNumber);
    EXPECT_EQ(5u, e.locationAtIndex(4)->lineNumber);
    EXPECT_EQ(nullptr, e.locationAtIndex(5));
}

TEST(IException, ThrowRecordsWhereAndKeepsTheDerivedClass) {
    try {
        ITHROW(IAccessError("cannot load", 5));
    } catch (IException& e) {
        EXPECT_NE(nullptr, dynamic_cast<IAccessError*>(&e));
        ASSERT_EQ(1u, e.locationCount());
        EXPECT_STREQ(__FILE__, e.locationAtIndex(0)->fileName);
        EXPECT_STREQ("TestBody", e.locationAtIndex(0)->functionName);
        EXPECT_EQ(5u, e.errorId());
        return;
    }
    FAIL();
}
