#include "IString.h"

#include <new>
#include <stdlib.h>
#include <string.h>

struct IString::Buffer {
    unsigned references;
    unsigned length;
    char text[1];
};

namespace {
// Every empty text shares this one buffer; it is never freed.
struct { unsigned references; unsigned length; char text[1]; } emptyBuffer = {1, 0, {0}};
}

IString::Buffer* IString::make(const char* first, unsigned firstLength, const char* second, unsigned secondLength) {
    unsigned length = firstLength + secondLength;
    if (length == 0) {
        Buffer* empty = reinterpret_cast<Buffer*>(&emptyBuffer);
        ++empty->references;
        return empty;
    }
    Buffer* buffer = static_cast<Buffer*>(malloc(sizeof(Buffer) + length));
    if (!buffer) throw std::bad_alloc();
    buffer->references = 1;
    buffer->length = length;
    memcpy(buffer->text, first, firstLength);
    memcpy(buffer->text + firstLength, second, secondLength);
    buffer->text[length] = 0;
    return buffer;
}

IString::IString(Buffer* buffer) : buffer_(buffer) {}
IString::IString() : buffer_(make(nullptr, 0, nullptr, 0)) {}
IString::IString(const char* text) : buffer_(make(text, text ? unsigned(strlen(text)) : 0, nullptr, 0)) {}
IString::IString(const char* text, unsigned length) : buffer_(make(text, text ? length : 0, nullptr, 0)) {}
IString::IString(const IString& other) : buffer_(other.buffer_) { ++buffer_->references; }

IString& IString::operator=(const IString& other) {
    ++other.buffer_->references;
    release();
    buffer_ = other.buffer_;
    return *this;
}

IString::~IString() { release(); }

void IString::release() {
    if (--buffer_->references == 0) free(buffer_);
}

unsigned IString::length() const { return buffer_->length; }
IString::operator const char*() const { return buffer_->text; }

unsigned IString::indexOf(const char* text, unsigned startPos) const {
    if (startPos == 0) startPos = 1;
    unsigned textLength = unsigned(strlen(text));
    if (startPos > buffer_->length || textLength > buffer_->length) return 0;
    for (unsigned i = startPos - 1; i + textLength <= buffer_->length; ++i)
        if (memcmp(buffer_->text + i, text, textLength) == 0) return i + 1;
    return 0;
}

IString IString::subString(unsigned startPos, unsigned count) const {
    if (startPos == 0 || startPos > buffer_->length) return IString();
    unsigned available = buffer_->length - (startPos - 1);
    if (count > available) count = available;
    return IString(buffer_->text + startPos - 1, count);
}

IString IString::operator+(const char* text) const {
    return IString(make(buffer_->text, buffer_->length, text, text ? unsigned(strlen(text)) : 0));
}

IString& IString::operator+=(const char* text) { return *this = *this + text; }

bool IString::operator==(const char* text) const { return strcmp(buffer_->text, text ? text : "") == 0; }

bool IString::operator==(const IString& other) const {
    return buffer_->length == other.buffer_->length && memcmp(buffer_->text, other.buffer_->text, buffer_->length) == 0;
}
