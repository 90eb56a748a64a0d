#pragma once

#include <windows.h>

namespace rt {

// Reads a text file line by line in text mode: every carriage return is
// dropped, a line feed ends a line. A read stores at most 254 characters and a
// terminator; the rest of a longer line comes as lines of its own. A last line
// without a line feed is not returned, and a read error ends the reading.
class LineReader {
public:
    enum { lineSize = 256 };

    LineReader() = default;
    LineReader(const LineReader&) = delete;
    LineReader& operator=(const LineReader&) = delete;
    ~LineReader() { close(); }

    // Closes any file open before; false when the file cannot be opened.
    bool open(const char* fileName);
    bool isOpen() const { return file_ != INVALID_HANDLE_VALUE; }
    // The next line, without its line feed. False at the end of the file, after
    // a read error or when no file is open; the line is then empty or holds the
    // characters of an unfinished last line.
    bool readLine(char (&line)[lineSize]);
    void close();

private:
    // The next byte that is not a carriage return, or -1 at the end or on error.
    int peek();

    HANDLE file_ = INVALID_HANDLE_VALUE;
    bool ended_ = false;
    DWORD position_ = 0;
    DWORD filled_ = 0;
    char buffer_[512];
};

}  // namespace rt
