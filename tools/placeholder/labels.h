#pragma once
// Readable labels for placeholder pictures: text set in the kit's own font
// (the kit is started headless for it), returned as a mask the caller
// colours in.
#include <cstdint>
#include <vector>

// A width x height mask, 1 where the text's ink is, 0 elsewhere; the text
// ("\n" starts a line) is centred, lines of text_size pixels. Ink that does
// not fit is cut off.
std::vector<uint8_t> TextMask(const char* text, int text_size, int width, int height);
