#pragma once
// Drawing helpers the HUD, the banners and the pause menu share. Every
// picture is drawn with its transparent colour on; a quad (x1, y1)-(x2, y2)
// covers x1..x2 by y1..y2, inclusive.

#include <cstdint>

#include "engine/battle.h"

// The shade every dark panel, band and shadow is drawn at.
constexpr int32_t HUD_SHADE_ALPHA = 128;

// HUD picture `slot` stretched over the quad.
void DrawHudQuad(const BattleWorld* world, int32_t slot, int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// HUD picture `slot` at its own size, top-left at (x, y).
void DrawHudPicture(const BattleWorld* world, int32_t slot, int32_t x, int32_t y);

void SetHudAlpha(int32_t value);  // alpha blending with the value
void SetHudNoBlend();
void SetHudWhite();  // the tint that leaves pictures as they are

// Picture `slot` tinted black at `alpha` over the quad, then white and no
// blend again: shadows, dark bands and panels.
void DrawHudShade(const BattleWorld* world, int32_t slot, int32_t alpha, int32_t x1, int32_t y1, int32_t x2,
                  int32_t y2);

// 250, 225, ... 0 and again every 11 frames.
int32_t BlinkValue(int32_t frame_count);
// The plain bar over the quad in the tint, at the blink value of the frame,
// then no blend (the tint stays).
void DrawBlink(const BattleWorld* world, int32_t frame_count, int32_t r, int32_t g, int32_t b, int32_t x1, int32_t y1,
               int32_t x2, int32_t y2);

// A picture growing in over 16 frames: its blend value e frames after it
// started, with e clamped to 16 by the caller: 16e, and 255 at 16.
constexpr int32_t GROWTH_FRAMES = 16;
inline int32_t GrowthAlpha(int32_t e) { return e >= GROWTH_FRAMES ? 255 : 16 * e; }

// `value` in up to `digits` digit pictures (first_slot + digit) at their own
// size, units first at x_units and each higher digit `step` pixels to the
// left; a higher digit is drawn only while the rest of the number is above 0.
void DrawHudNumber(const BattleWorld* world, int32_t first_slot, int32_t value, int32_t digits, int32_t x_units,
                   int32_t step, int32_t y);
