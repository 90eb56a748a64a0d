/*
 * Gives a test its own temporary folder as the current directory, and builds BMP files in memory
 * to write there. The current directory belongs to the whole process, so nested objects must be
 * destroyed in reverse order for each to restore the right one.
 */
#include "TestFolder.h"

#include <windows.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

TestFolder::TestFolder() {
    char buffer[MAX_PATH];
    GetCurrentDirectoryA(sizeof buffer, buffer);
    previous_ = buffer;
    GetTempPathA(sizeof buffer, buffer);
    // Shared by all objects, so each tries a new number. A folder that already exists only moves
    // the loop on to the next one.
    static unsigned serial = 0;
    for (;;) {
        path_ = std::string(buffer) + "cfg" + std::to_string(GetCurrentProcessId()) + "_" + std::to_string(serial++);
        if (CreateDirectoryA(path_.c_str(), nullptr)) break;
        if (GetLastError() != ERROR_ALREADY_EXISTS) throw std::runtime_error("cannot make " + path_);
    }
    SetCurrentDirectoryA(path_.c_str());
}

TestFolder::~TestFolder() {
    // Windows does not remove a folder that is a process's current directory, so it is left first.
    SetCurrentDirectoryA(previous_.c_str());
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void TestFolder::write(const std::string& name, const std::string& bytes) const {
    fs::path file = fs::path(path_) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

void TestFolder::remove(const std::string& name) const { fs::remove(fs::path(path_) / name); }

std::string bmpBytes(int width, int height) {
    // BMP rows are padded to a multiple of four bytes: a width of 10 needs 30 and takes 32.
    int rowBytes = (width * 3 + 3) & ~3;
    uint32_t imageBytes = rowBytes * height;
    std::string bytes(54 + imageBytes, '\0');
    auto put32 = [&](int at, uint32_t value) {
        for (int i = 0; i < 4; ++i) bytes[at + i] = char(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, 54 + imageBytes);
    put32(10, 54);
    put32(14, 40);
    put32(18, width);
    put32(22, height);
    bytes[26] = 1;
    bytes[28] = 24;
    put32(34, imageBytes);
    for (uint32_t i = 54; i < bytes.size(); i += 3) bytes[i] = '\x80';
    return bytes;
}
