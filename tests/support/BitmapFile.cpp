#include "BitmapFile.h"

#include "BmpFile.h"

#include <stdexcept>

std::string bitmapBytes(int width, int height, COLORREF colour) {
    return bmpBytes(TestPicture::solid(width, height, colour));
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
