#include "ImageCodecs.h"

#include <wincodec.h>

namespace {
template <class T>
class ComPointer {
public:
    ComPointer() = default;
    ComPointer(const ComPointer&) = delete;
    ComPointer& operator=(const ComPointer&) = delete;
    ~ComPointer() {
        if (pointer_) pointer_->Release();
    }
    T* operator->() const { return pointer_; }
    T* get() const { return pointer_; }
    T** out() { return &pointer_; }
    void** outVoid() { return reinterpret_cast<void**>(&pointer_); }

private:
    T* pointer_ = nullptr;
};

struct Container {
    const char* extension;
    const GUID* format;
};

const Container containers[] = {
    {"bmp", &GUID_ContainerFormatBmp},  {"gif", &GUID_ContainerFormatGif},  {"jpg", &GUID_ContainerFormatJpeg}, {"jpeg", &GUID_ContainerFormatJpeg},
    {"png", &GUID_ContainerFormatPng},  {"tif", &GUID_ContainerFormatTiff}, {"tiff", &GUID_ContainerFormatTiff},
};

const GUID* containerFor(const char* extension) {
    for (const Container& c : containers)
        if (_stricmp(c.extension, extension) == 0) return c.format;
    return nullptr;
}

// OLE32 is loaded on first use, so programs without such pictures never pay for it.
class Com {
public:
    Com() : module_(LoadLibraryA("ole32.dll")) {
        if (!module_) return;
        auto initialize = reinterpret_cast<HRESULT(WINAPI*)(void*, DWORD)>(
            reinterpret_cast<void*>(GetProcAddress(module_, "CoInitializeEx")));
        uninitialize_ = reinterpret_cast<void(WINAPI*)()>(
            reinterpret_cast<void*>(GetProcAddress(module_, "CoUninitialize")));
        createInstance_ = reinterpret_cast<decltype(createInstance_)>(
            reinterpret_cast<void*>(GetProcAddress(module_, "CoCreateInstance")));
        if (!initialize || !uninitialize_ || !createInstance_) return;
        HRESULT result = initialize(nullptr, COINIT_APARTMENTTHREADED);
        initialized_ = result == S_OK || result == S_FALSE;
    }
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (initialized_) uninitialize_();
        if (module_) FreeLibrary(module_);
    }
    bool create(REFCLSID classId, REFIID interfaceId, void** object) const {
        return createInstance_ &&
               SUCCEEDED(createInstance_(classId, nullptr, CLSCTX_INPROC_SERVER, interfaceId, object));
    }

private:
    HMODULE module_;
    void(WINAPI* uninitialize_)() = nullptr;
    HRESULT(WINAPI* createInstance_)(REFCLSID, IUnknown*, DWORD, REFIID, void**) = nullptr;
    bool initialized_ = false;
};

HBITMAP toBitmap(IWICBitmapSource* source) {
    UINT width = 0, height = 0;
    if (FAILED(source->GetSize(&width, &height)) || width == 0 || height == 0 || width > 32767 || height > 32767)
        return nullptr;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap) return nullptr;
    UINT stride = width * 4;
    if (FAILED(source->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        DeleteObject(bitmap);
        return nullptr;
    }
    return bitmap;
}
}  // namespace

HBITMAP ImageCodecs::load(const char* fileName, const char* extension) {
    const GUID* format = containerFor(extension);
    if (!format) return nullptr;
    wchar_t wideName[MAX_PATH];
    if (!MultiByteToWideChar(CP_ACP, 0, fileName, -1, wideName, MAX_PATH)) return nullptr;

    Com com;
    ComPointer<IWICImagingFactory> factory;
    if (!com.create(CLSID_WICImagingFactory, IID_IWICImagingFactory, factory.outVoid())) return nullptr;
    ComPointer<IWICStream> stream;
    ComPointer<IWICBitmapDecoder> decoder;
    ComPointer<IWICBitmapFrameDecode> frame;
    ComPointer<IWICFormatConverter> converter;
    if (FAILED(factory->CreateStream(stream.out())) || FAILED(stream->InitializeFromFilename(wideName, GENERIC_READ)) ||
        FAILED(factory->CreateDecoder(*format, nullptr, decoder.out())) ||
        FAILED(decoder->Initialize(stream.get(), WICDecodeMetadataCacheOnDemand)) ||
        FAILED(decoder->GetFrame(0, frame.out())) || FAILED(factory->CreateFormatConverter(converter.out())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return nullptr;
    return toBitmap(converter.get());
}
