#pragma once

#include "IString.h"

class IFrameWindow;

// The title-bar text of a frame window: the object text, then " - " and the view
// text when both are non-empty; an empty object text gives an empty title bar.
class ITitle {
public:
    ITitle(IFrameWindow* window, const IString& objectText, const IString& viewText, unsigned long viewNumber = 0);

    ITitle& setObjectText(const IString& text);
    ITitle& setViewText(const IString& text);
    const IString& objectText() const { return objectText_; }
    const IString& viewText() const { return viewText_; }
    IString text() const;

private:
    void apply();
    IFrameWindow* window_;
    IString objectText_, viewText_;
    unsigned long viewNumber_;
};
