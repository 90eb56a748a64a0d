#include "PendingException.h"

#include <exception>

namespace {
std::exception_ptr pending;
}

void PendingException::storeCurrent() {
    if (!pending) pending = std::current_exception();
}

void PendingException::rethrowIfAny() {
    if (!pending) return;
    std::exception_ptr exception = pending;
    pending = nullptr;
    std::rethrow_exception(exception);
}
