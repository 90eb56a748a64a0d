#include "DiscFolder.h"

#include "WinePaths.h"

#include <windows.h>

#include <stdexcept>

namespace {
void removeTree(const std::string& path) {
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((path + "\\*").c_str(), &found);
    if (search != INVALID_HANDLE_VALUE) {
        do {
            std::string name = found.cFileName;
            if (name == "." || name == "..") continue;
            std::string child = path + "\\" + name;
            if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
                removeTree(child);
            } else {
                SetFileAttributesA(child.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(child.c_str());
            }
        } while (FindNextFileA(search, &found));
        FindClose(search);
    }
    RemoveDirectoryA(path.c_str());
}

void makeFolders(const std::string& path) {
    for (size_t slash = path.find_first_of("\\/", 3); slash != std::string::npos;
         slash = path.find_first_of("\\/", slash + 1))
        CreateDirectoryA(path.substr(0, slash).c_str(), nullptr);
    CreateDirectoryA(path.c_str(), nullptr);
}

std::string parentOf(const std::string& path) { return path.substr(0, path.find_last_of("\\/")); }
}  // namespace

DiscFolder::DiscFolder() {
    char temporary[MAX_PATH];
    DWORD length = GetTempPathA(MAX_PATH, temporary);
    if (length == 0 || length >= MAX_PATH) throw std::runtime_error("no temporary folder");
    static unsigned counter;
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string candidate = std::string(temporary) + "disc-" + std::to_string(GetCurrentProcessId()) + "-" +
                                std::to_string(++counter);
        if (CreateDirectoryA(candidate.c_str(), nullptr)) {
            path_ = candidate;
            return;
        }
    }
    throw std::runtime_error("cannot create a folder in " + std::string(temporary));
}

DiscFolder::~DiscFolder() { removeTree(path_); }

void DiscFolder::makeFolder(const std::string& relative) const { makeFolders(at(relative)); }

void DiscFolder::writeFile(const std::string& relative, const std::string& content) const {
    std::string path = at(relative);
    makeFolders(parentOf(path));
    HANDLE file = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + path);
    DWORD written = 0;
    BOOL ok = WriteFile(file, content.data(), DWORD(content.size()), &written, nullptr);
    CloseHandle(file);
    if (!ok || written != content.size()) throw std::runtime_error("cannot write " + path);
}

void DiscFolder::copyFile(const std::string& source, const std::string& relative) const {
    std::string path = at(relative);
    makeFolders(parentOf(path));
    if (!CopyFileA(source.c_str(), path.c_str(), FALSE)) throw std::runtime_error("cannot copy " + source + " to " + path);
}

std::string DiscFolder::addLauncher(const std::string& relative) const {
    copyFile(builtLauncher(), relative);
    return at(relative);
}
