#include "IFrameWindow.h"
#include "ITitle.h"

#include <gtest/gtest.h>

TEST(Title, ShowsTheViewTextOnlyBesideANonEmptyObjectText) {
    struct Case { const char* object; const char* view; const char* expected; } cases[] = {
        {"Lumora", "Install Selection", "Lumora - Install Selection"},
        {"Lumora", "", "Lumora"},
        {"", "Install Selection", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        IFrameWindow window(IResourceId(1), IFrameWindow::titleBar);
        ITitle title(&window, "old", "old");
        title.setObjectText(c.object).setViewText(c.view);
        char text[64] = "?";
        GetWindowTextA(window.handle(), text, sizeof text);
        EXPECT_STREQ(c.expected, text) << c.object << "|" << c.view;
        EXPECT_STREQ(c.expected, window.text());
    }
}
