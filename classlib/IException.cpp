/*
 * Stores texts and locations in fixed arrays, and the two overflow differently: a full text list
 * loses its oldest entry, a full location list ignores the new one.
 */
#include "IException.h"

IException::IException(const char* text, unsigned long errorId) : errorId_(errorId) {
    if (text) addText(text);
}

IException::~IException() = default;

IException& IException::addText(const char* text) {
    // With two texts kept is 2 and the count becomes 3; with five, kept is 4 and the last text is
    // overwritten.
    unsigned long kept = textCount_ < maxTexts ? textCount_ : maxTexts - 1;
    for (unsigned long i = kept; i > 0; --i) texts_[i] = texts_[i - 1];
    texts_[0] = IString(text);
    textCount_ = kept + 1;
    return *this;
}

const char* IException::text(unsigned long index) const {
    return index < textCount_ ? static_cast<const char*>(texts_[index]) : nullptr;
}

IException& IException::addLocation(const IExceptionLocation& location) {
    if (locationCount_ < maxLocations) locations_[locationCount_++] = location;
    return *this;
}

const IExceptionLocation* IException::locationAtIndex(unsigned long index) const {
    return index < locationCount_ ? &locations_[index] : nullptr;
}
