#pragma once

// Reference-counted text. Character positions count from 1; 0 means "not found".
class IString {
public:
    IString();
    IString(const char* text);
    IString(const char* text, unsigned length);
    IString(const IString& other);
    IString& operator=(const IString& other);
    ~IString();

    unsigned length() const;
    bool isEmpty() const { return length() == 0; }
    operator const char*() const;

    // Position of the first occurrence of text at or after startPos, 0 when none.
    unsigned indexOf(const char* text, unsigned startPos = 1) const;
    // length characters from startPos (1-based); clipped to the end of the text.
    IString subString(unsigned startPos, unsigned length) const;

    IString operator+(const char* text) const;
    IString& operator+=(const char* text);

    bool operator==(const char* text) const;
    bool operator!=(const char* text) const { return !(*this == text); }
    bool operator==(const IString& other) const;
    bool operator!=(const IString& other) const { return !(*this == other); }

private:
    struct Buffer;
    explicit IString(Buffer* buffer);
    static Buffer* make(const char* first, unsigned firstLength, const char* second, unsigned secondLength);
    void release();
    Buffer* buffer_;
};
