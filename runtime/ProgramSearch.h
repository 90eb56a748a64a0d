#pragma once

#include <windows.h>

namespace rt {

typedef char PathBuffer[MAX_PATH];

// Whether a path names a file that exists (a folder does not count).
typedef bool (*FileExists)(const char* path);
bool fileExists(const char* path);

// The file name a program name stands for: blanks at its end ignored; a final
// dot removed and no extension added; otherwise ".EXE" appended when the part
// after the last backslash or slash has no dot. False for an empty or overlong
// name.
bool prepareProgramName(const char* name, PathBuffer& prepared);

// Finds the file of a program name. A name beginning with a backslash or slash,
// or with a colon as second character, is taken as it is; any other is looked
// for in the current directory, then in each directory of the PATH text
// (separated by semicolons). False when no candidate exists.
bool findProgram(const char* name, const char* currentDirectory, const char* pathList, FileExists exists,
                 PathBuffer& found);

}  // namespace rt
