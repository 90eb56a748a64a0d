#include "BitmapFile.h"

#include <stdexcept>
#include <vector>

void writeBitmapFile(const std::string& path, int width, int height, COLORREF colour) {
    int rowSize = (width * 3 + 3) & ~3;
    BITMAPFILEHEADER file = {};
    BITMAPINFOHEADER info = {};
    file.bfType = 0x4d42;  // "BM"
    file.bfOffBits = sizeof file + sizeof info;
    file.bfSize = file.bfOffBits + DWORD(rowSize) * height;
    info.biSize = sizeof info;
    info.biWidth = width;
    info.biHeight = height;
    info.biPlanes = 1;
    info.biBitCount = 24;
    info.biCompression = BI_RGB;

    std::vector<unsigned char> row(rowSize, 0);
    for (int x = 0; x < width; ++x) {  // blue, green, red
        row[x * 3] = GetBValue(colour);
        row[x * 3 + 1] = GetGValue(colour);
        row[x * 3 + 2] = GetRValue(colour);
    }
    HANDLE output = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + path);
    DWORD written = 0;
    bool ok = WriteFile(output, &file, sizeof file, &written, nullptr) && WriteFile(output, &info, sizeof info, &written, nullptr);
    for (int y = 0; ok && y < height; ++y) ok = WriteFile(output, row.data(), DWORD(rowSize), &written, nullptr) != 0;
    CloseHandle(output);
    if (!ok) throw std::runtime_error("cannot write " + path);
}
