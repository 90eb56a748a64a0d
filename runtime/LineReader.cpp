/*
 * Reads lines through a 512-byte buffer. peek refills the buffer and skips carriage returns but
 * leaves the byte it returns in place; readLine takes that byte by advancing position_.
 */
#include "LineReader.h"

namespace rt {

bool LineReader::open(const char* fileName)
{
    close();
    file_ = CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                        FILE_ATTRIBUTE_NORMAL, nullptr);
    ended_ = false;
    // Equal positions mean an empty buffer, so the first peek reads from the file.
    position_ = filled_ = 0;
    return isOpen();
}

void LineReader::close()
{
    if (isOpen()) CloseHandle(file_);
    file_ = INVALID_HANDLE_VALUE;
}

int LineReader::peek()
{
    for (;;) {
        if (ended_) return -1;
        if (position_ == filled_) {
            position_ = filled_ = 0;
            if (!ReadFile(file_, buffer_, sizeof buffer_, &filled_, nullptr) || filled_ == 0) {
                // Stays set until the next open, so nothing is read again after the end or an
                // error.
                ended_ = true;
                return -1;
            }
        }
        if (buffer_[position_] != '\r') return (unsigned char)buffer_[position_];
        ++position_;
    }
}

bool LineReader::readLine(char (&line)[lineSize])
{
    unsigned stored = 0;
    line[0] = '\0';
    if (!isOpen()) return false;
    for (;;) {
        int c = peek();
        if (c < 0) {
            line[stored] = '\0';
            return false;
        }
        // The limit ends a line early: 300 characters come back as 254 and then 46.
        if (c == '\n' || stored == lineSize - 2) break;
        line[stored++] = char(c);
        ++position_;
    }
    // A full line leaves its rest, unless that rest is just the line feed.
    if (peek() == '\n') ++position_;
    line[stored] = '\0';
    return true;
}

}  // namespace rt
