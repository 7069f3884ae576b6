#pragma once
// A contact sheet composed from views of the headless back buffer, shared by
// the drawing tools (this folder is headers only and builds no program).
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "kit/kit.h"

// 0x00RRGGBB pixels, row by row, as KitWritePng takes them.
struct Sheet {
    int w;
    int h;
    std::vector<uint32_t> px;
};

inline int SheetChannel(uint32_t c, int shift) { return (int)((c >> shift) & 0xff); }

// How far colour a lies from colour b in the channel where they differ most.
inline int ChannelDistance(uint32_t a, uint32_t b) {
    int off = 0;
    for (int shift : {0, 8, 16}) off = std::max(off, std::abs(SheetChannel(a, shift) - SheetChannel(b, shift)));
    return off;
}

// The screen rectangle (x0, y0, w, h) into the sheet at (left, top), each
// `shrink` x `shrink` block of screen pixels made one sheet pixel by
// pick(block), block pointing at the block's top-left screen pixel.
template <typename Pick>
inline void ShrinkScreenIntoSheet(Sheet* sheet, int left, int top, int x0, int y0, int w, int h, int shrink,
                                  Pick pick) {
    const uint32_t* screen = KitBackBuffer();
    for (int cy = 0; cy < h / shrink; ++cy) {
        for (int cx = 0; cx < w / shrink; ++cx) {
            const uint32_t* block = screen + (y0 + cy * shrink) * KIT_SCREEN_WIDTH + x0 + cx * shrink;
            sheet->px[(size_t)(top + cy) * sheet->w + left + cx] = pick(block);
        }
    }
}

// The screen rectangle (x0, y0, w, h) into the sheet at (left, top), each
// `shrink` x `shrink` block of screen pixels averaged into one sheet pixel.
inline void CopyScreenToSheet(Sheet* sheet, int left, int top, int x0, int y0, int w, int h, int shrink) {
    ShrinkScreenIntoSheet(sheet, left, top, x0, y0, w, h, shrink, [shrink](const uint32_t* block) {
        uint32_t sum[3] = {0, 0, 0};
        for (int dy = 0; dy < shrink; ++dy) {
            const uint32_t* row = block + dy * KIT_SCREEN_WIDTH;
            for (int dx = 0; dx < shrink; ++dx) {
                sum[0] += row[dx] & 0xff;
                sum[1] += (row[dx] >> 8) & 0xff;
                sum[2] += (row[dx] >> 16) & 0xff;
            }
        }
        uint32_t out = 0;
        for (int k = 0; k < 3; ++k) out |= sum[k] / (uint32_t)(shrink * shrink) << (8 * k);
        return out;
    });
}

// The same, each block shown by its pixel furthest off `ground` (in its most
// changed channel), so a mark smaller than a block keeps its colour.
inline void CopyScreenToSheetKeepingStrongest(Sheet* sheet, int left, int top, int x0, int y0, int w, int h, int shrink,
                                              uint32_t ground) {
    ShrinkScreenIntoSheet(sheet, left, top, x0, y0, w, h, shrink, [shrink, ground](const uint32_t* block) {
        uint32_t best = block[0] & 0xFFFFFF;
        int best_off = -1;
        for (int dy = 0; dy < shrink; ++dy) {
            const uint32_t* row = block + dy * KIT_SCREEN_WIDTH;
            for (int dx = 0; dx < shrink; ++dx) {
                if ((row[dx] & 0xFFFFFF) == ground) continue;  // most of a sheet is its ground
                const int off = ChannelDistance(row[dx], ground);
                if (off > best_off) {
                    best_off = off;
                    best = row[dx] & 0xFFFFFF;
                }
            }
        }
        return best;
    });
}

// A line of white text, drawn by the kit on black, into the sheet at (left,
// top), `width` pixels wide and `height` high.
inline void SheetCaption(Sheet* sheet, int left, int top, int width, int height, const char* text) {
    SetBlend(KIT_BLEND_NONE, 255);
    SetTint(255, 255, 255);
    ClearDrawTarget();
    DrawTextAt(0, 0, text, MakeColor(255, 255, 255), 0);
    if (left + width > sheet->w) width = sheet->w - left;
    CopyScreenToSheet(sheet, left, top, 0, 0, width, height, 1);
}
