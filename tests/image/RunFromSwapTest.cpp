// The run-from-swap mark's checksums, judged by the platform's own checksum
// (imagehlp), on the built programs and on files that the mark's tool, built
// for Windows from the same source, is run on here.
#include "ChildProcess.h"
#include "DiscFolder.h"
#include "FileText.h"
#include "WinePaths.h"

#include <gtest/gtest.h>

#include <windows.h>
#include <imagehlp.h>

#include <stdint.h>

#include <string>

namespace {

const unsigned runFromSwap = 0x0400;

// The fields the mark touches, located as in any PE image.
struct Image {
    std::string bytes;

    unsigned read16(size_t at) const { return uint8_t(bytes[at]) | uint8_t(bytes[at + 1]) << 8; }
    uint32_t read32(size_t at) const { return read16(at) | uint32_t(read16(at + 2)) << 16; }
    void write16(size_t at, unsigned value) {
        bytes[at] = char(value);
        bytes[at + 1] = char(value >> 8);
    }
    void write32(size_t at, uint32_t value) {
        write16(at, value & 0xffff);
        write16(at + 2, value >> 16);
    }
    size_t newHeader() const { return read32(0x3c); }
    size_t characteristicsAt() const { return newHeader() + 4 + 18; }
    size_t optionalHeader() const { return newHeader() + 4 + 20; }
    size_t checksumAt() const { return optionalHeader() + 64; }

    unsigned characteristics() const { return read16(characteristicsAt()); }
    void setCharacteristics(unsigned value) { write16(characteristicsAt(), value); }
    uint32_t checksum() const { return read32(checksumAt()); }
    void setChecksum(uint32_t value) { write32(checksumAt(), value); }
};

// A built driver before the mark: the build has marked it already.
Image unmarkedProgram() {
    Image image{fileText(windowsPathOf(UNINSTALLDRIVER_EXE))};
    image.setCharacteristics(image.characteristics() & ~runFromSwap);
    return image;
}

struct Sums {
    DWORD header = 0;
    DWORD computed = 0;
};

Sums checksumsOf(const std::string& path) {
    Sums sums;
    EXPECT_EQ(MapFileAndCheckSumA(path.c_str(), &sums.header, &sums.computed), DWORD(CHECKSUM_SUCCESS)) << path;
    return sums;
}

// The tool's exit status on the file.
DWORD markRunFromSwap(const std::string& path) {
    std::string tool = windowsPathOf(MARK_RUN_FROM_SWAP_EXE);
    ChildProcess::Options options;
    options.commandLine = "\"" + tool + "\" \"" + path + "\"";
    ChildProcess child(tool, options);
    EXPECT_TRUE(child.waitForExit(10000));
    return child.exitCode();
}

TEST(RunFromSwap, TheBuiltProgramsCarryTheirChecksum) {
    for (const char* program : {CDLAUNCHER_EXE, INSTALLDRIVER_EXE, UNINSTALLDRIVER_EXE}) {
        SCOPED_TRACE(program);
        Sums sums = checksumsOf(windowsPathOf(program));
        EXPECT_NE(sums.header, 0u) << "the linker writes a checksum";
        EXPECT_EQ(sums.header, sums.computed);
    }
}

TEST(RunFromSwap, TheToolSetsTheFlagAndRecomputesANonZeroChecksum) {
    const struct {
        const char* what;
        uint32_t checksum;
        const char* tail;  // appended to the image
    } cases[] = {
        {"a stale checksum", 0x12345678, ""},
        {"a stale checksum, odd length", 0x12345678, "\xab"},
    };
    DiscFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Image image = unmarkedProgram();
        image.setChecksum(c.checksum);
        image.bytes += c.tail;
        folder.writeFile("program.exe", image.bytes);

        ASSERT_EQ(markRunFromSwap(folder.at("program.exe")), 0u);
        Sums sums = checksumsOf(folder.at("program.exe"));
        EXPECT_EQ(sums.header, sums.computed);
        // Nothing else changes.
        image.setCharacteristics(image.characteristics() | runFromSwap);
        image.setChecksum(sums.computed);
        EXPECT_TRUE(fileText(folder.at("program.exe")) == image.bytes);
    }
}

TEST(RunFromSwap, TheToolLeavesAZeroChecksumZero) {
    DiscFolder folder;
    Image image = unmarkedProgram();
    image.setChecksum(0);
    folder.writeFile("program.exe", image.bytes);

    ASSERT_EQ(markRunFromSwap(folder.at("program.exe")), 0u);
    image.setCharacteristics(image.characteristics() | runFromSwap);
    EXPECT_TRUE(fileText(folder.at("program.exe")) == image.bytes);
}

TEST(RunFromSwap, TheToolRefusesAFileThatIsNoPEImage) {
    Image program = unmarkedProgram();
    Image noMZ = program, noSignature = program, romImage = program;
    noMZ.bytes[0] = 'Z';
    noMZ.bytes[1] = 'M';
    noSignature.bytes[program.newHeader()] = 'N';
    romImage.write16(program.optionalHeader(), 0x107);
    const struct {
        const char* what;
        std::string content;
    } cases[] = {
        {"a text", "not a program\r\n"},
        {"ZM for MZ", noMZ.bytes},
        {"NE for PE", noSignature.bytes},
        {"cut off inside the optional header", program.bytes.substr(0, program.checksumAt() + 2)},
        {"a ROM image's optional header", romImage.bytes},
    };
    DiscFolder folder;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        folder.writeFile("file.exe", c.content);
        EXPECT_EQ(markRunFromSwap(folder.at("file.exe")), 1u);
        EXPECT_TRUE(fileText(folder.at("file.exe")) == c.content) << "the file changed";
    }
}

}  // namespace
