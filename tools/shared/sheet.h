#pragma once
// A contact sheet composed from views of the headless back buffer, shared by
// the drawing tools (this folder is headers only and builds no program).
#include <cstdint>
#include <vector>

#include "kit/kit.h"

// 0x00RRGGBB pixels, row by row, as KitWritePng takes them.
struct Sheet {
    int w;
    int h;
    std::vector<uint32_t> px;
};

inline int SheetChannel(uint32_t c, int shift) { return (int)((c >> shift) & 0xff); }

// The screen rectangle (x0, y0, w, h) into the sheet at (left, top), each
// `shrink` x `shrink` block of screen pixels averaged into one sheet pixel.
inline void CopyScreenToSheet(Sheet* sheet, int left, int top, int x0, int y0, int w, int h, int shrink) {
    const uint32_t* screen = KitBackBuffer();
    for (int cy = 0; cy < h / shrink; ++cy) {
        for (int cx = 0; cx < w / shrink; ++cx) {
            uint32_t sum[3] = {0, 0, 0};
            for (int dy = 0; dy < shrink; ++dy) {
                const uint32_t* row = screen + (y0 + cy * shrink + dy) * KIT_SCREEN_WIDTH + x0 + cx * shrink;
                for (int dx = 0; dx < shrink; ++dx) {
                    sum[0] += row[dx] & 0xff;
                    sum[1] += (row[dx] >> 8) & 0xff;
                    sum[2] += (row[dx] >> 16) & 0xff;
                }
            }
            uint32_t out = 0;
            for (int k = 0; k < 3; ++k) out |= sum[k] / (uint32_t)(shrink * shrink) << (8 * k);
            sheet->px[(size_t)(top + cy) * sheet->w + left + cx] = out;
        }
    }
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
