#pragma once

#include <string>

// A fresh, empty folder for one test, with everything in it removed on
// destruction: the files of a disc, the launcher among them. Declare it before
// the ChildProcess objects that use it, so that they end first.
class DiscFolder {
public:
    DiscFolder();  // under the temporary folder; throws std::runtime_error
    ~DiscFolder();
    DiscFolder(const DiscFolder&) = delete;
    DiscFolder& operator=(const DiscFolder&) = delete;

    // The folder's Windows path, without a final backslash.
    const std::string& path() const { return path_; }
    // The full path of a file or folder given relative to this folder. Relative
    // paths, here and below, may separate their folders with \ or /.
    std::string at(const std::string& relative) const { return path_ + "\\" + relative; }

    // Creates the folder (and the folders above it) inside this one.
    void makeFolder(const std::string& relative) const;
    // Writes the bytes of content as the file, creating its folders; write
    // "\r\n" where a disc's file would have line ends.
    void writeFile(const std::string& relative, const std::string& content) const;
    // Copies a file into the folder, creating its folders.
    void copyFile(const std::string& source, const std::string& relative) const;
    // A copy of the built launcher; returns its full path.
    std::string addLauncher(const std::string& relative = "cdlauncher.exe") const;

private:
    std::string path_;
};
