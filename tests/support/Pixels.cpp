#include "Pixels.h"

#include "TopLevelWindows.h"

#include <cstdio>

Pixels Pixels::ofScreen(const RECT& rect) {
    HDC screen = GetDC(nullptr);
    Pixels picture = ofDC(screen, rect);
    ReleaseDC(nullptr, screen);
    return picture;
}

Pixels Pixels::ofDC(HDC source, const RECT& rect) {
    Pixels picture;
    picture.width_ = rect.right > rect.left ? rect.right - rect.left : 0;
    picture.height_ = rect.bottom > rect.top ? rect.bottom - rect.top : 0;
    picture.pixels_.resize(size_t(picture.width_) * picture.height_);
    if (picture.pixels_.empty()) return picture;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.width_;
    info.bmiHeader.biHeight = -picture.height_;  // top row first
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC memory = CreateCompatibleDC(source);
    HBITMAP bitmap = CreateDIBSection(source, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    BitBlt(memory, 0, 0, picture.width_, picture.height_, source, rect.left, rect.top, SRCCOPY);
    GdiFlush();
    const DWORD* row = static_cast<const DWORD*>(bits);
    for (size_t i = 0; i < picture.pixels_.size(); ++i)  // 0x00RRGGBB to COLORREF
        picture.pixels_[i] = RGB((row[i] >> 16) & 0xff, (row[i] >> 8) & 0xff, row[i] & 0xff);
    SelectObject(memory, previous);
    DeleteObject(bitmap);
    DeleteDC(memory);
    return picture;
}

Pixels Pixels::ofBitmap(HBITMAP bitmap) {
    BITMAP header = {};
    if (!GetObjectA(bitmap, sizeof header, &header)) return Pixels();
    HDC memory = CreateCompatibleDC(nullptr);
    HGDIOBJ previous = SelectObject(memory, bitmap);
    Pixels picture = ofDC(memory, RECT{0, 0, header.bmWidth, header.bmHeight < 0 ? -header.bmHeight : header.bmHeight});
    SelectObject(memory, previous);
    DeleteDC(memory);
    return picture;
}

Pixels Pixels::ofClient(HWND window) { return ofScreen(clientRectOnScreen(window)); }

Pixels Pixels::ofWindow(HWND window) { return ofScreen(windowRect(window)); }

COLORREF Pixels::at(int x, int y) const { return pixels_[size_t(y) * width_ + x]; }

int Pixels::countOther(COLORREF colour) const { return countOther(colour, RECT{0, 0, width_, height_}); }

int Pixels::countOther(COLORREF colour, const RECT& part) const {
    int count = 0;
    for (int y = part.top > 0 ? part.top : 0; y < part.bottom && y < height_; ++y)
        for (int x = part.left > 0 ? part.left : 0; x < part.right && x < width_; ++x)
            if (at(x, y) != colour) ++count;
    return count;
}

bool Pixels::save(const std::string& path) const {
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    std::fprintf(file, "P6 %d %d 255\n", width_, height_);
    for (COLORREF pixel : pixels_) {
        unsigned char rgb[3] = {GetRValue(pixel), GetGValue(pixel), GetBValue(pixel)};
        std::fwrite(rgb, 1, 3, file);
    }
    return std::fclose(file) == 0;
}

// Wine ignores a move to where it believes the pointer already is, so step
// through another point first.
void parkPointer() {
    SetCursorPos(1, 1);
    SetCursorPos(0, 0);
}
