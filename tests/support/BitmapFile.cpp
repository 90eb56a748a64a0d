#include "BitmapFile.h"

#include <stdexcept>

std::string bitmapBytes(int width, int height, COLORREF colour) {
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

    std::string row(rowSize, '\0');
    for (int x = 0; x < width; ++x) {  // blue, green, red
        row[x * 3] = char(GetBValue(colour));
        row[x * 3 + 1] = char(GetGValue(colour));
        row[x * 3 + 2] = char(GetRValue(colour));
    }
    std::string bytes(reinterpret_cast<const char*>(&file), sizeof file);
    bytes.append(reinterpret_cast<const char*>(&info), sizeof info);
    for (int y = 0; y < height; ++y) bytes += row;
    return bytes;
}

void writeBitmapFile(const std::string& path, int width, int height, COLORREF colour) {
    std::string bytes = bitmapBytes(width, height, colour);
    HANDLE output = CreateFileA(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (output == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot write " + path);
    DWORD written = 0;
    bool ok = WriteFile(output, bytes.data(), DWORD(bytes.size()), &written, nullptr) && written == bytes.size();
    CloseHandle(output);
    if (!ok) throw std::runtime_error("cannot write " + path);
}
