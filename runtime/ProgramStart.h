#pragma once

#include <windows.h>

namespace rt {

// Starts a program without waiting for it. The program name is completed and
// searched as findProgram does, in the current directory and along PATH. The
// command line is the program text as written, then one blank and the
// parameter when it is not empty (neither split nor quoted). The new process
// inherits the environment, the inheritable handles and the current directory.
// A program that needs elevation is started through the shell instead (see
// startThroughShell), in the current directory, with the owner window owning
// the shell's prompt. Returns the process id, or -1 when the program is not
// found or not started.
int startProgram(const char* program, const char* parameter, HWND owner);

// The two ways of starting a found program, apart so that tests can stand in
// for the system. Each returns the new process's id or -1.
struct ProcessStarters {
    // A new process on the command line; on failure, error is the system's code.
    int (*create)(const char* file, char* commandLine, unsigned long& error);
    // The shell's start, for a program that create refused for want of elevation.
    int (*throughShell)(const char* file, const char* parameter, const char* directory, HWND owner);
};

int startProgram(const char* program, const char* parameter, HWND owner, const ProcessStarters& starters);

}  // namespace rt
