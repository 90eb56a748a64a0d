#pragma once

#include <windows.h>

#include <string>

// Makes a folder this process's current directory while it lives.
class CurrentDirectory {
public:
    explicit CurrentDirectory(const std::string& folder) {
        GetCurrentDirectoryA(sizeof previous_, previous_);
        changed_ = SetCurrentDirectoryA(folder.c_str()) != FALSE;
    }
    ~CurrentDirectory() { SetCurrentDirectoryA(previous_); }
    CurrentDirectory(const CurrentDirectory&) = delete;
    CurrentDirectory& operator=(const CurrentDirectory&) = delete;
    bool changed() const { return changed_; }

private:
    char previous_[MAX_PATH];
    bool changed_;
};

// This process's current directory.
inline std::string currentDirectory() {
    char path[MAX_PATH] = "";
    GetCurrentDirectoryA(sizeof path, path);
    return path;
}
