#pragma once

#include "TestPicture.h"

#include <windows.h>

#include <string>

// How a BMP file stores its picture: every layout that disc authors' tools write.
struct BmpLayout {
    enum Header { core, info, v4, v5 };  // 12, 40, 108 and 124 bytes
    enum Compression { none, rle4, rle8, bitFields };

    int bitCount = 24;  // 1, 4, 8, 16, 24 or 32; 4 for rle4, 8 for rle8
    Compression compression = none;
    Header header = info;
    bool topDown = false;  // a negative height: rows stored top row first
    DWORD masks[3] = {};   // red, green and blue, for bitFields
    // Palette entries written, for 1, 4 and 8 bits: at least the picture's
    // colours; 0 writes them all and leaves the count field 0.
    int paletteSize = 0;

    static BmpLayout of(int bitCount, Compression compression = none, Header header = info);
    // 16 bits: red and blue in 5, green in 6.
    static BmpLayout fiveSixFive(Header header = info);
    BmpLayout withTopDownRows() const;
    BmpLayout withPalette(int entries) const;
    BmpLayout withMasks(DWORD red, DWORD green, DWORD blue) const;  // bit fields

    // The depth of each channel, for TestPicture::pattern.
    ChannelDepth depth() const;
};

// The bytes of a BMP file holding the picture; 1, 4 and 8 bits hold at most
// 2, 16 and 256 colours. 32 bits with an alpha mask (bit fields in a V4 or V5
// header) store alpha 0x40 in every pixel, 32 bits without one store 0 in the
// unused byte. Throws std::invalid_argument for a layout that no BMP can have.
std::string bmpBytes(const TestPicture& picture, const BmpLayout& layout = BmpLayout());

// Overwrites a little-endian header field of width bytes at an offset below.
void setField(std::string& bmp, size_t at, size_t width, DWORD value);

// Offsets of header fields that a test damages, in headers of 40 bytes or
// more (a core header's fields are 16 bits wide and lie elsewhere).
namespace bmpField {
const size_t pixelOffset = 10, headerSize = 14, width = 18, height = 22, bitCount = 28, compression = 30,
             sizeImage = 34, coloursUsed = 46;
}
