#include "IFrameWindow.h"
#include "ITitle.h"

#include <gtest/gtest.h>

#include <string>

TEST(Title, ShowsTheViewTextOnlyBesideANonEmptyObjectText) {
    // The longest texts a configuration line can give ("Title1=" and 247 characters).
    const std::string longObject(247, 'o'), longView(247, 'v');
    struct Case { std::string object, view, expected; } cases[] = {
        {"Lumora", "Install Selection", "Lumora - Install Selection"},
        {"Lumora", "", "Lumora"},
        {"", "Install Selection", ""},
        {"", "", ""},
        {longObject, longView, longObject + " - " + longView},
    };
    for (const Case& c : cases) {
        IFrameWindow window(IResourceId(1), IFrameWindow::titleBar);
        ITitle title(&window, "old", "old");
        title.setObjectText(c.object.c_str()).setViewText(c.view.c_str());
        char text[600] = "?";
        GetWindowTextA(window.handle(), text, sizeof text);
        EXPECT_EQ(c.expected, text) << c.object << "|" << c.view;
        // What message boxes owned by the window take as their title.
        EXPECT_EQ(c.expected, static_cast<const char*>(window.text()));
    }
}
