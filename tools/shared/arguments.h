#pragma once
// Option values of the tools' command lines.
#include <cstdlib>

// A whole number within low..high, the whole text; false for anything else.
inline bool ReadWholeNumber(const char* text, long low, long high, long* out) {
    char* end;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || v < low || v > high) return false;
    *out = v;
    return true;
}
