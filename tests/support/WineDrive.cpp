#include "WineDrive.h"

#include "Wait.h"
#include "WinePaths.h"

#include <windows.h>

#include <stdexcept>

namespace {
// Wine starts a Unix program through CreateProcess, but the handle it gives
// cannot be waited on: callers wait for the program's effect instead.
void startUnixCommand(const std::string& program, const std::string& arguments) {
    std::string commandLine = program + " " + arguments;
    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessA(windowsPathOf(program).c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &info))
        throw std::runtime_error("cannot start " + program);
    CloseHandle(info.hThread);
    CloseHandle(info.hProcess);
}

std::string quoted(const std::string& text) { return '"' + text + '"'; }

// Volume and file index together name a folder, whatever path leads to it.
bool sameFolder(const std::string& a, const std::string& b) {
    BY_HANDLE_FILE_INFORMATION info[2] = {};
    const std::string* paths[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        HANDLE folder = CreateFileA(paths[i]->c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                    nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (folder == INVALID_HANDLE_VALUE) return false;
        BOOL ok = GetFileInformationByHandle(folder, &info[i]);
        CloseHandle(folder);
        if (!ok) return false;
    }
    return info[0].dwVolumeSerialNumber == info[1].dwVolumeSerialNumber &&
           info[0].nFileIndexHigh == info[1].nFileIndexHigh && info[0].nFileIndexLow == info[1].nFileIndexLow;
}
}  // namespace

WineDrive::WineDrive(char letter, const std::string& folder) : letter_(char(toupper(letter))) {
    // "C:\" converts to ".../dosdevices/c:/", which names the folder of the links.
    std::string drives = unixPathOf("C:\\");
    drives.erase(drives.find_last_of('/', drives.size() - 2) + 1);
    link_ = drives + char(tolower(letter)) + ":";
    pointTo(folder);
}

WineDrive::~WineDrive() {
    startUnixCommand("/bin/rm", "-f " + quoted(link_));
    std::string drive = root();
    waitUntil([&] { return GetFileAttributesA(drive.c_str()) == INVALID_FILE_ATTRIBUTES; }, 5000);
}

void WineDrive::pointTo(const std::string& folder) {
    startUnixCommand("/bin/ln", "-sfn " + quoted(unixPathOf(folder)) + " " + quoted(link_));
    if (!waitUntil([&] { return sameFolder(root(), folder); }, 5000))
        throw std::runtime_error("drive " + root() + " does not show " + folder);
}
