#include "BmpFile.h"
#include "DiscFolder.h"
#include "EncodedPicture.h"
#include "IException.h"
#include "IGBitmap.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Odd sizes, so that every row of every layout ends in padding, and runs
// enough for 256 colours.
const int width = 37, height = 19;

struct BmpCase {
    const char* name;
    BmpLayout layout;
    int colours;
};

void PrintTo(const BmpCase& c, std::ostream* out) { *out << c.name; }

BmpLayout layout(int bitCount, BmpLayout::Compression compression = BmpLayout::none,
                 BmpLayout::Header header = BmpLayout::info) {
    BmpLayout l;
    l.bitCount = bitCount;
    l.compression = compression;
    l.header = header;
    return l;
}

BmpLayout topDown(BmpLayout l) {
    l.topDown = true;
    return l;
}

BmpLayout withPalette(BmpLayout l, int entries) {
    l.paletteSize = entries;
    return l;
}

BmpLayout withMasks(BmpLayout l, DWORD red, DWORD green, DWORD blue) {
    l.compression = BmpLayout::bitFields;
    l.masks[0] = red, l.masks[1] = green, l.masks[2] = blue;
    return l;
}

const BmpLayout fiveSixFive = withMasks(layout(16), 0xf800, 0x07e0, 0x001f);

const BmpCase bmpCases[] = {
    {"bits1", layout(1), 2},
    {"bits1Core", layout(1, BmpLayout::none, BmpLayout::core), 2},
    {"bits4", layout(4), 16},
    {"bits4FivePaletteEntries", withPalette(layout(4), 5), 5},
    {"bits4Core", layout(4, BmpLayout::none, BmpLayout::core), 16},
    {"bits8", layout(8), 256},
    {"bits8FortyPaletteEntries", withPalette(layout(8), 40), 40},
    {"bits8Core", layout(8, BmpLayout::none, BmpLayout::core), 256},
    {"bits8V4", layout(8, BmpLayout::none, BmpLayout::v4), 256},
    {"bits8TopDown", topDown(layout(8)), 256},
    {"rle4", layout(4, BmpLayout::rle4), 16},
    {"rle4ThreeColours", layout(4, BmpLayout::rle4), 3},  // many runs of two alternating colours
    {"rle8", layout(8, BmpLayout::rle8), 256},
    {"rle8V5", layout(8, BmpLayout::rle8, BmpLayout::v5), 256},
    {"bits16", layout(16), 256},
    {"bits16FiveFiveFiveFields", withMasks(layout(16), 0x7c00, 0x03e0, 0x001f), 256},
    {"bits16FiveSixFive", fiveSixFive, 256},
    {"bits16FiveSixFiveV5", withMasks(layout(16, BmpLayout::none, BmpLayout::v5), 0xf800, 0x07e0, 0x001f), 256},
    {"bits16FiveSixFiveTopDown", topDown(fiveSixFive), 256},
    {"bits24", layout(24), 256},
    {"bits24Core", layout(24, BmpLayout::none, BmpLayout::core), 256},
    {"bits24V4", layout(24, BmpLayout::none, BmpLayout::v4), 256},
    {"bits24V5", layout(24, BmpLayout::none, BmpLayout::v5), 256},
    {"bits24TopDown", topDown(layout(24)), 256},
    {"bits32", layout(32), 256},
    {"bits32Fields", withMasks(layout(32), 0xff0000, 0x00ff00, 0x0000ff), 256},
    {"bits32V5WithAlpha", withMasks(layout(32, BmpLayout::none, BmpLayout::v5), 0xff0000, 0x00ff00, 0x0000ff), 256},
    {"bits32TopDown", topDown(layout(32)), 256},
};

class BmpFormats : public testing::TestWithParam<BmpCase> {
protected:
    DiscFolder folder;
};

// Each layout shows the very pixels that it stores, the right way up.
TEST_P(BmpFormats, LoadTheStoredPixels) {
    const BmpCase& c = GetParam();
    TestPicture picture = TestPicture::pattern(width, height, c.colours, c.layout.depth());
    folder.writeFile("picture.bmp", bmpBytes(picture, c.layout));
    HBITMAP handle = nullptr;
    try {
        IGBitmap bitmap(IString(folder.at("picture.bmp").c_str()));
        handle = bitmap.handle();
        EXPECT_EQ(bitmap.size().width(), width);
        EXPECT_EQ(bitmap.size().height(), height);
        TestPicture shown = TestPicture::ofBitmap(bitmap.handle());
        EXPECT_EQ(shown.countDifferent(picture), 0);
        for (int y = 0, reported = 0; y < height && reported < 3; ++y)
            for (int x = 0; x < width && reported < 3; ++x)
                if (shown.at(x, y) != picture.at(x, y)) {
                    ++reported;
                    ADD_FAILURE() << "at (" << x << ", " << y << ") " << std::hex << shown.at(x, y) << " instead of "
                                  << picture.at(x, y);
                }
    } catch (const IException& e) {
        FAIL() << "not loaded: " << e.text();
    }
    EXPECT_EQ(GetObjectType(handle), 0u) << "the bitmap outlives its object";
}

INSTANTIATE_TEST_SUITE_P(Picture, BmpFormats, testing::ValuesIn(bmpCases),
                         [](const testing::TestParamInfo<BmpCase>& info) { return info.param.name; });

// The other formats keep their pixels too, but for JPEG, which only keeps the size.
TEST(OtherFormats, LoadTheStoredPixels) {
    DiscFolder folder;
    TestPicture picture = TestPicture::pattern(width, height, 256);
    for (const char* extension : {"png", "gif", "tif", "jpg"}) {
        SCOPED_TRACE(extension);
        const std::string file = folder.at(std::string("picture.") + extension);
        folder.writeFile(std::string("picture.") + extension, encodedPicture(picture, extension));
        try {
            IGBitmap bitmap(IString(file.c_str()));
            EXPECT_EQ(bitmap.size().width(), width);
            EXPECT_EQ(bitmap.size().height(), height);
            if (std::string(extension) != "jpg") {
                EXPECT_EQ(TestPicture::ofBitmap(bitmap.handle()).countDifferent(picture), 0);
            }
        } catch (const IException& e) {
            ADD_FAILURE() << "not loaded: " << e.text();
        }
    }
}

// The file name's extension, in any case, chooses the decoder; the content does not.
TEST(PictureFormats, TheExtensionChoosesTheDecoder) {
    DiscFolder folder;
    TestPicture picture = TestPicture::pattern(width, height, 16);
    const std::string bmp = bmpBytes(picture), png = encodedPicture(picture, "png");
    const struct {
        const char* name;
        const std::string& bytes;
        bool loads;
    } cases[] = {
        {"upper.BMP", bmp, true},      {"mixed.Bmp", bmp, true},   {"two.dots.bmp", bmp, true},
        {"upper.PNG", png, true},      {"bmpInside.png", bmp, false}, {"pngInside.bmp", png, false},
        {"noExtension", bmp, false},   {"bmp", bmp, false},        {"dot.bmp.folder\\file", bmp, false},
        {"unknown.pcx", bmp, false},
    };
    folder.makeFolder("dot.bmp.folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeFile(c.name, c.bytes);
        bool loaded = false;
        try {
            IGBitmap bitmap(IString(folder.at(c.name).c_str()));
            loaded = TestPicture::ofBitmap(bitmap.handle()).countDifferent(picture) == 0;
        } catch (const IAccessError& e) {
            EXPECT_EQ(std::string(e.text()), "Cannot load picture: " + folder.at(c.name));
        }
        EXPECT_EQ(loaded, c.loads);
    }
}

}  // namespace
