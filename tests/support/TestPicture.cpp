#include "TestPicture.h"

#include <algorithm>
#include <stdexcept>

namespace {
unsigned hash(unsigned value) {
    value ^= value >> 16;
    value *= 0x7feb352dU;
    value ^= value >> 15;
    value *= 0x846ca68bU;
    return value ^ (value >> 16);
}

// A level of the given bits widened to 8 bits by repeating its high bits.
BYTE widened(unsigned level, int bits) {
    level &= (1u << bits) - 1;
    return BYTE(bits >= 8 ? level : (level << (8 - bits)) | (level >> (2 * bits - 8)));
}
}  // namespace

void TestPicture::set(int x, int y, COLORREF colour) {
    size_t at = size_t(y) * width_ + x;
    pixels_[at] = colour;
    auto known = std::find(colours_.begin(), colours_.end(), colour);
    indexes_[at] = int(known - colours_.begin());
    if (known == colours_.end()) colours_.push_back(colour);
}

TestPicture TestPicture::solid(int width, int height, COLORREF colour) {
    TestPicture picture;
    picture.width_ = width;
    picture.height_ = height;
    picture.pixels_.assign(size_t(width) * height, colour);
    picture.indexes_.assign(size_t(width) * height, 0);
    if (!picture.pixels_.empty()) picture.colours_.push_back(colour);
    return picture;
}

TestPicture TestPicture::pattern(int width, int height, int colours, ChannelDepth depth) {
    for (int bits : {depth.red, depth.green, depth.blue})
        if (bits < 4 || bits > 8) throw std::invalid_argument("a channel depth outside 4 to 8 bits");
    if (colours < 1 || colours > 256 || colours > 1 << (depth.red + depth.green + depth.blue))
        throw std::invalid_argument("more colours than the depth holds");
    std::vector<COLORREF> palette;
    for (unsigned k = 0; int(palette.size()) < colours; ++k) {
        unsigned h = hash(k + 1);
        COLORREF c = RGB(widened(h, depth.red), widened(h >> 8, depth.green), widened(h >> 16, depth.blue));
        if (std::find(palette.begin(), palette.end(), c) == palette.end()) palette.push_back(c);
    }
    TestPicture picture = solid(width, height, 0);
    picture.colours_.clear();
    unsigned runs = 0;
    for (int y = 0; y < height; ++y) {
        const int length = 1 + y % 4;
        for (int x = 0; x < width; x += length, ++runs) {
            unsigned index = runs < unsigned(colours) ? runs : hash(runs) % unsigned(colours);
            for (int i = x; i < x + length && i < width; ++i) picture.set(i, y, palette[index]);
        }
    }
    if (runs < unsigned(colours)) throw std::invalid_argument("fewer runs than colours");
    return picture;
}

int TestPicture::countDifferent(const Pixels& shown) const {
    if (width_ != shown.width() || height_ != shown.height())
        return std::max(width_ * height_, shown.width() * shown.height());
    int different = 0;
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x) different += at(x, y) != shown.at(x, y);
    return different;
}
