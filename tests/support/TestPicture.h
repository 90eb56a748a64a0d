#pragma once

#include "Pixels.h"

#include <windows.h>

#include <vector>

// Bits per channel that a file format keeps: 8, or 5 and 6 for 16-bit BMPs.
struct ChannelDepth {
    int red = 8, green = 8, blue = 8;
};

// A picture given pixel by pixel, row 0 at the top, as a test expects to see it.
class TestPicture {
public:
    TestPicture() = default;
    static TestPicture solid(int width, int height, COLORREF colour);
    // Runs of 1 to 4 equal pixels (the length changes from row to row), each
    // in one of colours distinct colours (1 to 256): the first runs take every
    // colour once, the rest take them at random, so that no row is another's
    // mirror. Each channel is a level of its depth (4 to 8 bits) widened to 8
    // bits by repeating its bits, as decoders widen it, so that a file of that
    // depth holds it exactly. Throws std::invalid_argument when the picture has
    // fewer runs than colours or the depths fewer colours.
    static TestPicture pattern(int width, int height, int colours, ChannelDepth depth = ChannelDepth());

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    COLORREF at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }
    // The distinct colours, in order of first appearance, and a pixel's index among them.
    const std::vector<COLORREF>& colours() const { return colours_; }
    int indexAt(int x, int y) const { return indexes_[size_t(y) * width_ + x]; }

    // The pixels that differ from what was shown, or all of the larger
    // picture's when the sizes differ.
    int countDifferent(const Pixels& shown) const;

private:
    void set(int x, int y, COLORREF colour);

    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
    std::vector<int> indexes_;
    std::vector<COLORREF> colours_;
};
