#pragma once

// Exceptions cannot unwind through the system's own frames, so the window
// procedure parks what it caught here and the library rethrows it once the
// Windows call that led to the message has returned.
namespace PendingException {
void storeCurrent();
void rethrowIfAny();
}
