#pragma once

#include "IString.h"

#include <windows.h>

class IWindow;

// A font measured for the screen, so that text can be sized before any window is
// shown. Copies share the native font; each change makes the font anew.
class IFont {
public:
    enum { maxFaceName = 31 };

    // The font that the window reports (the desktop when none is given), or the system font.
    explicit IFont(const IWindow* window = nullptr);
    IFont(const IFont& other);
    IFont& operator=(const IFont& other);
    ~IFont();

    IFont& setName(const char* faceName);  // longer names are cut at maxFaceName characters
    IFont& setBold(bool bold);              // weight 700 or 400
    IFont& setPointSize(unsigned long points);
    // Off: glyphs get hard edges, never blended with what lies beneath them, so
    // text drawn again in another colour covers the old text entirely.
    IFont& setSmoothing(bool smoothing);

    const char* name() const;
    bool isBold() const;
    unsigned long pointSize() const;
    long weight() const;

    unsigned long textWidth(const char* text) const;  // pixels on the screen; 0 for ""
    unsigned long textHeight() const;                  // ascent + descent
    HFONT handle() const;

private:
    struct Shared;
    void remake(const LOGFONTA& attributes);
    void release();
    Shared* shared_;
    unsigned long pointSize_;
};
