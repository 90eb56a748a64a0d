#include "ProgramStart.h"

#include <string.h>

#include "ProgramSearch.h"

namespace rt {
namespace {

// The PATH variable in a heap block, or null when it is not set.
char* copyPath()
{
    DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
    if (size == 0) return nullptr;
    char* path = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size));
    if (path && GetEnvironmentVariableA("PATH", path, size) >= size) path[0] = '\0';
    return path;
}

bool locate(const char* program, PathBuffer& found)
{
    PathBuffer current;
    DWORD length = GetCurrentDirectoryA(sizeof current, current);
    if (length == 0 || length >= sizeof current) current[0] = '\0';
    char* path = copyPath();
    bool located = findProgram(program, current, path, fileExists, found);
    if (path) HeapFree(GetProcessHeap(), 0, path);
    return located;
}

}  // namespace

int startProgram(const char* program, const char* parameter)
{
    PathBuffer found;
    if (!locate(program, found)) return -1;

    // Room for two texts of the launcher's data model and more; CreateProcessA
    // may write into the command line, so it must be our own copy.
    char commandLine[1024];
    size_t programLength = strlen(program);
    size_t parameterLength = parameter ? strlen(parameter) : 0;
    size_t length = programLength + (parameterLength ? 1 + parameterLength : 0);
    if (length >= sizeof commandLine) return -1;
    memcpy(commandLine, program, programLength);
    commandLine[programLength] = '\0';
    if (parameterLength) {
        commandLine[programLength] = ' ';
        memcpy(commandLine + programLength + 1, parameter, parameterLength + 1);
    }

    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(found, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process))
        return -1;
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(process.dwProcessId);
}

}  // namespace rt
