/*
 * Turns a program name into the path of an existing file. The name is first completed by
 * prepareProgramName; then search either takes it as a path or tries it in the current directory
 * and each PATH folder. The existence test is passed in as a function, so the search itself does
 * not depend on the disk.
 */
#include "ProgramSearch.h"

#include <string.h>

namespace rt {
namespace {

// folder + separator + name into found; false when it does not fit.
bool join(const char* folder, unsigned folderLength, const char* name, PathBuffer& found)
{
    unsigned nameLength = unsigned(strlen(name));
    bool separator = folderLength > 0 && folder[folderLength - 1] != '\\' && folder[folderLength - 1] != '/';
    // separator counts as 0 or 1. At most 259 characters fit, leaving one for the terminator:
    // "C:\bin" and "RUN.EXE" need 6 + 1 + 7.
    if (folderLength + separator + nameLength >= sizeof found) return false;
    memcpy(found, folder, folderLength);
    if (separator) found[folderLength] = '\\';
    memcpy(found + folderLength + separator, name, nameLength + 1);
    return true;
}

bool tryIn(const char* folder, unsigned folderLength, const char* name, FileExists exists, PathBuffer& found)
{
    // A PATH folder may stand in quotes, which are not part of its name; the length test keeps a
    // lone quote from counting as both ends.
    if (folderLength >= 2 && folder[0] == '"' && folder[folderLength - 1] == '"') {
        ++folder;
        folderLength -= 2;
    }
    // An empty folder is skipped, since joining it would give the bare name, which is relative to
    // the current directory.
    return folderLength > 0 && join(folder, folderLength, name, found) && exists(found);
}

bool search(const char* name, const char* currentDirectory, const char* pathList, FileExists exists,
            PathBuffer& found)
{
    PathBuffer prepared;
    if (!prepareProgramName(name, prepared)) return false;
    // Index 1 can be read even for a name of one character, where it holds the terminator.
    if (prepared[0] == '\\' || prepared[0] == '/' || prepared[1] == ':') {
        strcpy(found, prepared);
        return exists(found);
    }
    if (tryIn(currentDirectory, unsigned(strlen(currentDirectory)), prepared, exists, found)) return true;
    // Each round handles one folder and steps over one semicolon: "C:\a;;D:\b" gives lengths 4, 0
    // and 4.
    for (const char* folder = pathList; folder && *folder;) {
        const char* end = strchr(folder, ';');
        unsigned length = end ? unsigned(end - folder) : unsigned(strlen(folder));
        if (tryIn(folder, length, prepared, exists, found)) return true;
        folder += length;
        if (*folder == ';') ++folder;
    }
    return false;
}

}  // namespace

bool fileExists(const char* path)
{
    DWORD attributes = GetFileAttributesA(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool prepareProgramName(const char* name, PathBuffer& prepared)
{
    static const char extension[] = ".EXE";
    unsigned length = unsigned(strlen(name));
    while (length > 0 && name[length - 1] == ' ') --length;
    bool endsInDot = length > 0 && name[length - 1] == '.';
    if (endsInDot) --length;
    if (length == 0 || length >= sizeof prepared) return false;
    memcpy(prepared, name, length);
    prepared[length] = '\0';
    if (endsInDot) return true;
    // Only a dot in the last part counts as an extension: "my.dir\tool" still becomes
    // "my.dir\tool.EXE".
    const char* lastPart = prepared;
    for (const char* p = prepared; *p; ++p)
        if (*p == '\\' || *p == '/') lastPart = p + 1;
    if (strchr(lastPart, '.')) return true;
    // sizeof extension is 5 with its terminator, so a name without a dot may have up to 255
    // characters.
    if (length + sizeof extension > sizeof prepared) return false;
    memcpy(prepared + length, extension, sizeof extension);
    return true;
}

bool findProgram(const char* name, const char* currentDirectory, const char* pathList, FileExists exists,
                 PathBuffer& found)
{
    if (search(name, currentDirectory, pathList, exists, found)) return true;
    // A failed search can leave the last candidate in found, so it is cleared here.
    found[0] = '\0';
    return false;
}

}  // namespace rt
