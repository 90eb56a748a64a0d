/*
 * Writes pictures to a disc folder, loads them with IGBitmap and compares the result with the
 * pixels that went in. BMP files run through a table of layouts, one test each; the encoded
 * formats share one test, and a last one pairs file names with contents that do or do not suit
 * them. The comparisons ask for no differing pixel at all, except for JPEG, where the size alone
 * is checked.
 */
#include "BmpFile.h"
#include "DiscFolder.h"
#include "EncodedPicture.h"
#include "IException.h"
#include "IGBitmap.h"
#include "Pixels.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

// Odd sizes, so that every row of every layout ends in padding, and runs
// enough for 256 colours.
const int width = 37, height = 19;

// One BMP layout together with the number of colours in the pattern stored in it.
struct BmpCase {
    const char* name;
    BmpLayout layout;
    int colours;
};

// Found by GoogleTest through the parameter's type; without it a failing case would be printed as
// raw bytes.
void PrintTo(const BmpCase& c, std::ostream* out) { *out << c.name; }

// The names become part of the test names, so they must be unique and consist of letters and
// digits. Where a layout has a shortened palette, the colour count matches it, as with
// withPalette(5) and 5 colours, so that the pattern needs no entry that the file lacks.
const BmpCase bmpCases[] = {
    {"bits1", BmpLayout::of(1), 2},
    {"bits1Core", BmpLayout::of(1, BmpLayout::none, BmpLayout::core), 2},
    {"bits4", BmpLayout::of(4), 16},
    {"bits4FivePaletteEntries", BmpLayout::of(4).withPalette(5), 5},
    {"bits4Core", BmpLayout::of(4, BmpLayout::none, BmpLayout::core), 16},
    {"bits8", BmpLayout::of(8), 256},
    {"bits8FortyPaletteEntries", BmpLayout::of(8).withPalette(40), 40},
    {"bits8Core", BmpLayout::of(8, BmpLayout::none, BmpLayout::core), 256},
    {"bits8V4", BmpLayout::of(8, BmpLayout::none, BmpLayout::v4), 256},
    {"bits8TopDown", BmpLayout::of(8).withTopDownRows(), 256},
    {"rle4", BmpLayout::of(4, BmpLayout::rle4), 16},
    {"rle4ThreeColours", BmpLayout::of(4, BmpLayout::rle4), 3},  // many runs of two alternating colours
    {"rle8", BmpLayout::of(8, BmpLayout::rle8), 256},
    {"rle8V5", BmpLayout::of(8, BmpLayout::rle8, BmpLayout::v5), 256},
    {"bits16", BmpLayout::of(16), 256},
    {"bits16FiveFiveFiveFields", BmpLayout::of(16).withMasks(0x7c00, 0x03e0, 0x001f), 256},
    {"bits16FiveSixFive", BmpLayout::fiveSixFive(), 256},
    {"bits16FiveSixFiveV5", BmpLayout::fiveSixFive(BmpLayout::v5), 256},
    {"bits16FiveSixFiveTopDown", BmpLayout::fiveSixFive().withTopDownRows(), 256},
    {"bits24", BmpLayout::of(24), 256},
    {"bits24Core", BmpLayout::of(24, BmpLayout::none, BmpLayout::core), 256},
    {"bits24V4", BmpLayout::of(24, BmpLayout::none, BmpLayout::v4), 256},
    {"bits24V5", BmpLayout::of(24, BmpLayout::none, BmpLayout::v5), 256},
    {"bits24TopDown", BmpLayout::of(24).withTopDownRows(), 256},
    {"bits32", BmpLayout::of(32), 256},
    {"bits32Fields", BmpLayout::of(32).withMasks(0xff0000, 0x00ff00, 0x0000ff), 256},
    {"bits32V5WithAlpha", BmpLayout::of(32, BmpLayout::none, BmpLayout::v5).withMasks(0xff0000, 0x00ff00, 0x0000ff), 256},
    {"bits32TopDown", BmpLayout::of(32).withTopDownRows(), 256},
};

class BmpFormats : public testing::TestWithParam<BmpCase> {
protected:
    // Each test gets a fixture object, and so a folder, of its own; that is why all cases can use
    // the same file name.
    DiscFolder folder;
};

// Each layout shows the very pixels that it stores, the right way up.
TEST_P(BmpFormats, LoadTheStoredPixels) {
    const BmpCase& c = GetParam();
    // The layout's depth goes into the pattern because the check below accepts no rounding: the
    // picture has to consist of colours that the layout can hold exactly.
    TestPicture picture = TestPicture::pattern(width, height, c.colours, c.layout.depth());
    folder.writeFile("picture.bmp", bmpBytes(picture, c.layout));
    // Kept outside the try block, so that the handle's value can still be examined after the
    // bitmap object is gone.
    HBITMAP handle = nullptr;
    try {
        IGBitmap bitmap(IString(folder.at("picture.bmp").c_str()));
        handle = bitmap.handle();
        EXPECT_EQ(bitmap.size().width(), width);
        EXPECT_EQ(bitmap.size().height(), height);
        Pixels shown = Pixels::ofBitmap(bitmap.handle());
        EXPECT_EQ(picture.countDifferent(shown), 0);
        // Names the first three wrong pixels at most, as one misread row could otherwise produce
        // dozens of messages; the count above already covers the whole picture. The coordinates
        // are written before std::hex takes effect and so stay decimal.
        for (int y = 0, reported = 0; y < height && reported < 3; ++y)
            for (int x = 0; x < width && reported < 3; ++x)
                if (shown.at(x, y) != picture.at(x, y)) {
                    ++reported;
                    ADD_FAILURE() << "at (" << x << ", " << y << ") " << std::hex << shown.at(x, y) << " instead of "
                                  << picture.at(x, y);
                }
    } catch (const IException& e) {
        // FAIL returns from the test, so the handle check below runs only after a successful load.
        FAIL() << "not loaded: " << e.text();
    }
    // The bitmap was destroyed at the end of the try block. GetObjectType gives 0 for a handle
    // that no longer names a GDI object, so any other value means that the destructor left it
    // alive.
    EXPECT_EQ(GetObjectType(handle), 0u) << "the bitmap outlives its object";
}

INSTANTIATE_TEST_SUITE_P(Picture, BmpFormats, testing::ValuesIn(bmpCases),
                         [](const testing::TestParamInfo<BmpCase>& info) { return info.param.name; });

// The other formats keep their pixels too, but for JPEG, which only keeps the size.
TEST(OtherFormats, LoadTheStoredPixels) {
    DiscFolder folder;
    // 256 colours is the most that a GIF palette holds, so this one picture can serve all four
    // formats.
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
                EXPECT_EQ(picture.countDifferent(Pixels::ofBitmap(bitmap.handle())), 0);
            }
        } catch (const IException& e) {
            // Unlike FAIL, this does not leave the test, so the remaining formats are still tried.
            ADD_FAILURE() << "not loaded: " << e.text();
        }
    }
}

// The file name's extension, in any case, chooses the decoder; the content does not.
TEST(PictureFormats, TheExtensionChoosesTheDecoder) {
    DiscFolder folder;
    TestPicture picture = TestPicture::pattern(width, height, 16);
    const std::string bmp = bmpBytes(picture), png = encodedPicture(picture, "png");
    // The bytes are references to the two strings above, which outlive the table. The rows that
    // must not load cover content of the other format, a name without a dot, a name that is only
    // "bmp", a dot that belongs to the folder instead of the file, and an extension that is not
    // known.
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
    // Has to exist before the loop writes "dot.bmp.folder\file" into it.
    folder.makeFolder("dot.bmp.folder");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        folder.writeFile(c.name, c.bytes);
        bool loaded = false;
        try {
            IGBitmap bitmap(IString(folder.at(c.name).c_str()));
            // Loading alone is not enough: a row that should load passes only if every pixel is
            // right as well.
            loaded = picture.countDifferent(Pixels::ofBitmap(bitmap.handle())) == 0;
        } catch (const IAccessError& e) {
            // The message must name the full path as it was given. Just this exception class is
            // caught here; one of an unrelated class would end the test as a failure.
            EXPECT_EQ(std::string(e.text()), "Cannot load picture: " + folder.at(c.name));
        }
        EXPECT_EQ(loaded, c.loads);
    }
}

}  // namespace
