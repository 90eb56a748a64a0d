#pragma once

#include "IResourceId.h"
#include "IWindow.h"

// A top-level window with a frame; created hidden and without owner.
// Closing it ends the current application's message loop.
class IFrameWindow : public IWindow {
public:
    // A base word and an extended word, combined by bitwise or.
    class Style {
    public:
        constexpr Style(unsigned long base, unsigned long extended) : base_(base), extended_(extended) {}
        constexpr Style operator|(const Style& o) const { return Style(base_ | o.base_, extended_ | o.extended_); }
        constexpr unsigned long asUnsignedLong() const { return base_; }
        constexpr unsigned long asExtendedUnsignedLong() const { return extended_; }

    private:
        unsigned long base_, extended_;
    };
    static const Style titleBar, systemMenu, minimizeButton, appWindow;

    IFrameWindow(const IResourceId& id, const Style& style);
    ~IFrameWindow() override;

protected:
    LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override;
};
