#include "ProgramStart.h"

#include <string.h>

#include "ProgramSearch.h"
#include "ShellStart.h"

namespace rt {
namespace {

// ERROR_ELEVATION_REQUIRED, which the cross compiler's headers lack.
const unsigned long elevationRequired = 740;

// The PATH variable in a heap block, or null when it is not set.
char* copyPath()
{
    DWORD size = GetEnvironmentVariableA("PATH", nullptr, 0);
    if (size == 0) return nullptr;
    char* path = static_cast<char*>(HeapAlloc(GetProcessHeap(), 0, size));
    if (path && GetEnvironmentVariableA("PATH", path, size) >= size) path[0] = '\0';
    return path;
}

// The current directory, or the empty text when it cannot be read.
void readCurrentDirectory(PathBuffer& current)
{
    DWORD length = GetCurrentDirectoryA(sizeof current, current);
    if (length == 0 || length >= sizeof current) current[0] = '\0';
}

bool locate(const char* program, const char* current, PathBuffer& found)
{
    char* path = copyPath();
    bool located = findProgram(program, current, path, fileExists, found);
    if (path) HeapFree(GetProcessHeap(), 0, path);
    return located;
}

int createProcess(const char* file, char* commandLine, unsigned long& error)
{
    STARTUPINFOA startup;
    memset(&startup, 0, sizeof startup);
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process;
    if (!CreateProcessA(file, commandLine, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        error = GetLastError();
        return -1;
    }
    CloseHandle(process.hThread);
    CloseHandle(process.hProcess);
    return int(process.dwProcessId);
}

const ProcessStarters platformStarters = {createProcess, startThroughShell};

}  // namespace

int startProgram(const char* program, const char* parameter, HWND owner)
{
    return startProgram(program, parameter, owner, platformStarters);
}

int startProgram(const char* program, const char* parameter, HWND owner, const ProcessStarters& starters)
{
    PathBuffer current;
    readCurrentDirectory(current);
    PathBuffer found;
    if (!locate(program, current, found)) return -1;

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

    unsigned long error = 0;
    int id = starters.create(found, commandLine, error);
    if (id != -1 || error != elevationRequired) return id;
    // With UAC on, Windows refuses to start such a program directly; only the
    // shell can, after asking the user.
    return starters.throughShell(found, parameterLength ? parameter : nullptr, current[0] ? current : nullptr, owner);
}

}  // namespace rt
