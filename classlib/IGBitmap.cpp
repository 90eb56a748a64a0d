/*
 * Loads a picture through the codec chosen by its extension, owns the resulting bitmap and leaves
 * drawing to the context.
 */
#include "IGBitmap.h"

#include "GdiCount.h"
#include "IException.h"
#include "IGraphicContext.h"
#include "ImageCodecs.h"

#include <string.h>

namespace {
const char* extensionOf(const char* fileName) {
    const char* dot = strrchr(fileName, '.');
    const char* separator = strrchr(fileName, '\\');
    // A dot before the last backslash belongs to a folder: pics.old\cover has no extension.
    return dot && (!separator || dot > separator) ? dot + 1 : "";
}

[[noreturn]] void cannotLoad(const IString& fileName) {
    ITHROW(IAccessError(IString("Cannot load picture: ") + fileName));
}
}  // namespace

IGBitmap::IGBitmap(const IString& fileName) : bitmap_(nullptr) {
    bitmap_ = ImageCodecs::load(fileName, extensionOf(fileName));
    // Throws before the bitmap is counted; the destructor does not run then, so the count stays
    // balanced.
    if (!bitmap_) cannotLoad(fileName);
    GdiCount::created(GdiCount::bitmap);
    BITMAP info = {};
    GetObjectA(bitmap_, sizeof info, &info);
    size_ = ISize(info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight);
}

IGBitmap::~IGBitmap() {
    DeleteObject(bitmap_);
    GdiCount::released(GdiCount::bitmap);
}

void IGBitmap::drawOn(IGraphicContext& context) const { context.draw(*this); }
