#include "BmpFile.h"

#include <stdexcept>
#include <vector>

namespace {
int bitsIn(DWORD mask) {
    int bits = 0;
    for (; mask; mask &= mask - 1) ++bits;
    return bits;
}

int shiftOf(DWORD mask) {
    int shift = 0;
    while (mask && !(mask & 1)) mask >>= 1, ++shift;
    return shift;
}

// Little-endian fields, appended.
class Bytes {
public:
    Bytes& byte(unsigned value) {
        text_ += char(value & 0xff);
        return *this;
    }
    Bytes& word(unsigned value) { return byte(value).byte(value >> 8); }
    Bytes& dword(DWORD value) { return word(value & 0xffff).word(value >> 16); }
    Bytes& append(const std::string& more) {
        text_ += more;
        return *this;
    }
    void padTo(size_t multiple) {
        while (text_.size() % multiple) byte(0);
    }
    size_t size() const { return text_.size(); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

struct Masks {
    DWORD channel[3];  // red, green, blue
};

Masks masksOf(const BmpLayout& layout) {
    if (layout.compression == BmpLayout::bitFields) return {{layout.masks[0], layout.masks[1], layout.masks[2]}};
    if (layout.bitCount == 16) return {{0x7c00, 0x03e0, 0x001f}};
    return {{0xff0000, 0x00ff00, 0x0000ff}};
}

bool hasAlphaMask(const BmpLayout& layout) {
    return layout.header >= BmpLayout::v4 && layout.compression == BmpLayout::bitFields && layout.bitCount == 32;
}

DWORD packed(COLORREF colour, const Masks& masks) {
    const BYTE channel[3] = {GetRValue(colour), GetGValue(colour), GetBValue(colour)};
    DWORD value = 0;
    for (int i = 0; i < 3; ++i) {
        int bits = bitsIn(masks.channel[i]);
        value |= DWORD(channel[i] >> (8 - bits)) << shiftOf(masks.channel[i]);
    }
    return value;
}

// Rows in file order, each padded to four bytes.
std::string uncompressedRows(const TestPicture& picture, const BmpLayout& layout) {
    const Masks masks = masksOf(layout);
    // Alpha that a tool writes with an alpha mask; without one the byte is unused.
    const DWORD alpha = hasAlphaMask(layout) ? 0x40000000u : 0;
    Bytes rows;
    for (int i = 0; i < picture.height(); ++i) {
        int y = layout.topDown ? i : picture.height() - 1 - i;
        if (layout.bitCount <= 8) {
            unsigned acc = 0;
            int filled = 0;
            for (int x = 0; x < picture.width(); ++x) {
                acc = acc << layout.bitCount | unsigned(picture.indexAt(x, y));
                if ((filled += layout.bitCount) == 8) rows.byte(acc), acc = 0, filled = 0;
            }
            if (filled) rows.byte(acc << (8 - filled));
        } else {
            for (int x = 0; x < picture.width(); ++x) {
                COLORREF c = picture.at(x, y);
                if (layout.bitCount == 24) rows.byte(GetBValue(c)).byte(GetGValue(c)).byte(GetRValue(c));
                else if (layout.bitCount == 16) rows.word(packed(c, masks));
                else rows.dword(packed(c, masks) | alpha);
            }
        }
        rows.padTo(4);
    }
    return rows.text();
}

// Runs of two or more equal pixels (in RLE4 also of three or more that
// alternate between two colours) are encoded runs; the pixels between them go
// in absolute mode where there are at least three, else as runs of one.
std::string rleRows(const TestPicture& picture, int bitCount) {
    Bytes data;
    auto absolute = [&](const std::vector<int>& indexes) {
        data.byte(0).byte(unsigned(indexes.size()));
        Bytes pixels;
        for (size_t i = 0; i < indexes.size(); ++i) {
            if (bitCount == 8) pixels.byte(unsigned(indexes[i]));
            else if (i % 2 == 0) pixels.byte(unsigned(indexes[i]) << 4 | (i + 1 < indexes.size() ? unsigned(indexes[i + 1]) : 0));
        }
        pixels.padTo(2);
        data.append(pixels.text());
    };
    auto run = [&](int count, unsigned value) { data.byte(unsigned(count)).byte(value); };
    auto runOfOne = [&](int index) { run(1, bitCount == 8 ? unsigned(index) : unsigned(index) * 0x11u); };
    for (int y = picture.height() - 1; y >= 0; --y) {
        std::vector<int> single;
        auto flush = [&] {
            if (single.size() >= 3) absolute(single);
            else for (int index : single) runOfOne(index);
            single.clear();
        };
        for (int x = 0; x < picture.width();) {
            const int index = picture.indexAt(x, y);
            const int next = bitCount == 4 && x + 1 < picture.width() ? picture.indexAt(x + 1, y) : index;
            auto expected = [&](int i) { return i % 2 ? next : index; };
            int count = 1;
            while (x + count < picture.width() && count < 255 && picture.indexAt(x + count, y) == expected(count))
                ++count;
            if (count == 2 && next != index) count = 1;  // two single pixels
            if (count == 1) {
                single.push_back(index);
                if (single.size() == 255) flush();
            } else {
                flush();
                run(count, bitCount == 8 ? unsigned(index) : unsigned(index) << 4 | unsigned(next));
            }
            x += count;
        }
        flush();
        data.byte(0).byte(0);  // end of line
    }
    data.byte(0).byte(1);  // end of bitmap
    return data.text();
}

// Throws std::invalid_argument for a layout that no BMP file can have.
void checkLayout(const BmpLayout& l) {
    auto refuse = [](const char* why) { throw std::invalid_argument(std::string("no such BMP: ") + why); };
    const int b = l.bitCount;
    if (b != 1 && b != 4 && b != 8 && b != 16 && b != 24 && b != 32) refuse("bit count");
    if (l.header == BmpLayout::core && (l.compression != BmpLayout::none || l.topDown || b == 16 || b == 32 ||
                                        l.paletteSize))
        refuse("a core header holds only 1, 4, 8 and 24 bits, bottom-up, with a full palette");
    if ((l.compression == BmpLayout::rle4 && b != 4) || (l.compression == BmpLayout::rle8 && b != 8))
        refuse("run-length compression of another bit count");
    if ((l.compression == BmpLayout::rle4 || l.compression == BmpLayout::rle8) && l.topDown)
        refuse("top-down run-length compression");
    if (l.compression == BmpLayout::bitFields) {
        if (b != 16 && b != 32) refuse("bit fields of another bit count");
        for (DWORD mask : l.masks)
            if (bitsIn(mask) < 4 || bitsIn(mask) > 8 || ((mask >> shiftOf(mask)) & ((mask >> shiftOf(mask)) + 1)))
                refuse("a mask that is not 4 to 8 bits in a row");
    }
    if (l.paletteSize && (b > 8 || l.paletteSize > 1 << b)) refuse("more palette entries than the bits index");
}
}  // namespace

BmpLayout BmpLayout::of(int bitCount, Compression compression, Header header) {
    BmpLayout l;
    l.bitCount = bitCount;
    l.compression = compression;
    l.header = header;
    return l;
}

BmpLayout BmpLayout::fiveSixFive(Header header) { return of(16, none, header).withMasks(0xf800, 0x07e0, 0x001f); }

BmpLayout BmpLayout::withTopDownRows() const {
    BmpLayout l = *this;
    l.topDown = true;
    return l;
}

BmpLayout BmpLayout::withPalette(int entries) const {
    BmpLayout l = *this;
    l.paletteSize = entries;
    return l;
}

BmpLayout BmpLayout::withMasks(DWORD red, DWORD green, DWORD blue) const {
    BmpLayout l = *this;
    l.compression = bitFields;
    l.masks[0] = red, l.masks[1] = green, l.masks[2] = blue;
    return l;
}

ChannelDepth BmpLayout::depth() const {
    if (bitCount != 16) return ChannelDepth();
    Masks m = masksOf(*this);
    return ChannelDepth{bitsIn(m.channel[0]), bitsIn(m.channel[1]), bitsIn(m.channel[2])};
}

std::string bmpBytes(const TestPicture& picture, const BmpLayout& layout) {
    checkLayout(layout);
    const bool indexed = layout.bitCount <= 8;
    const int entries = indexed ? (layout.paletteSize ? layout.paletteSize : 1 << layout.bitCount) : 0;
    if (indexed && int(picture.colours().size()) > entries)
        throw std::invalid_argument("more colours than the palette holds");
    const bool rle = layout.compression == BmpLayout::rle4 || layout.compression == BmpLayout::rle8;
    std::string pixels = rle ? rleRows(picture, layout.bitCount) : uncompressedRows(picture, layout);

    Bytes palette;
    for (int i = 0; i < entries; ++i) {
        COLORREF c = i < int(picture.colours().size()) ? picture.colours()[i] : RGB(0x55, 0x55, 0x55);
        palette.byte(GetBValue(c)).byte(GetGValue(c)).byte(GetRValue(c));
        if (layout.header != BmpLayout::core) palette.byte(0);
    }

    Bytes header;
    const int height = layout.topDown ? -picture.height() : picture.height();
    if (layout.header == BmpLayout::core) {
        header.dword(12).word(unsigned(picture.width())).word(unsigned(height)).word(1).word(unsigned(layout.bitCount));
    } else {
        static const DWORD compressionCode[] = {BI_RGB, BI_RLE4, BI_RLE8, BI_BITFIELDS};
        const DWORD size = layout.header == BmpLayout::info ? 40 : layout.header == BmpLayout::v4 ? 108 : 124;
        header.dword(size).dword(DWORD(picture.width())).dword(DWORD(height)).word(1).word(unsigned(layout.bitCount));
        header.dword(compressionCode[layout.compression]).dword(DWORD(pixels.size())).dword(2835).dword(2835);
        header.dword(DWORD(layout.paletteSize)).dword(0);
        const Masks m = masksOf(layout);
        const bool fields = layout.compression == BmpLayout::bitFields;
        if (size > 40) {
            for (DWORD mask : m.channel) header.dword(fields ? mask : 0);
            header.dword(hasAlphaMask(layout) ? 0xff000000u : 0);
            header.dword(0x73524742);                                       // 'sRGB'
            for (int i = 0; i < 9 + 3; ++i) header.dword(0);                 // end points, gamma
            if (size == 124) header.dword(LCS_GM_IMAGES).dword(0).dword(0).dword(0);
        } else if (fields) {
            for (DWORD mask : m.channel) header.dword(mask);
        }
    }

    const DWORD offset = DWORD(14 + header.size() + palette.size());
    Bytes file;
    file.byte('B').byte('M').dword(DWORD(offset + pixels.size())).dword(0).dword(offset);
    return file.append(header.text()).append(palette.text()).append(pixels).text();
}

void setField(std::string& bmp, size_t at, size_t width, DWORD value) {
    for (size_t i = 0; i < width && at + i < bmp.size(); ++i) bmp[at + i] = char(value >> (8 * i));
}
