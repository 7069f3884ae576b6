#pragma once
// Option values of the tools' command lines.
#include <cerrno>
#include <cstdint>
#include <cstdlib>

// A whole decimal number within low..high, the whole text; false for
// anything else, with *out untouched.
inline bool ReadWholeNumber(const char* text, long low, long high, long* out) {
    char* end;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || v < low || v > high) return false;
    *out = v;
    return true;
}

// The same into a 32-bit value; low and high lie within its range.
inline bool ReadWholeNumber(const char* text, long low, long high, int32_t* out) {
    long v;
    if (!ReadWholeNumber(text, low, high, &v)) return false;
    *out = static_cast<int32_t>(v);
    return true;
}
