#pragma once

#include <windows.h>

// Decodes GIF, JPEG, PNG and TIFF files with the platform's image codecs. The
// codec DLLs are loaded only when a picture needs them.
namespace ImageCodecs {
// A 32-bit DIB section, or null when the extension names no known format or the
// file cannot be read or decoded.
HBITMAP load(const char* fileName, const char* extension);
}
