// The stack protector's guard and failure paths, in place of the compiler's
// support library: that library seeds the guard through the crypto API, which
// loads three DLLs on every start (about 5 ms of a 90 ms start under Wine) and
// imports ADVAPI32. The seed here mixes what the process has at hand, as the
// usual Windows start-up code does.
#include <windows.h>

#include <stdint.h>

extern "C" {
uintptr_t __stack_chk_guard = 0x2b992ddfu;

[[noreturn]] void __stack_chk_fail() {
    TerminateProcess(GetCurrentProcess(), STATUS_STACK_BUFFER_OVERRUN);
    for (;;) {
    }
}

// A checked string or memory function found its buffer too small.
[[noreturn]] void __chk_fail() { __stack_chk_fail(); }
}

namespace {
// Runs before main, while no guarded function is on the stack.
__attribute__((constructor, no_stack_protector)) void seedGuard() {
    FILETIME time;
    GetSystemTimeAsFileTime(&time);
    LARGE_INTEGER counter;
    QueryPerformanceCounter(&counter);
    uintptr_t seed = __stack_chk_guard ^ time.dwLowDateTime ^ time.dwHighDateTime ^ GetCurrentProcessId() ^
                     (uintptr_t(GetCurrentThreadId()) << 16) ^ GetTickCount() ^ counter.LowPart ^ counter.HighPart ^
                     reinterpret_cast<uintptr_t>(&time);
    if (seed) __stack_chk_guard = seed;
}
}  // namespace
