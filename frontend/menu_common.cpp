/*
 * Draws filled boxes under a temporary blend mode, putting blending back to none afterwards so
 * later drawing is plain.
 */
#include "frontend/menu_common.h"

#include "shell/draw.h"

void DrawMarkBox(int32_t blend, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t r, int32_t g, int32_t b) {
    SetBlendKind(blend, 128);
    DrawBoxInclusive(x1, y1, x2, y2, MakeRgb(r, g, b), 1);
    // Reset after each box; a caller drawing pictures next would otherwise blend them too.
    SetBlendKind(BLEND_NONE, 0);
}

void DrawDarkBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { DrawMarkBox(BLEND_ALPHA, x1, y1, x2, y2, 0, 0, 0); }

void DrawRedMark(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { DrawMarkBox(BLEND_ADD, x1, y1, x2, y2, 255, 0, 0); }
