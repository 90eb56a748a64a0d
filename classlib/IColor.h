/*
 * Holds a colour as three bytes that can be read, set in a chain, compared and packed for GDI.
 */
#pragma once

// Red, green and blue bytes.
class IColor {
public:
    // These numbers are labels, not intensities: white is 0, and the constructor's switch gives it
    // 255 in each byte.
    enum Color { white = 0, blue = 1, red = 2, black = 7 };

    // Not explicit, so a Color converts by itself where an IColor is expected.
    IColor(Color standard);
    IColor(unsigned char red, unsigned char green, unsigned char blue) : red_(red), green_(green), blue_(blue) {}

    unsigned char redMix() const { return red_; }
    unsigned char greenMix() const { return green_; }
    unsigned char blueMix() const { return blue_; }
    IColor& setRed(unsigned char value) { red_ = value; return *this; }
    IColor& setGreen(unsigned char value) { green_ = value; return *this; }
    IColor& setBlue(unsigned char value) { blue_ = value; return *this; }

    // The Windows COLORREF: 0x00bbggrr.
    unsigned long asRGBLong() const { return red_ | (green_ << 8) | (unsigned long)(blue_) << 16; }

    bool operator==(const IColor& o) const { return red_ == o.red_ && green_ == o.green_ && blue_ == o.blue_; }
    bool operator!=(const IColor& o) const { return !(*this == o); }

private:
    unsigned char red_, green_, blue_;
};
