#pragma once
// The shapes every effect look is drawn from, shared by the looks
// (effect_looks.cpp) and the spark and burst families (effect_sparks.cpp).
// Each shape is one quad of an effect picture, drawn with the colour key;
// corners go top-left, top-right, bottom-right, bottom-left of the picture.
// All arithmetic is integer and truncates toward zero, in the order written.

#include <cstdint>

#include "shell/draw.h"

// One live slot as its look sees it.
struct EffectLook {
    const int32_t* images;  // the world's effect_images
    int32_t kind;
    int32_t ax;  // anchor on screen, pixels
    int32_t ay;
    int32_t d;    // direction, +1 or -1: mirrors what is multiplied by it
    int32_t age;  // updates so far
    int32_t p[5];
};

// A fixed shape of four corners x0, y0 .. x3, y3 in pixels from the anchor:
// a spike of a spike set (near the centre outward), a slanted bar, a
// triangle of the hexagram.
struct QuadShape {
    int16_t c[8];
};

// A streak length of one velocity component p: (p * mul / div) * after.
// p * 8 / 10 is {8, 10, 1}, (p / 10) * 16 is {1, 10, 16}; a division of a
// division is one division by the product.
struct StreakForm {
    int32_t mul;
    int32_t div;
    int32_t after;
};

static inline void BlendAdd(int32_t value) { SetBlendKind(BLEND_ADD, value); }
static inline void BlendAlpha(int32_t value) { SetBlendKind(BLEND_ALPHA, value); }
static inline void BlendNone() { SetBlendKind(BLEND_NONE, 255); }
static inline void Tint(int32_t r, int32_t g, int32_t b) { SetDrawTint(r, g, b); }
static inline void TintWhite() { SetDrawTint(255, 255, 255); }

// 128 until the age reaches hold, then down by step a frame: the common
// "full, then fading" blend of the looks.
static inline int32_t HoldThenFade(int32_t full, int32_t age, int32_t hold, int32_t step) {
    return age < hold ? full : full - step * (age - hold + 1);
}

// A quad at screen corners.
void DrawQuad(const EffectLook* l, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
              int32_t y4, int32_t pic);
// Turned points drawn at (ax + ox + x * xsign, ay + oy + y).
void DrawPoints(const EffectLook* l, const QuadPoint* q, int32_t ox, int32_t oy, int32_t xsign, int32_t pic);

// Rectangles centred on the anchor, half sizes w, h. Box mirrors the
// picture by d; the plain box never does; the turned box shows the picture
// half a turn round; the standing box has its bottom edge on the anchor.
void DrawBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic);
void DrawPlainBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic);
void DrawTurnedBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic);
void DrawTurnedPlainBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic);
void DrawStandingBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic);
// The box and the plain box with their centre moved by (ox, oy); the move
// is not mirrored.
void DrawBoxAt(const EffectLook* l, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t pic);
void DrawPlainBoxAt(const EffectLook* l, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t pic);

// A kite along the velocity (p0, p1): f ahead of the anchor, h behind, g to
// each side.
void DrawStreak(const EffectLook* l, StreakForm f, StreakForm g, StreakForm h, int32_t pic);

// Four points (x, y) turned about the anchor by angle, mirrored by d.
void DrawSpunShape(const EffectLook* l, const int32_t points[8], int32_t angle, int32_t pic);

// A bar of half-width about w from the upper front to the lower back (Bar)
// or from the upper back to the lower front (BackBar), centred at (ox, oy)
// with ox mirrored by d.
void DrawBar(const EffectLook* l, int32_t len, int32_t w, int32_t ox, int32_t oy, int32_t pic);
void DrawBackBar(const EffectLook* l, int32_t len, int32_t w, int32_t ox, int32_t oy, int32_t pic);

// Two crossed quads, never mirrored.
void DrawCross(const EffectLook* l, int32_t a, int32_t b, int32_t pic);

void DrawFullScreen(const EffectLook* l, int32_t pic);

// A shape scaled by n/m (each coordinate multiplied, then divided), moved by
// (ox, oy), its x multiplied by xsign (1 never mirrored, d mirrored, -d
// reversed).
void DrawShape(const EffectLook* l, const QuadShape* s, int32_t n, int32_t m, int32_t ox, int32_t oy, int32_t xsign,
               int32_t pic);

// The look of a kind 1..236 (effect_looks.cpp); the spark and burst
// families among them are drawn by DrawSparkLook (effect_sparks.cpp), which
// answers false for any other kind.
void DrawLook(const EffectLook* l);
bool DrawSparkLook(const EffectLook* l);
