#pragma once

#include <windows.h>

namespace rt {

// Starts a file through the shell's default verb, not awaited: the only way to
// start a program that needs elevation, for which the shell asks the user.
// The parameter (null for none) is handed over as it is; the new process runs
// in the given directory; the owner window owns the shell's prompt. Returns the
// process id, or -1 when the start fails, the user declines or the shell gives
// no process back.
int startThroughShell(const char* file, const char* parameter, const char* directory, HWND owner);

}  // namespace rt
