#pragma once

#include "IString.h"

// Where an exception was thrown or passed on.
struct IExceptionLocation {
    const char* fileName;
    const char* functionName;  // may be null
    unsigned long lineNumber;
};

// The class library's exception: texts (text 0 is the most recent), an error id
// and up to five locations in the order recorded (location 0 is the throw).
class IException {
public:
    enum { maxTexts = 5, maxLocations = 5 };

    explicit IException(const char* text = nullptr, unsigned long errorId = 0);
    virtual ~IException();

    IException& addText(const char* text);
    unsigned long textCount() const { return textCount_; }
    const char* text(unsigned long index = 0) const;  // null when there is no such text

    IException& addLocation(const IExceptionLocation& location);
    unsigned long locationCount() const { return locationCount_; }
    const IExceptionLocation* locationAtIndex(unsigned long index) const;  // null when none

    unsigned long errorId() const { return errorId_; }

private:
    IString texts_[maxTexts];  // newest first
    unsigned long textCount_ = 0;
    IExceptionLocation locations_[maxLocations] = {};
    unsigned long locationCount_ = 0;
    unsigned long errorId_;
};

// A resource that could not be read, loaded or created.
class IAccessError : public IException {
public:
    explicit IAccessError(const char* text = nullptr, unsigned long errorId = 0) : IException(text, errorId) {}
};

#define ITHROW(exception)                                                          \
    do {                                                                           \
        auto thrown_ = (exception);                                                \
        thrown_.addLocation(IExceptionLocation{__FILE__, __func__, __LINE__});     \
        throw thrown_;                                                             \
    } while (0)
