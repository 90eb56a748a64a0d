/*
 * Encodes a TestPicture as the bytes of a PNG, GIF, TIFF or JPEG file, wholly in memory, through
 * the Windows Imaging Component. The one public function opens COM, obtains factory, stream,
 * encoder and frame in that order, lays the pixels out in padded rows, commits, and copies the
 * stream's memory into a string. A failed call becomes an exception, and the guard objects then
 * release whatever had been obtained so far.
 */
#include "EncodedPicture.h"

#include <objbase.h>
#include <wincodec.h>

#include <stdexcept>
#include <vector>

namespace {
void check(HRESULT result, const char* what) {
    if (FAILED(result)) throw std::runtime_error(std::string("cannot encode the picture: ") + what);
}

// Holds one COM reference and gives it up at the end of the scope. The pointer is filled through
// &p and stays null if the call fails, which the destructor allows for. A copy would release the
// same reference twice, so these objects stay where they are declared.
template <class T>
struct Released {
    T* p = nullptr;
    ~Released() {
        if (p) p->Release();
    }
    T* operator->() const { return p; }
};

struct ComApartment {
    // When this throws, the destructor does not run, so CoUninitialize is called only after a
    // successful CoInitializeEx.
    ComApartment() { check(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED), "CoInitializeEx"); }
    ~ComApartment() { CoUninitialize(); }
};

const GUID& containerOf(const std::string& extension) {
    if (extension == "png") return GUID_ContainerFormatPng;
    if (extension == "gif") return GUID_ContainerFormatGif;
    if (extension == "tif") return GUID_ContainerFormatTiff;
    if (extension == "jpg") return GUID_ContainerFormatJpeg;
    throw std::invalid_argument("no encoder for " + extension);
}
}  // namespace

std::string encodedPicture(const TestPicture& picture, const std::string& extension) {
    // Declared first so that it is destroyed last: the interfaces below must be released before
    // COM is closed.
    ComApartment apartment;
    Released<IWICImagingFactory> factory;
    check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                           reinterpret_cast<void**>(&factory.p)),
          "factory");
    Released<IStream> stream;
    // TRUE makes the stream free its memory on the final release, so the bytes must be copied out
    // while it still exists.
    check(CreateStreamOnHGlobal(nullptr, TRUE, &stream.p), "stream");
    Released<IWICBitmapEncoder> encoder;
    check(factory->CreateEncoder(containerOf(extension), nullptr, &encoder.p), "encoder");
    check(encoder->Initialize(stream.p, WICBitmapEncoderNoCache), "encoder initialisation");
    Released<IWICBitmapFrameEncode> frame;
    Released<IPropertyBag2> options;
    check(encoder->CreateNewFrame(&frame.p, &options.p), "frame");
    check(frame->Initialize(options.p), "frame initialisation");
    const UINT width = UINT(picture.width()), height = UINT(picture.height());
    check(frame->SetSize(width, height), "size");

    const bool indexed = extension == "gif";
    WICPixelFormatGUID format = indexed ? GUID_WICPixelFormat8bppIndexed : GUID_WICPixelFormat24bppBGR;
    // The call may replace the format with the nearest one that the encoder supports and still
    // succeed, hence the comparison after it.
    check(frame->SetPixelFormat(&format), "pixel format");
    if (format != (indexed ? GUID_WICPixelFormat8bppIndexed : GUID_WICPixelFormat24bppBGR))
        throw std::runtime_error("the encoder takes another pixel format");
    // Rounds each row up to a multiple of four bytes: a width of 37 gives 40 for indexed pixels,
    // and 111 rounded to 112 for 24-bit ones.
    const UINT stride = indexed ? (width + 3) & ~3u : (width * 3 + 3) & ~3u;
    std::vector<BYTE> rows(size_t(stride) * height);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            BYTE* p = &rows[size_t(y) * stride + (indexed ? x : x * 3)];
            COLORREF c = picture.at(x, y);
            if (indexed) *p = BYTE(picture.indexAt(x, y));
            else p[0] = GetBValue(c), p[1] = GetGValue(c), p[2] = GetRValue(c);
        }
    if (indexed) {
        std::vector<WICColor> colours;
        // A COLORREF has red in its lowest byte, a WICColor has blue there and alpha on top:
        // 0x00604020 becomes the opaque 0xff204060.
        for (COLORREF c : picture.colours())
            colours.push_back(0xff000000u | DWORD(GetRValue(c)) << 16 | DWORD(GetGValue(c)) << 8 | GetBValue(c));
        Released<IWICPalette> palette;
        check(factory->CreatePalette(&palette.p), "palette");
        check(palette->InitializeCustom(colours.data(), UINT(colours.size())), "palette colours");
        check(frame->SetPalette(palette.p), "frame palette");
    }
    check(frame->WritePixels(height, stride, UINT(rows.size()), rows.data()), "pixels");
    check(frame->Commit(), "frame commit");
    // The frame has to be committed before the encoder, which completes the file.
    check(encoder->Commit(), "commit");

    HGLOBAL memory = nullptr;
    check(GetHGlobalFromStream(stream.p, &memory), "memory");
    // The memory block can be larger than what was written to it, so the length comes from the
    // stream.
    STATSTG status = {};
    check(stream->Stat(&status, STATFLAG_NONAME), "length");
    const char* bytes = static_cast<const char*>(GlobalLock(memory));
    if (!bytes) throw std::runtime_error("cannot encode the picture: no memory");
    std::string file(bytes, size_t(status.cbSize.QuadPart));
    GlobalUnlock(memory);
    return file;
}
