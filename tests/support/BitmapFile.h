#pragma once

#include <windows.h>

#include <string>

// Writes a picture file of one colour in the BMP format (24 bits per pixel),
// for tests that need a picture of a given size. Throws std::runtime_error.
void writeBitmapFile(const std::string& path, int width, int height, COLORREF colour);
