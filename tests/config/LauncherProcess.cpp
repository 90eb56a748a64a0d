/*
 * Runs a copy of the launcher under a chosen locale and lets a test watch its windows, exit status
 * and output. The constructor copies the program, builds its environment, starts it with a pipe as
 * its output and leaves a thread collecting what arrives in output_. That text belongs to the
 * thread until output() or the destructor has joined it. The window functions find the process's
 * windows by its id, and the free functions at the end work on the handles they return.
 */
#include "LauncherProcess.h"

#include <stdexcept>

namespace {
bool isLocaleVariable(const std::string& entry) {
    return entry.compare(0, 5, "LANG=") == 0 || entry.compare(0, 3, "LC_") == 0;
}

std::string environmentBlock(const std::map<std::string, std::string>& locale) {
    std::string block;
    char* strings = GetEnvironmentStringsA();
    // The strings lie back to back, each with its own null, and an empty one ends the list; hence
    // the step of strlen + 1 and the stop at a null first character.
    for (const char* entry = strings; *entry; entry += strlen(entry) + 1)
        if (!isLocaleVariable(entry)) block += std::string(entry) + '\0';
    FreeEnvironmentStringsA(strings);
    for (const auto& variable : locale) block += variable.first + "=" + variable.second + '\0';
    // The block needs one more null after its last entry: A=1 and LANG=fr give "A=1\0LANG=fr\0\0".
    return block + '\0';
}

struct Search {
    DWORD processId;
    std::vector<HWND> windows;
};

BOOL CALLBACK collect(HWND window, LPARAM context) {
    Search* search = reinterpret_cast<Search*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == search->processId) search->windows.push_back(window);
    return TRUE;
}
}  // namespace

LauncherProcess::LauncherProcess(const std::string& folder, const std::map<std::string, std::string>& locale) {
    std::string exe = folder + "\\cdlauncher.exe";
    if (!CopyFileA(windowsPath(CDLAUNCHER_EXE).c_str(), exe.c_str(), FALSE))
        throw std::runtime_error("cannot copy the launcher to " + exe);

    SECURITY_ATTRIBUTES inherit = {sizeof inherit, nullptr, TRUE};
    HANDLE outputWrite = nullptr;
    CreatePipe(&outputRead_, &outputWrite, &inherit, 1 << 16);
    // Both ends were created inheritable. Taking that off the read end leaves the child with the
    // write end only.
    SetHandleInformation(outputRead_, HANDLE_FLAG_INHERIT, 0);

    STARTUPINFOA startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = outputWrite;
    startup.hStdError = outputWrite;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    std::string commandLine = "cdlauncher.exe";
    std::string environment = environmentBlock(locale);
    BOOL started = CreateProcessA(exe.c_str(), &commandLine[0], nullptr, nullptr, TRUE, 0, &environment[0],
                                  folder.c_str(), &startup, &process_);
    // The pipe reports its end only when all write handles are closed. With this one left open,
    // the reader thread would wait on after the launcher has ended, and joining it would hang.
    CloseHandle(outputWrite);
    if (!started) throw std::runtime_error("cannot start " + exe);
    // Started after the last throw: destroying a joinable std::thread while an exception leaves
    // the constructor would terminate the test program.
    outputReader_ = std::thread([this] {
        char buffer[4096];
        DWORD read = 0;
        while (ReadFile(outputRead_, buffer, sizeof buffer, &read, nullptr) && read > 0) output_.append(buffer, read);
    });
}

LauncherProcess::~LauncherProcess() {
    // The process has to end before the join below, because the reader runs until the launcher's
    // write end closes.
    if (process_.hProcess) {
        if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
            TerminateProcess(process_.hProcess, 99);
            WaitForSingleObject(process_.hProcess, 5000);
        }
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    if (outputReader_.joinable()) outputReader_.join();
    if (outputRead_) CloseHandle(outputRead_);
}

std::vector<HWND> LauncherProcess::windows() const {
    Search search{process_.dwProcessId, {}};
    EnumWindows(collect, reinterpret_cast<LPARAM>(&search));
    return search.windows;
}

HWND LauncherProcess::waitForWindow(const char* wantedClass, int timeoutMs) const {
    for (int waited = 0; waited <= timeoutMs; waited += 20) {
        for (HWND window : windows()) {
            if (!IsWindowVisible(window)) continue;
            bool isBox = className(window) == "#32770";
            if (wantedClass ? className(window) == wantedClass : !isBox) return window;
        }
        // Waiting on the process serves as the pause between two looks, and ends the search early
        // when the launcher exits.
        if (WaitForSingleObject(process_.hProcess, 20) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

DWORD LauncherProcess::waitForExit(int timeoutMs) {
    DWORD status = STILL_ACTIVE;
    if (WaitForSingleObject(process_.hProcess, timeoutMs) == WAIT_OBJECT_0) GetExitCodeProcess(process_.hProcess, &status);
    return status;
}

std::string LauncherProcess::output() {
    waitForExit();
    // The join makes the text complete and lets this thread read it without a lock. A later call
    // finds nothing to join and returns the same text.
    if (outputReader_.joinable()) outputReader_.join();
    return output_;
}

std::string windowText(HWND window) {
    char text[512] = "";
    GetWindowTextA(window, text, sizeof text);
    return text;
}

std::string className(HWND window) {
    char name[256] = "";
    GetClassNameA(window, name, sizeof name);
    return name;
}

std::string messageBoxText(HWND box) {
    char text[512] = "";
    GetDlgItemTextA(box, 0xffff, text, sizeof text);
    return text;
}

// Posted, not sent, so the caller does not wait until the box has handled the press.
void pressButton(HWND box, int id) { PostMessageA(box, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

std::string windowsPath(const std::string& unixPath) {
    std::string path = "Z:" + unixPath;
    for (char& c : path)
        if (c == '/') c = '\\';
    return path;
}
