#pragma once

#include <windows.h>

// Decodes BMP, GIF, JPEG, PNG and TIFF files with the platform's image codecs,
// which check a file against what its header declares. The codec DLLs are
// loaded only when a picture is loaded.
namespace ImageCodecs {
// A 32-bit DIB section, or null when the extension names no known format or the
// file cannot be read or decoded.
HBITMAP load(const char* fileName, const char* extension);
}
