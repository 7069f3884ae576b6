#pragma once
// The runner's option values.
#include <cerrno>
#include <cstdint>
#include <cstdlib>

// A whole decimal number from low to high and nothing after it; false for
// anything else, with *out untouched.
inline bool ParseOptionNumber(const char* text, long low, long high, int32_t* out) {
    char* end;
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    if (end == text || *end != '\0' || errno != 0 || v < low || v > high) return false;
    *out = static_cast<int32_t>(v);
    return true;
}
