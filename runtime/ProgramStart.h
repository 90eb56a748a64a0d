#pragma once

namespace rt {

// Starts a program without waiting for it. The program name is completed and
// searched as findProgram does, in the current directory and along PATH. The
// command line is the program text as written, then one blank and the
// parameter when it is not empty (neither split nor quoted). The new process
// inherits the environment, the inheritable handles and the current directory.
// Returns its process id, or -1 when the program is not found or not started.
int startProgram(const char* program, const char* parameter);

}  // namespace rt
