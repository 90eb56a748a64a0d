#include "ConfigurationReader.h"
#include "CurrentDirectory.h"
#include "DiscFolder.h"
#include "RecordingTarget.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>

namespace {

class Random {
public:
    explicit Random(uint32_t seed) : state_(seed) {}
    uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    uint32_t below(uint32_t n) { return next() % n; }
    bool oneIn(uint32_t n) { return below(n) == 0; }

private:
    uint32_t state_;
};

const char* const keys[] = {
    "Background=", "Title1=", "Title2=", "ErrorMsg1=", "ErrorMsg2:", "ErrorMsg3=", "ErrorMsg4=", "ErrorMsg",
    "ColorBack=", "ColorText=", "ColorEnter=", "ColorClick=", "ColorFoo=", "FontSize=", "FontFace=", "FontBold=",
    "NofItems=", "LineSpacing=", "MarginLeft=", "MarginRight=", "MarginTop=", "MarginBottom=", "Margin",
    "Label=", "Action=", "Exit=", "Param=", "Dir=", "Disk=", "ThisDisk=", "[ITEM", "[item", ";", " ",
};

std::string randomCase(Random& random, std::string text) {
    for (char& c : text)
        if (random.oneIn(3)) c = char(isupper(static_cast<unsigned char>(c)) ? tolower(c) : toupper(c));
    return text;
}

std::string randomValue(Random& random) {
    static const char* const values[] = {"0", "1", "3", "-1", "-7", "2000000000", "99999999999", "ff8000", "FFGG00",
                                         "12345678", "abc", " 2]", "]", "pic.bmp", "exit", "No", ""};
    switch (random.below(4)) {
    case 0: return values[random.below(sizeof values / sizeof values[0])];
    case 1: return std::to_string(int(random.below(12)) - 3);
    case 2: {
        std::string text(random.below(random.oneIn(8) ? 600 : 40), ' ');
        for (char& c : text) c = char(random.oneIn(4) ? random.below(256) : 'a' + random.below(26));
        return text;
    }
    default: return std::string(random.below(8), char(random.below(256)));
    }
}

std::string generatedFile(Random& random) {
    static const char* const ends[] = {"\n", "\r\n", "\r", "\n\n", ""};
    std::string file;
    if (!random.oneIn(4)) file += "NofItems=" + std::to_string(random.below(6)) + "\n";
    int lines = random.below(30);
    for (int i = 0; i < lines; ++i) {
        file += randomCase(random, keys[random.below(sizeof keys / sizeof keys[0])]);
        file += randomValue(random);
        file += ends[random.below(sizeof ends / sizeof ends[0])];
    }
    return file;
}

void mutate(Random& random, std::string& file) {
    int count = 1 + random.below(8);
    for (int i = 0; i < count; ++i) {
        size_t at = file.empty() ? 0 : random.below(file.size() + 1);
        switch (random.below(6)) {
        case 0: if (at < file.size()) file[at] = char(random.below(256)); break;
        case 1: file.insert(at, 1, char(random.below(256))); break;
        case 2: file.erase(at, random.below(16)); break;
        case 3: if (at < file.size()) file.insert(at, file.substr(at, random.below(300))); break;
        case 4: file.insert(at, random.oneIn(2) ? "\n" : std::string(1, '\0')); break;
        default: file.insert(at, randomCase(random, keys[random.below(sizeof keys / sizeof keys[0])])); break;
        }
    }
}

// Checks, besides the entry indices, what leaves the reader.
class CheckingTarget : public RecordingTarget {
public:
    int faults = 0;
    void setBackground(const char* path) override {
        size_t length = std::strlen(path);
        if (length > 30 || (std::strncmp(path, ".\\", 2) != 0)) ++faults;
        RecordingTarget::setBackground(path);
    }
    void setFontFace(const char* name) override {
        if (std::strlen(name) > 31) ++faults;
        RecordingTarget::setFontFace(name);
    }
};

// A line placed against an inaccessible page: reading past its terminator faults.
class GuardedLine {
public:
    GuardedLine() {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old);
    }
    ~GuardedLine() { VirtualFree(base_, 0, MEM_RELEASE); }
    const char* place(const char* line) {
        size_t size = std::strlen(line) + 1;
        char* at = base_ + page_ - size;
        std::memcpy(at, line, size);
        return at;
    }

private:
    char* base_;
    DWORD page_;
};

// Lines as the reader forms them: carriage returns dropped, at most 254
// characters, an unfinished last line left out.
template <class Apply>
void forEachLine(const std::string& file, Apply apply) {
    std::string line;
    for (char c : file) {
        if (c == '\r') continue;
        if (c != '\n' && line.size() < 254) {
            line += c;
            continue;
        }
        apply(line.c_str());
        line.assign(c == '\n' ? 0 : 1, c);
    }
}

TEST(ConfigurationFuzz, GeneratedAndMutatedFiles) {
    const int files = 100000;
    const int throughFiles = 50;  // one file in so many is written and read from disk
    DiscFolder folder;
    CurrentDirectory current(folder.path());
    folder.writeFile("En_US/pic.bmp", "x");
    Random random(20240601);
    GuardedLine guarded;
    std::string previous;
    for (int i = 0; i < files; ++i) {
        std::string file = generatedFile(random);
        if (!previous.empty() && random.oneIn(2)) {
            file = previous;
            mutate(random, file);
        }
        previous = file;
        CheckingTarget target;
        if (i % throughFiles == 0) {
            std::ofstream("autoplay.ini", std::ios::binary | std::ios::trunc) << file;
            ASSERT_TRUE(ConfigurationReader(target, ".\\En_US\\").readFile());
        } else {
            ConfigurationReader reader(target, ".\\En_US\\");
            forEachLine(file, [&](const char* line) { reader.applyLine(guarded.place(line)); });
        }
        ASSERT_EQ(0, target.outOfRange) << "file " << i << ":\n" << file;
        ASSERT_EQ(0, target.faults) << "file " << i << ":\n" << file;
    }
}

}  // namespace
