#pragma once

#include <windows.h>

#include <string>

// A picture of one colour in the BMP format (24 bits per pixel), for tests
// that need a picture of a given size: the bytes of the file, or the file
// written (that throws std::runtime_error). BmpFile.h writes other layouts.
std::string bitmapBytes(int width, int height, COLORREF colour);
void writeBitmapFile(const std::string& path, int width, int height, COLORREF colour);
