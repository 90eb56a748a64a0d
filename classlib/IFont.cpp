/*
 * Shares reference-counted native fonts between IFont objects. The setters copy the current
 * attributes, alter one aspect and pass them to remake, which builds and measures a new font
 * before letting go of the old one. Measuring goes through a ScreenDC, so no visible window is
 * needed.
 */
#include "IFont.h"

#include "GdiCount.h"
#include "IException.h"
#include "IWindow.h"
#include "ScreenDC.h"

#include <new>
#include <string.h>

// One native font with its attributes and measured height; references counts the IFont objects
// pointing here.
struct IFont::Shared {
    unsigned references;
    HFONT font;
    LOGFONTA attributes;
    unsigned long height;
};

namespace {
int screenPixelsPerInchY() {
    ScreenDC screen(nullptr);
    return GetDeviceCaps(screen.handle(), LOGPIXELSY);
}
}  // namespace

IFont::IFont(const IWindow* window) : shared_(nullptr), pointSize_(0) {
    const IWindow* source = window ? window : IWindow::desktopWindow();
    HFONT reported = reinterpret_cast<HFONT>(SendMessageA(source->handle(), WM_GETFONT, 0, 0));
    LOGFONTA attributes = {};
    // A window that uses the system font answers WM_GETFONT with null, hence the fallback.
    if (!reported || !GetObjectA(reported, sizeof attributes, &attributes))
        GetObjectA(GetStockObject(SYSTEM_FONT), sizeof attributes, &attributes);
    int height = attributes.lfHeight < 0 ? -attributes.lfHeight : attributes.lfHeight;
    // Adding half the divisor rounds to the nearest point: 13 pixels at 96 per inch give (936 +
    // 48) / 96 = 10.
    pointSize_ = (height * 72 + screenPixelsPerInchY() / 2) / screenPixelsPerInchY();
    remake(attributes);
}

IFont::IFont(const IFont& other) : shared_(other.shared_), pointSize_(other.pointSize_) { ++shared_->references; }

IFont& IFont::operator=(const IFont& other) {
    // Counting the source first keeps the font alive in self-assignment, where release could
    // otherwise drop the last reference.
    ++other.shared_->references;
    release();
    shared_ = other.shared_;
    pointSize_ = other.pointSize_;
    return *this;
}

IFont::~IFont() { release(); }

void IFont::release() {
    // shared_ is still null when the constructor's remake gets here; otherwise only the last
    // holder deletes the font.
    if (!shared_ || --shared_->references) return;
    DeleteObject(shared_->font);
    GdiCount::released(GdiCount::font);
    delete shared_;
    shared_ = nullptr;
}

void IFont::remake(const LOGFONTA& attributes) {
    HFONT font = CreateFontIndirectA(&attributes);
    if (!font) ITHROW(IAccessError("cannot create the font", GetLastError()));
    GdiCount::created(GdiCount::font);
    // A failed allocation yields null rather than throwing here, outside the try block, where the
    // new font would leak.
    Shared* made = new (std::nothrow) Shared{1, font, attributes, 0};
    try {
        if (!made) ITHROW(IAccessError("no memory for the font"));
        ScreenDC screen(font);
        TEXTMETRICA metrics = {};
        GetTextMetricsA(screen.handle(), &metrics);
        made->height = metrics.tmAscent + metrics.tmDescent;
    } catch (...) {
        delete made;
        DeleteObject(font);
        GdiCount::released(GdiCount::font);
        throw;
    }
    // Nothing after this point throws, so a failed change leaves the object with its previous
    // font.
    release();
    shared_ = made;
}

IFont& IFont::setName(const char* faceName) {
    LOGFONTA attributes = shared_->attributes;
    memset(attributes.lfFaceName, 0, sizeof attributes.lfFaceName);
    // At most 31 characters go into the zeroed 32-byte field, so the terminator remains.
    strncpy(attributes.lfFaceName, faceName, maxFaceName);
    remake(attributes);
    return *this;
}

IFont& IFont::setBold(bool bold) {
    LOGFONTA attributes = shared_->attributes;
    attributes.lfWeight = bold ? FW_BOLD : FW_NORMAL;
    remake(attributes);
    return *this;
}

IFont& IFont::setPointSize(unsigned long points) {
    LOGFONTA attributes = shared_->attributes;
    // A negative lfHeight asks for character height without internal leading; 10 points at 96 per
    // inch give (960 + 36) / 72 = 13, stored as -13.
    attributes.lfHeight = -static_cast<LONG>((points * screenPixelsPerInchY() + 36) / 72);
    // Zero lets Windows choose the width that suits the new height.
    attributes.lfWidth = 0;
    remake(attributes);
    // Set only after remake succeeds, so size and font stay in step.
    pointSize_ = points;
    return *this;
}

IFont& IFont::setSmoothing(bool smoothing) {
    LOGFONTA attributes = shared_->attributes;
    attributes.lfQuality = smoothing ? DEFAULT_QUALITY : NONANTIALIASED_QUALITY;
    remake(attributes);
    return *this;
}

const char* IFont::name() const { return shared_->attributes.lfFaceName; }
bool IFont::isBold() const { return shared_->attributes.lfWeight >= FW_BOLD; }
long IFont::weight() const { return shared_->attributes.lfWeight; }
unsigned long IFont::pointSize() const { return pointSize_; }
unsigned long IFont::textHeight() const { return shared_->height; }
HFONT IFont::handle() const { return shared_->font; }

unsigned long IFont::textWidth(const char* text) const {
    int length = static_cast<int>(strlen(text));
    if (length == 0) return 0;
    ScreenDC screen(shared_->font);
    SIZE extent = {};
    GetTextExtentPoint32A(screen.handle(), text, length, &extent);
    return extent.cx;
}
