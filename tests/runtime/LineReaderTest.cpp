#include "LineReader.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;

void writeFile(const char* name, const std::string& bytes)
{
    std::ofstream(name, std::ios::binary) << bytes;
}

// Every line the reader returns, NUL bytes included. The buffer is filled with
// a marker byte (absent from the files) before each read, which shows where
// the stored line and its terminator end; guard bytes after it show overruns.
Lines readAll(const char* name)
{
    const char marker = '\x7f';
    rt::LineReader reader;
    EXPECT_TRUE(reader.open(name));
    Lines lines;
    struct {
        char line[rt::LineReader::lineSize];
        char guard[8];
    } space;
    // Far more lines than any case has: a reader that stops advancing fails fast.
    while (lines.size() < 10000) {
        std::memset(&space, marker, sizeof space);
        bool read = reader.readLine(space.line);
        EXPECT_EQ(std::string(space.guard, 8), std::string(8, marker)) << "written past the buffer";
        if (!read) break;
        const char* end = static_cast<const char*>(std::memchr(space.line, marker, sizeof space.line));
        bool terminated = end && end > space.line && end[-1] == '\0';
        EXPECT_TRUE(terminated) << "no terminator";
        if (!terminated) break;
        lines.emplace_back(space.line, end - 1 - space.line);
    }
    return lines;
}

struct LineCase {
    const char* what;
    std::string bytes;
    Lines expected;
};

void PrintTo(const LineCase& c, std::ostream* os) { *os << c.what; }

class LineReaderLines : public testing::TestWithParam<LineCase> {};

TEST_P(LineReaderLines, ReadsTheLines)
{
    writeFile("line_reader_case.txt", GetParam().bytes);
    EXPECT_EQ(readAll("line_reader_case.txt"), GetParam().expected) << GetParam().what;
}

const std::string a254(254, 'a');
const std::string b46(46, 'b');

INSTANTIATE_TEST_SUITE_P(
    Cases, LineReaderLines,
    testing::Values(
        LineCase{"LF", "Title1=x\nLabel=y\n", {"Title1=x", "Label=y"}},
        LineCase{"CR LF", "Title1=x\r\nLabel=y\r\n", {"Title1=x", "Label=y"}},
        LineCase{"CR inside a value", "Label=x\ry\r\r\n", {"Label=xy"}},
        LineCase{"empty lines", "\n\r\n\n", {"", "", ""}},
        LineCase{"last line without LF", "a\nLabel=last", {"a"}},
        LineCase{"only an unfinished line", "Label=last", {}},
        LineCase{"empty file", "", {}},
        LineCase{"300 characters", a254 + b46 + "\nc\n", {a254, b46, "c"}},
        LineCase{"exactly 254", a254 + "\nc\n", {a254, "c"}},
        LineCase{"254 then CR LF", a254 + "\r\nc\n", {a254, "c"}},
        LineCase{"508 characters", a254 + a254 + "\n", {a254, a254}},
        LineCase{"255 characters", a254 + "b\n", {a254, "b"}},
        LineCase{"254 without LF", a254, {}},
        LineCase{"300 without LF", a254 + b46, {a254}},
        LineCase{"NUL bytes", std::string("a\0b\n\0\n", 6), {std::string("a\0b", 3), std::string("\0", 1)}}));

TEST(LineReader, ReadsAcrossItsBufferRefills)
{
    // Lines of growing length, CR LF ends that fall on every offset.
    std::string bytes;
    Lines expected;
    for (int i = 0; i < 120; ++i) {
        expected.push_back(std::string(i % 37, char('A' + i % 26)) + std::to_string(i));
        bytes += expected.back() + "\r\n";
    }
    writeFile("line_reader_long.txt", bytes);
    EXPECT_EQ(readAll("line_reader_long.txt"), expected);
}

TEST(LineReader, BinaryBytesStayInsideTheBuffer)
{
    std::string bytes;
    for (int i = 0; i < 4096; ++i) {
        char c = char((i * 7919) >> 3);
        bytes += c == '\x7f' ? '\n' : c;
    }
    writeFile("line_reader_binary.txt", bytes);
    Lines lines = readAll("line_reader_binary.txt");
    EXPECT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        EXPECT_LE(line.size(), 254u);
        EXPECT_EQ(line.find('\r'), std::string::npos);
        EXPECT_EQ(line.find('\n'), std::string::npos);
    }
}

TEST(LineReader, MissingFilesAndReopening)
{
    char line[rt::LineReader::lineSize];
    rt::LineReader reader;
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.readLine(line));

    EXPECT_FALSE(reader.open("no_such_file.txt"));
    EXPECT_FALSE(reader.isOpen());
    EXPECT_FALSE(reader.readLine(line));
    EXPECT_FALSE(reader.open("."));

    writeFile("line_reader_first.txt", "first\n");
    writeFile("line_reader_second.txt", "second\n");
    ASSERT_TRUE(reader.open("line_reader_first.txt"));
    EXPECT_TRUE(reader.readLine(line));
    EXPECT_FALSE(reader.readLine(line));
    // A new open starts afresh after the end of the previous file.
    ASSERT_TRUE(reader.open("line_reader_second.txt"));
    ASSERT_TRUE(reader.readLine(line));
    EXPECT_STREQ(line, "second");

    EXPECT_FALSE(reader.open("no_such_file.txt"));
    EXPECT_FALSE(reader.readLine(line));
    reader.close();
    EXPECT_FALSE(reader.isOpen());
}

TEST(LineReader, ClosesItsFile)
{
    writeFile("line_reader_closed.txt", "x\n");
    {
        rt::LineReader reader;
        ASSERT_TRUE(reader.open("line_reader_closed.txt"));
        HANDLE exclusive = CreateFileA("line_reader_closed.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        EXPECT_EQ(exclusive, INVALID_HANDLE_VALUE) << "the reader holds the file";
        if (exclusive != INVALID_HANDLE_VALUE) CloseHandle(exclusive);
    }
    HANDLE exclusive = CreateFileA("line_reader_closed.txt", GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    EXPECT_NE(exclusive, INVALID_HANDLE_VALUE) << "the destructor closed the file";
    CloseHandle(exclusive);
}

}  // namespace
