#include "ITitle.h"

#include "IFrameWindow.h"
#include "PendingException.h"

ITitle::ITitle(IFrameWindow* window, const IString& objectText, const IString& viewText, unsigned long viewNumber)
    : window_(window), objectText_(objectText), viewText_(viewText), viewNumber_(viewNumber) {
    apply();
}

ITitle& ITitle::setObjectText(const IString& text) {
    objectText_ = text;
    apply();
    return *this;
}

ITitle& ITitle::setViewText(const IString& text) {
    viewText_ = text;
    apply();
    return *this;
}

IString ITitle::text() const {
    if (objectText_.isEmpty() || viewText_.isEmpty()) return objectText_;
    return objectText_ + " - " + viewText_;
}

void ITitle::apply() {
    SetWindowTextA(window_->handle(), text());
    PendingException::rethrowIfAny();
}
