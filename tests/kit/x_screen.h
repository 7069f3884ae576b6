#pragma once
// The X server's whole screen, read back from the server itself (kept apart
// from the tests: Xlib's macros clash with the test framework's names).
#include <cstdint>
#include <vector>

// The screen of the display in DISPLAY as 0xRRGGBB pixels, row by row; false
// when the display cannot be opened or read.
bool ReadXScreen(std::vector<uint32_t>* pixels, int* width, int* height);
