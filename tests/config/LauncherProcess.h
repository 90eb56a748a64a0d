#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

// The built launcher, copied into a folder and started there with an
// environment of the case's locale variables, its standard output on a pipe.
class LauncherProcess {
public:
    // locale: LANG, LC_ALL, LC_* values; every other locale variable is removed.
    LauncherProcess(const std::string& folder, const std::map<std::string, std::string>& locale);
    LauncherProcess(const LauncherProcess&) = delete;
    LauncherProcess& operator=(const LauncherProcess&) = delete;
    ~LauncherProcess();

    // Top-level windows of the process, visible or not.
    std::vector<HWND> windows() const;
    // The first window of the class ("#32770" for a message box), or of any
    // other class when className is null, that is visible; null after timeoutMs.
    HWND waitForWindow(const char* className, int timeoutMs = 10000) const;
    // The exit status, or STILL_ACTIVE after timeoutMs.
    DWORD waitForExit(int timeoutMs = 10000);
    // What the process wrote to standard output; waits for it to end.
    std::string output();

private:
    PROCESS_INFORMATION process_ = {};
    HANDLE outputRead_ = nullptr;
    // Drains the pipe while the process runs: a writer that flushes waits for it.
    std::thread outputReader_;
    std::string output_;
};

std::string windowText(HWND window);
std::string className(HWND window);
// A message box's text and a press of one of its buttons.
std::string messageBoxText(HWND box);
void pressButton(HWND box, int id);
// "/x/y" as Wine names it: "Z:\x\y".
std::string windowsPath(const std::string& unixPath);
