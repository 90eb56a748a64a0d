#pragma once

#include <windows.h>

// Polls condition every intervalMs until it is true or timeoutMs have passed;
// returns the condition's last result. The condition runs at least once, and
// once more after the deadline, so a slow machine never fails a check that
// became true during the last sleep.
template <class Condition>
bool waitUntil(Condition condition, DWORD timeoutMs, DWORD intervalMs = 10) {
    DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs) return condition();
        Sleep(intervalMs);
    }
    return true;
}
