#pragma once

#include <windows.h>

#include <string>
#include <vector>

// A copy of what the screen shows in a rectangle, taken from the screen's
// device context, so it is what the user sees, including any window on top.
// Wine copies a process's drawing to the screen shortly after it paints:
// poll with waitUntil rather than expect a picture at once.
class Pixels {
public:
    static Pixels ofScreen(const RECT& screenRect);
    // The client area of a window.
    static Pixels ofClient(HWND window);
    // The whole window, frame included.
    static Pixels ofWindow(HWND window);
    // A rectangle of any device context, such as a memory one drawn by the test.
    static Pixels ofDC(HDC source, const RECT& rect);
    // All of a bitmap that no device context holds.
    static Pixels ofBitmap(HBITMAP bitmap);

    int width() const { return width_; }
    int height() const { return height_; }
    // A pixel as red, green and blue; (x, y) from the rectangle's top-left corner.
    COLORREF at(int x, int y) const;
    // The number of pixels in [left, right) x [top, bottom) that differ from
    // colour; the whole picture by default.
    int countOther(COLORREF colour) const;
    int countOther(COLORREF colour, const RECT& part) const;
    // Writes the picture as a PPM file, for looking at a failure.
    bool save(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<COLORREF> pixels_;
};

// Moves the pointer to the screen's top-left corner, away from any window
// under test, so that no test is disturbed by where the pointer happens to be.
void parkPointer();
