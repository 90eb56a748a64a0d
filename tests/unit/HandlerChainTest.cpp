#include "IEvent.h"
#include "IException.h"
#include "IFrameWindow.h"
#include "IHandler.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {
const UINT probe = WM_USER + 7;

class TracedWindow : public IFrameWindow {
public:
    explicit TracedWindow(std::string& trace) : IFrameWindow(IResourceId(1), titleBar), trace_(trace) {}

protected:
    LRESULT defaultProcedure(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == probe) trace_ += "default ";
        return IFrameWindow::defaultProcedure(message, wParam, lParam);
    }

private:
    std::string& trace_;
};

class TracedHandler : public IHandler {
public:
    TracedHandler(std::string& trace, char name, bool consumes) : trace_(trace), name_(name), consumes_(consumes) {}
    IWindow* detachFrom = nullptr;

protected:
    bool dispatchHandlerEvent(IEvent& event) override {
        if (event.eventId() != probe) return false;
        trace_ += name_;
        trace_ += ' ';
        if (detachFrom) stopHandlingEventsFor(detachFrom);
        return consumes_;
    }

private:
    std::string& trace_;
    char name_;
    bool consumes_;
};
}  // namespace

// Handlers are offered a message newest first; the first true ends it.
TEST(HandlerChain, OffersMessagesUntilOneConsumes) {
    struct Case { const char* handlers; const char* expected; } cases[] = {
        {"", "default "},
        {"a", "a default "},
        {"A", "a "},
        {"ab", "b a default "},
        {"Ab", "b a "},
        {"aB", "b "},
    };
    for (const Case& c : cases) {
        std::string trace;
        TracedWindow window(trace);
        std::vector<std::unique_ptr<TracedHandler>> handlers;
        for (const char* h = c.handlers; *h; ++h) {
            bool consumes = *h >= 'A' && *h <= 'Z';
            handlers.emplace_back(new TracedHandler(trace, char(consumes ? *h - 'A' + 'a' : *h), consumes));
            handlers.back()->handleEventsFor(&window);
        }
        SendMessageA(window.handle(), probe, 0, 0);
        EXPECT_EQ(c.expected, trace) << "handlers " << c.handlers;
    }
}

TEST(HandlerChain, AHandlerMayDetachItselfAndADestroyedHandlerDetaches) {
    std::string trace;
    TracedWindow window(trace);
    TracedHandler first(trace, 'a', false);
    auto second = std::make_unique<TracedHandler>(trace, 'b', false);
    first.handleEventsFor(&window);
    second->handleEventsFor(&window);
    second->detachFrom = &window;
    SendMessageA(window.handle(), probe, 0, 0);
    SendMessageA(window.handle(), probe, 0, 0);
    EXPECT_EQ("b a default a default ", trace);

    second->handleEventsFor(&window);
    second.reset();
    trace.clear();
    SendMessageA(window.handle(), probe, 0, 0);
    EXPECT_EQ("a default ", trace);
}

// An exception thrown inside the window procedure comes out of the library call
// that led to the message.
TEST(HandlerChain, AnExceptionFromAHandlerLeavesTheCallThatSentTheMessage) {
    class Thrower : public IHandler {
    protected:
        bool dispatchHandlerEvent(IEvent& event) override {
            if (event.eventId() == WM_SHOWWINDOW) ITHROW(IAccessError("from a handler"));
            return false;
        }
    } thrower;
    std::string trace;
    TracedWindow window(trace);
    thrower.handleEventsFor(&window);
    try {
        window.show(true);
        FAIL() << "show returned";
    } catch (IAccessError& e) {
        EXPECT_STREQ("from a handler", e.text());
    }
}
