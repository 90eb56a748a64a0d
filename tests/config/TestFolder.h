#pragma once

#include <string>

// A fresh folder under the temporary folder, made current while it lives;
// removed with everything in it at the end.
class TestFolder {
public:
    TestFolder();
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;
    ~TestFolder();

    const std::string& path() const { return path_; }
    // name relative to the folder; folders on the way are made.
    void write(const std::string& name, const std::string& bytes) const;
    void remove(const std::string& name) const;

private:
    std::string path_;
    std::string previous_;
};

// A 24-bit BMP of the given size in one colour.
std::string bmpBytes(int width, int height);
