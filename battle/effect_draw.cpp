// The effect drawing pass and the shapes the looks are made of.
#include "battle/effect_look.h"
#include "battle/effects.h"

// Every shape helper in this file ends in this call, so this one picture check covers all of them.
// A picture outside 0..EFFECT_IMAGES-1 draws nothing and leaves the blend and tint as they were.
void DrawQuad(const EffectLook* l, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4,
              int32_t y4, int32_t pic) {
    // Picture numbers are fixed by the looks; the strips of the dust kinds
    // are indexed by the age, which only a stray age could push past the end.
    if (pic < 0 || pic >= EFFECT_IMAGES) return;
    DrawQuadImage(x1, y1, x2, y2, x3, y3, x4, y4, l->images[pic], 1);
}

void DrawPoints(const EffectLook* l, const QuadPoint* q, int32_t ox, int32_t oy, int32_t xsign, int32_t pic) {
    // The anchor moves by (ox, oy) without mirroring; only each point's x is multiplied by xsign.
    // With anchor x 100, ox 10, xsign -1 and a point at x 30, that corner lands at x 80.
    int32_t x = l->ax + ox, y = l->ay + oy;
    DrawQuad(l, x + q[0].x * xsign, y + q[0].y, x + q[1].x * xsign, y + q[1].y, x + q[2].x * xsign, y + q[2].y,
             x + q[3].x * xsign, y + q[3].y, pic);
}

// A rectangle centred at (cx, cy) with x half-size w multiplied by d.
static void Rect(const EffectLook* l, int32_t cx, int32_t cy, int32_t w, int32_t h, int32_t d, int32_t pic) {
    // The corners go in picture order, so with d = -1 the first corner lands on the right: the
    // rectangle covers the same area but its picture is mirrored. With cx 100, w 10 and d -1 the
    // first corner is at x 110.
    DrawQuad(l, cx - w * d, cy - h, cx + w * d, cy - h, cx + w * d, cy + h, cx - w * d, cy + h, pic);
}

static void TurnedRect(const EffectLook* l, int32_t w, int32_t h, int32_t d, int32_t pic) {
    int32_t ax = l->ax, ay = l->ay;
    // Starting at the lower right puts the picture's top-left corner there, so the picture shows
    // half a turn round. As in Rect, d swaps the sides.
    DrawQuad(l, ax + w * d, ay + h, ax - w * d, ay + h, ax - w * d, ay - h, ax + w * d, ay - h, pic);
}

void DrawBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic) { Rect(l, l->ax, l->ay, w, h, l->d, pic); }

void DrawPlainBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic) { Rect(l, l->ax, l->ay, w, h, 1, pic); }

void DrawTurnedBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic) { TurnedRect(l, w, h, l->d, pic); }

void DrawTurnedPlainBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic) { TurnedRect(l, w, h, 1, pic); }

// The box reaches h up from the anchor, not h each way; its x half-size is mirrored by d as in
// DrawBox.
void DrawStandingBox(const EffectLook* l, int32_t w, int32_t h, int32_t pic) {
    int32_t ax = l->ax, ay = l->ay, d = l->d;
    DrawQuad(l, ax - w * d, ay - h, ax + w * d, ay - h, ax + w * d, ay, ax - w * d, ay, pic);
}

void DrawBoxAt(const EffectLook* l, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t pic) {
    Rect(l, l->ax + ox, l->ay + oy, w, h, l->d, pic);
}

void DrawPlainBoxAt(const EffectLook* l, int32_t ox, int32_t oy, int32_t w, int32_t h, int32_t pic) {
    Rect(l, l->ax + ox, l->ay + oy, w, h, 1, pic);
}

// Each step truncates toward zero in turn. With p = -25, {1, 10, 16} gives -25 / 10 = -2 and then
// -32, not -40.
static int32_t StreakLength(StreakForm form, int32_t p) { return p * form.mul / form.div * form.after; }

void DrawStreak(const EffectLook* l, StreakForm f, StreakForm g, StreakForm h, int32_t pic) {
    int32_t ax = l->ax, ay = l->ay, d = l->d, p0 = l->p[0], p1 = l->p[1];
    int32_t f0 = StreakLength(f, p0), f1 = StreakLength(f, p1);
    int32_t g0 = StreakLength(g, p0), g1 = StreakLength(g, p1);
    int32_t h0 = StreakLength(h, p0), h1 = StreakLength(h, p1);
    // (p0 * d, p1) is the velocity mirrored by d, and (-p1, p0) lies across it. With p0 100, p1 0,
    // d 1 and all three forms TENTH, the corners sit at (10, 0), (0, 10), (-10, 0), (0, -10) from
    // the anchor: a diamond.
    DrawQuad(l, ax + f0 * d, ay + f1, ax - g1 * d, ay + g0, ax - h0 * d, ay - h1, ax + g1 * d, ay - g0, pic);
}

void DrawSpunShape(const EffectLook* l, const int32_t points[8], int32_t angle, int32_t pic) {
    QuadPoint q[4];
    // The points get z 0 and are turned before DrawPoints multiplies x by d, so the mirroring is
    // applied after the turn.
    for (int i = 0; i < 4; ++i) q[i] = QuadPoint{points[2 * i], points[2 * i + 1], 0};
    RotateQuadZ(q, angle);
    DrawPoints(l, q, 0, 0, l->d, pic);
}

// The two bars differ only in which way along x they run (lean = +1 from the
// upper front, -1 from the upper back).
static void LeaningBar(const EffectLook* l, int32_t len, int32_t w, int32_t ox, int32_t oy, int32_t lean, int32_t pic) {
    int32_t x = l->ax + ox * l->d, y = l->ay + oy, s = lean * l->d;
    // With s 1, len 10 and w 2 the corners are (8, -12), (12, -8), (-8, 12), (-12, 8) from the
    // centre. That is a band from upper right to lower left with square ends, about 4 pixels wide
    // at w 2 (half-width about w). A negative s flips the lean.
    DrawQuad(l, x + (len - w) * s, y - len - w, x + (len + w) * s, y - len + w, x - (len - w) * s, y + len + w,
             x - (len + w) * s, y + len - w, pic);
}

void DrawBar(const EffectLook* l, int32_t len, int32_t w, int32_t ox, int32_t oy, int32_t pic) {
    LeaningBar(l, len, w, ox, oy, 1, pic);
}

void DrawBackBar(const EffectLook* l, int32_t len, int32_t w, int32_t ox, int32_t oy, int32_t pic) {
    LeaningBar(l, len, w, ox, oy, -1, pic);
}

void DrawCross(const EffectLook* l, int32_t a, int32_t b, int32_t pic) {
    int32_t ax = l->ax, ay = l->ay;
    // The first quad reaches a along the upper-left to lower-right diagonal and b along the other
    // diagonal; the second quad swaps them. Together the longer of a and b shows along both
    // diagonals.
    DrawQuad(l, ax - a, ay - a, ax + b, ay - b, ax + a, ay + a, ax - b, ay + b, pic);
    DrawQuad(l, ax - b, ay - b, ax + a, ay - a, ax + b, ay + b, ax - a, ay + a, pic);
}

// Covers the whole 640 by 480 screen, corners 0..639 and 0..479, whatever the anchor.
void DrawFullScreen(const EffectLook* l, int32_t pic) { DrawQuad(l, 0, 0, 639, 0, 639, 479, 0, 479, pic); }

void DrawShape(const EffectLook* l, const QuadShape* s, int32_t n, int32_t m, int32_t ox, int32_t oy, int32_t xsign,
               int32_t pic) {
    QuadPoint q[4];
    // Each coordinate is multiplied, then divided. For example, 185 with n 7 and m 10 gives 1295 /
    // 10 = 129.
    for (int i = 0; i < 4; ++i) q[i] = QuadPoint{s->c[2 * i] * n / m, s->c[2 * i + 1] * n / m, 0};
    DrawPoints(l, q, ox, oy, xsign, pic);
}

void DrawEffects(BattleWorld* world) {
    for (const Effect& e : world->effects) {
        // Only kinds 1..EFFECT_KIND_LAST are handed to DrawLook; any other slot only gets the
        // reset below.
        if (e.kind >= 1 && e.kind <= EFFECT_KIND_LAST) {
            EffectLook look;
            look.images = world->effect_images;
            look.kind = e.kind;
            // Positions are held in tenths of a pixel. pos_x 1234 with camera x 100 puts the
            // anchor at 123 - 100 = 23.
            look.ax = e.pos_x / 10 - world->camera.x;  // the screen shake is not applied
            look.ay = e.pos_y / 10 - world->camera.y;
            look.d = e.direction;
            look.age = e.age;
            for (int i = 0; i < 5; ++i) look.p[i] = e.params[i];
            DrawLook(&look);
        }
        // Every slot, drawn or free, leaves the next one opaque and untinted.
        BlendNone();
        TintWhite();
    }
}
