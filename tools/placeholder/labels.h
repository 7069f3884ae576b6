#pragma once
// Readable labels for placeholder pictures: text set in the kit's own font
// (the kit is started headless for it), as a mask or painted onto a
// picture.
#include <cstdint>
#include <string>
#include <vector>

#include "tools/placeholder/placeholder.h"

enum TextAlign { TEXT_CENTRED, TEXT_LEFT };

// A width x height mask, 1 where the text's ink is, 0 elsewhere; the text
// ("\n" starts a line, lines of text_size pixels) is centred up and down,
// and across or from the left edge, with `spacing` pixels more than the
// font's own between one letter and the next. Ink that does not fit is cut
// off.
std::vector<uint8_t> TextMask(const char* text, int text_size, int width, int height, TextAlign align = TEXT_CENTRED,
                              int spacing = 0);

// The text in colour index `index`, placed as TextMask places it in the box
// of the picture at (x, y), w x h pixels.
void DrawText(Picture* p, const char* text, int text_size, int x, int y, int w, int h, uint8_t index,
              TextAlign align = TEXT_CENTRED);
// The text centred in the whole picture.
void TextAcross(Picture* p, const char* text, int text_size, uint8_t index);

// From now on every text set into a picture is appended to *log; null stops
// the record. Shows which words the generated pictures carry.
void RecordTexts(std::vector<std::string>* log);
