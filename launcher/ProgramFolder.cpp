/*
 * Works out the program's folder from its path and tells whether that folder is the autoplay
 * folder. Both functions work on text alone and never touch the disk.
 */
#include "ProgramFolder.h"

#include <string.h>

IString ProgramFolder::derive(const char* programPath, const char* currentDirectory) {
    const char* lastBackslash = strrchr(programPath, '\\');
    // The backslash is kept: "C:\games\run.exe" gives "C:\games\", and a bare "run.exe" gives an
    // empty folder.
    IString folder = lastBackslash ? IString(programPath, unsigned(lastBackslash - programPath + 1)) : IString();
    if (folder.length() >= 2 && folder[1] == ':') return folder;
    if (!currentDirectory) return folder;

    size_t directoryLength = strlen(currentDirectory);
    bool needsBackslash = directoryLength == 0 || currentDirectory[directoryLength - 1] != '\\';
    if (directoryLength + (needsBackslash ? 1 : 0) + folder.length() > currentDirectoryBufferSize - 1) return folder;
    return IString(currentDirectory) + (needsBackslash ? "\\" : "") + folder;
}

bool ProgramFolder::isAutoplayFolder(const IString& folder) {
    enum { guardLength = 22 };
    char guard[guardLength + 1];
    // Copying starts after the drive's two characters, and blanks fill up a short folder, so the
    // comparison below always has ten characters to read.
    for (unsigned i = 0; i < guardLength; ++i) guard[i] = i + 2 < folder.length() ? folder[i + 2] : ' ';
    guard[guardLength] = 0;

    const char* start = guard;
    while (start[0] == '\\' && start[1] == '\\') ++start;
    char compared[11];
    for (unsigned i = 0; i < 10; ++i) compared[i] = start + i < guard + guardLength ? start[i] : ' ';
    compared[10] = 0;
    return _strnicmp(compared, "\\autoplay\\", 10) == 0;
}
