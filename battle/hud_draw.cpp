/*
 * Thin wrappers over the shell's draw calls that pick pictures from world->hud_images by slot. The
 * shade and blink helpers change the blend and tint for one quad and then switch blending off
 * again. Shade also puts the tint back to white, while blink leaves its tint set for the caller.
 */
#include "battle/hud_draw.h"

#include "battle/hud.h"
#include "shell/draw.h"

namespace {

constexpr int32_t BLINK_PERIOD = 11;
constexpr int32_t BLINK_STEP = 25;

}  // namespace

void DrawHudQuad(const BattleWorld* world, int32_t slot, int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    DrawQuadImage(x1, y1, x2, y1, x2, y2, x1, y2, world->hud_images[slot], 1);
}

void DrawHudPicture(const BattleWorld* world, int32_t slot, int32_t x, int32_t y) {
    DrawImageAt(x, y, world->hud_images[slot], 1);
}

void SetHudAlpha(int32_t value) { SetBlendKind(BLEND_ALPHA, value); }

void SetHudNoBlend() { SetBlendKind(BLEND_NONE, 255); }

void SetHudWhite() { SetDrawTint(255, 255, 255); }

void DrawHudShade(const BattleWorld* world, int32_t slot, int32_t alpha, int32_t x1, int32_t y1, int32_t x2,
                  int32_t y2) {
    SetHudAlpha(alpha);
    SetDrawTint(0, 0, 0);
    DrawHudQuad(world, slot, x1, y1, x2, y2);
    SetHudWhite();
    SetHudNoBlend();
}

// With a non-negative count, frame 3 gives 250 - 25*3 = 175, frame 10 gives 0, and frame 11 wraps
// back to 250.
int32_t BlinkValue(int32_t frame_count) { return 250 - BLINK_STEP * (frame_count % BLINK_PERIOD); }

void DrawBlink(const BattleWorld* world, int32_t frame_count, int32_t r, int32_t g, int32_t b, int32_t x1, int32_t y1,
               int32_t x2, int32_t y2) {
    SetHudAlpha(BlinkValue(frame_count));
    SetDrawTint(r, g, b);
    DrawHudQuad(world, HUD_PLAIN, x1, y1, x2, y2);
    SetHudNoBlend();
}

void DrawHudNumber(const BattleWorld* world, int32_t first_slot, int32_t value, int32_t digits, int32_t x_units,
                   int32_t step, int32_t y) {
    int32_t rest = value;
    for (int32_t k = 0; k < digits; ++k) {
        // Digit 0 is always drawn, so a value of 0 shows one "0". For 105 with 3 digits: k=0 draws
        // 5 and leaves 10, k=1 draws 0 because 10 > 0, and k=2 draws 1. For 5 only the units digit
        // is drawn.
        if (k == 0 || rest > 0) DrawHudPicture(world, first_slot + rest % 10, x_units - step * k, y);
        rest /= 10;
    }
}
