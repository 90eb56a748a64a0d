/*
 * Damages valid picture files in systematic and pseudo-random ways and loads every result with
 * IGBitmap. All variants are built in memory first, from one list of fixtures, then written and
 * loaded one at a time. A load may succeed or be refused with IAccessError, but it must not crash,
 * give an empty size or leave its bitmap behind. The name of the current variant is kept in a
 * global, because the crash filter has no other way to learn it.
 */
#include "BmpFile.h"
#include "DiscFolder.h"
#include "EncodedPicture.h"
#include "IException.h"
#include "IGBitmap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// The damaged file being loaded, named when the process crashes on it.
std::string loading;

LONG WINAPI nameTheFile(EXCEPTION_POINTERS* exception) {
    std::fprintf(stderr, "crashed (%08lx) loading %s\n", exception->ExceptionRecord->ExceptionCode, loading.c_str());
    // Flushed at once, since the process is about to end. The return value then passes the
    // exception on, so the crash is still treated as one.
    std::fflush(stderr);
    return EXCEPTION_CONTINUE_SEARCH;
}

// An undamaged file from which the variants are made.
struct Fixture {
    std::string name;
    std::string extension;
    std::string bytes;
    // Decides whether addFieldDamage is applied. A core header has narrower fields at other
    // offsets, so writing at the info header's positions would not hit the fields named.
    bool bmpInfoHeader;  // a BMP with a header of 40 bytes or more
};

struct Damaged {
    std::string name;
    // Points into the test's array of fixtures, which must stay in place as long as the list is
    // used.
    const Fixture* fixture;
    std::string bytes;
};

// A linear congruential generator with a fixed seed, so that each run damages the same bytes and a
// reported name can be reproduced. Unsigned overflow is its modulus.
class Random {
public:
    // Drops the low 8 bits, which repeat after short periods in such a generator; 24 bits remain.
    unsigned next() { return state_ = state_ * 1103515245u + 12345u, state_ >> 8; }
    // n must not be 0.
    unsigned below(unsigned n) { return next() % n; }

private:
    unsigned state_ = 20270101;
};

// Cut short at every length through the headers and then at spread-out lengths.
void addTruncations(std::vector<Damaged>& out, const Fixture& fixture) {
    const std::string& name = fixture.name;
    const std::string& bytes = fixture.bytes;
    // Up to 80 bytes every length is tried, then about twelve more. For 1000 bytes the step is 920
    // / 12 + 1 = 77, giving 80, 157 and so on to 927. The subtraction cannot wrap: it is evaluated
    // only once length has reached 80, and the size is larger than that.
    for (size_t length = 0; length < bytes.size(); length += length < 80 ? 1 : (bytes.size() - 80) / 12 + 1)
        out.push_back({name + " cut to " + std::to_string(length), &fixture, bytes.substr(0, length)});
    out.push_back({name + " without its last byte", &fixture, bytes.substr(0, bytes.size() - 1)});
}

// Single bytes replaced, most of them in the headers where a decoder takes its sizes.
void addFlips(std::vector<Damaged>& out, const Fixture& fixture, Random& random) {
    const std::string& bytes = fixture.bytes;
    for (int i = 0; i < 40; ++i) {
        std::string damaged = bytes;
        // Two of every three positions fall within the first 128 bytes, or within the whole file
        // if it is shorter; the third may be anywhere.
        size_t at = i % 3 ? random.below(unsigned(std::min<size_t>(bytes.size(), 128))) : random.below(unsigned(bytes.size()));
        static const unsigned values[] = {0x00, 0xff, 0x80, 0x7f, 0x01};
        // Odd rounds take an extreme value from the list, even rounds any byte. The new byte may
        // equal the old one; the file is then intact and simply loads.
        damaged[at] = char(i % 2 ? values[random.below(5)] : random.below(256));
        out.push_back({fixture.name + " byte " + std::to_string(at) + " set to " + std::to_string(BYTE(damaged[at])),
                       &fixture, damaged});
    }
}

// Header fields of a BMP's info header that claim more, or other, than the file holds.
void addFieldDamage(std::vector<Damaged>& out, const Fixture& fixture) {
    // Each value is tried alone, in a fresh copy, with the other fields left right. The large
    // DWORDs are also negative numbers when read as signed: DWORD(-2000) as a height announces
    // 2000 rows stored top down, and 0x80000000 has no positive counterpart, so negating it
    // overflows.
    const struct {
        const char* field;
        size_t at, width;
        std::vector<DWORD> values;
    } fields[] = {
        {"width", bmpField::width, 4, {0, 2000, 4000, 65535, 0x7fffffff, 0x80000000u, DWORD(-23)}},
        {"height", bmpField::height, 4, {0, 2000, 65535, 0x7fffffff, 0x80000000u, DWORD(-2000)}},
        {"bit count", bmpField::bitCount, 2, {0, 2, 3, 7, 64, 0xffff}},
        {"compression", bmpField::compression, 4, {0, 1, 2, 3, 4, 5, 6, 0xffffffffu}},
        {"image size", bmpField::sizeImage, 4, {0, 1, 0xffffffffu}},
        {"colours used", bmpField::coloursUsed, 4, {1, 257, 0x01000000, 0xffffffffu}},
        {"pixel offset", bmpField::pixelOffset, 4, {0, 14, 0xffff, 0xffffffffu}},
        {"header size", bmpField::headerSize, 4, {0, 13, 39, 41, 0xffffffffu}},
    };
    for (const auto& f : fields)
        for (DWORD value : f.values) {
            std::string damaged = fixture.bytes;
            setField(damaged, f.at, f.width, value);
            out.push_back({fixture.name + " " + f.field + " " + std::to_string(value), &fixture, damaged});
        }
}

// Damaged pictures of every format: each either loads or throws the class
// library's exception, and none crashes or keeps its bitmap once destroyed.
TEST(PictureFuzz, DamagedFilesLoadOrThrowTheClassLibrarysException) {
    // The filter applies to the whole process and stays installed after this test.
    SetUnhandledExceptionFilter(nameTheFile);
    const TestPicture picture = TestPicture::pattern(37, 19, 256);
    const TestPicture fewColours = TestPicture::pattern(37, 19, 16);
    const BmpLayout fiveSixFive = BmpLayout::fiveSixFive();
    const Fixture fixtures[] = {
        {"1-bit BMP", "bmp", bmpBytes(TestPicture::pattern(37, 19, 2), BmpLayout::of(1)), true},
        {"4-bit BMP", "bmp", bmpBytes(fewColours, BmpLayout::of(4)), true},
        {"RLE4 BMP", "bmp", bmpBytes(fewColours, BmpLayout::of(4, BmpLayout::rle4)), true},
        {"8-bit BMP", "bmp", bmpBytes(picture, BmpLayout::of(8)), true},
        {"RLE8 BMP", "bmp", bmpBytes(picture, BmpLayout::of(8, BmpLayout::rle8)), true},
        {"8-bit BMP, core header", "bmp", bmpBytes(picture, BmpLayout::of(8, BmpLayout::none, BmpLayout::core)), false},
        {"5-6-5 BMP", "bmp", bmpBytes(TestPicture::pattern(37, 19, 256, fiveSixFive.depth()), fiveSixFive), true},
        {"24-bit BMP", "bmp", bmpBytes(picture, BmpLayout::of(24)), true},
        {"top-down BMP", "bmp", bmpBytes(picture, BmpLayout::of(24).withTopDownRows()), true},
        {"32-bit BMP, V5 header", "bmp", bmpBytes(picture, BmpLayout::of(32, BmpLayout::none, BmpLayout::v5)), true},
        {"PNG", "png", encodedPicture(picture, "png"), false},
        {"GIF", "gif", encodedPicture(picture, "gif"), false},
        {"TIFF", "tif", encodedPicture(picture, "tif"), false},
        {"JPEG", "jpg", encodedPicture(picture, "jpg"), false},
    };

    // One generator serves all fixtures in turn, so inserting or reordering fixtures changes the
    // random damage of those that follow.
    Random random;
    std::vector<Damaged> files;
    for (const Fixture& f : fixtures) {
        addTruncations(files, f);
        addFlips(files, f, random);
        if (f.bmpInfoHeader) addFieldDamage(files, f);
    }

    DiscFolder folder;
    int loaded = 0, refused = 0;
    for (const Damaged& file : files) {
        const std::string name = "damaged." + file.fixture->extension, path = folder.at(name);
        // Variants with the same extension overwrite one another, so the folder holds one file per
        // extension at most.
        folder.writeFile(name, file.bytes);
        // Set before the load, or a crash would be blamed on the previous file.
        loading = file.name;
        HBITMAP handle = nullptr;
        try {
            IGBitmap bitmap(IString(path.c_str()));
            handle = bitmap.handle();
            ++loaded;
            // Damaged pixels are acceptable in a picture that loads, but its size must be usable.
            EXPECT_GT(bitmap.size().width(), 0) << file.name;
            EXPECT_GT(bitmap.size().height(), 0) << file.name;
        } catch (const IAccessError& e) {
            ++refused;
            EXPECT_EQ(std::string(e.text()), "Cannot load picture: " + path) << file.name;
        }
        // Still null if the constructor threw. Otherwise the object has been destroyed by now, and
        // the handle must be dead; the first one that is not ends the test.
        if (handle) {
            ASSERT_EQ(GetObjectType(handle), 0u) << "not deleted: " << file.name;
        }
    }
    loading.clear();
    std::printf("%zu damaged pictures: %d loaded, %d refused\n", files.size(), loaded, refused);
    // If no file were refused, the damage would not be reaching the decoders' checks.
    EXPECT_GT(refused, 0);
}

}  // namespace
