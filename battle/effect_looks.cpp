// The looks of the effect kinds: for each, the blend, then each quad as tint,
// shape and picture. A blend or tint holds for the quads after it. The spark
// and burst families are in effect_sparks.cpp.
#include <cstdio>
#include <cstdlib>

#include "battle/effect_look.h"
#include "kit/kit.h"
#include "shell/random.h"

namespace {

// Streak lengths used by several looks.
constexpr StreakForm TENTH = {1, 10, 1};            // p / 10
constexpr StreakForm TWENTIETH = {1, 20, 1};        // (p / 2) / 10
constexpr StreakForm EIGHT_TENTHS = {8, 10, 1};     // p * 8 / 10
constexpr StreakForm SIXTEEN_TENTHS = {16, 10, 1};  // p * 16 / 10

// Strip pictures of the dust kinds 1..5: five frames per picture.
constexpr int32_t DUST_STRIP[6] = {0, 19, 25, 34, 38, 45};

// Kinds 17..34 come in six colours of three slash shapes.
void FamilyTint(int32_t family) {
    // Kinds 17..34 give (kind - 17) / 3 = 0..5, so the default is family 5; any other value also
    // falls to it.
    switch (family) {
    case 0: Tint(255, 0, 0); break;
    case 1: Tint(0, 255, 255); break;
    case 2: Tint(0, 255, 0); break;
    case 3: Tint(128, 128, 128); break;
    case 4: Tint(255, 0, 255); break;
    default: Tint(255, 128, 255); break;
    }
}

void DrawSlash(const EffectLook* l) {
    int32_t ax = l->ax, ay = l->ay, d = l->d, age = l->age;
    // a grows 3 a frame and b 10, starting at 5 and 30. The blend reaches 0 at age 16.
    int32_t a = 3 * age + 5, b = 10 * age + 30;
    BlendAdd(192 - 12 * age);
    FamilyTint((l->kind - 17) / 3);
    // Kind 21 is family (21 - 17) / 3 = 1, cyan, and shape (21 - 17) % 3 = 1. Shape 0 is a
    // mirrored box with half-width a and half-height b. Shapes 1 and 2 are the two diamonds of
    // DrawCross, mirrored by d.
    switch ((l->kind - 17) % 3) {
    case 0: DrawBox(l, a, b, 15); break;
    case 1: DrawQuad(l, ax - a * d, ay - a, ax + b * d, ay - b, ax + a * d, ay + a, ax - b * d, ay + b, 15); break;
    default: DrawQuad(l, ax - b * d, ay - b, ax + a * d, ay - a, ax + b * d, ay + b, ax - a * d, ay + a, 15); break;
    }
}

// Kind 16: ten blobs along an arc, one more each frame, each growing for ten
// frames.
void DrawBlobArc(const EffectLook* l) {
    // clang-format off
    static const int16_t BLOBS[10][3] = {
        // dx, dy, size
        {30, 64, 5},     // 0
        {-6, 58, 6},     // 1
        {-30, 50, 7},    // 2
        {-62, 38, 8},    // 3
        {-86, 24, 9},    // 4
        {-104, 4, 10},   // 5
        {-114, -26, 8},  // 6
        {-102, -48, 6},  // 7
        {-80, -60, 4},   // 8
        {-50, -66, 2},   // 9
    };
    // clang-format on
    for (int32_t j = 0; j < 10; ++j) {
        // Blob j first shows at age j + 1 and is drawn for t 1..10, so the last blob is gone after
        // age 19.
        int32_t t = l->age - j;
        if (t <= 0 || t >= 11) continue;
        // DrawBoxAt does not mirror its offset, so the arc is mirrored here by d.
        int32_t ox = BLOBS[j][0] * l->d, oy = BLOBS[j][1], s = BLOBS[j][2];
        BlendAdd(192 - 19 * t);
        Tint(255, 0, 0);
        // The three layers are 3/2, 1 and 1/2 of s * t. For example, blob 5 at t 4 gives 60, 40
        // and 20.
        DrawBoxAt(l, ox, oy, s * t * 3 / 2, s * t * 3 / 2, 6);
        Tint(192, 192, 0);
        DrawBoxAt(l, ox, oy, s * t, s * t, 6);
        Tint(128, 128, 128);
        DrawBoxAt(l, ox, oy, s * t / 2, s * t / 2, 6);
    }
}

// The three slanted bars, never mirrored.
// clang-format off
const QuadShape SLANTED_BARS[3] = {
    {{-185, -51, 99, -51, 185, 51, -99, 51}},    // 0
    {{-99, -144, 31, -144, 99, 144, -31, 144}},  // 1
    {{75, -72, 172, -72, -75, 72, -172, 72}},    // 2
};
// clang-format on

// Kinds 198, 205, 207, 208, 211..217.
void DrawSlantedFlash(const EffectLook* l) {
    int32_t age = l->age;
    // The blend holds 128 through age 9, then 103 at age 10, 78 at 11, and so on.
    BlendAdd(HoldThenFade(128, age, 10, 25));
    for (int32_t j = 0; j < 3; ++j) {
        Tint(0, 0, 255);
        // The bars scale by age / 10, reaching their table size at age 10 and growing past it.
        // They sit 64 above the anchor with xsign 1, so they are never mirrored.
        DrawShape(l, &SLANTED_BARS[j], age, 10, 0, -64, 1, 9);
        TintWhite();
        DrawShape(l, &SLANTED_BARS[j], age, 10, 0, -64, 1, 10);
    }
    // These glow boxes take the white tint the loop left, in picture 8.
    DrawPlainBox(l, 9 * age + 60, age + 9, 8);
    DrawPlainBox(l, 3 * age + 20, age + 6, 8);
}

// Kind 206: the three bars in turn, ten frames apart.
void DrawSlantedBarsInTurn(const EffectLook* l) {
    int32_t age = l->age;
    for (int32_t j = 0; j < 3; ++j) {
        // Bar j runs for ages 10j..10j + 29 at scale t / 10; its blend 192 - 6t is down to 18 at t
        // 29.
        int32_t t = age - 10 * j;
        if (t < 0 || t >= 30) continue;
        BlendAdd(192 - 6 * t);
        // The tints run blue, red, grey, and each white pass that follows resets the tint.
        if (j == 0) Tint(0, 0, 255);
        else if (j == 1) Tint(255, 0, 0);
        else Tint(128, 128, 128);
        DrawShape(l, &SLANTED_BARS[j], t, 10, 0, -64, 1, 9);
        TintWhite();
        DrawShape(l, &SLANTED_BARS[j], t, 10, 0, -64, 1, 10);
    }
    // The glow fades by 2 a frame from 128 and spans the whole life.
    BlendAdd(128 - 2 * age);
    Tint(255, 128, 128);
    DrawPlainBox(l, 6 * age + 20, age + 6, 8);
    DrawPlainBox(l, 4 * age + 15, age + 4, 8);
    DrawPlainBox(l, 2 * age + 10, age + 2, 8);
}

// Kind 201: a hexagram 100 px above the anchor, never mirrored: six
// triangles, each a quad with two corners on the centre.
// clang-format off
const QuadShape HEXAGRAM[6] = {
    {{0, -150, 130, -75, 0, 0, 0, 0}},    // 0
    {{0, 0, 0, 0, 130, -75, 130, 75}},    // 1
    {{130, 75, 0, 150, 0, 0, 0, 0}},      // 2
    {{0, 0, 0, 0, 0, 150, -130, 75}},     // 3
    {{-130, 75, -130, -75, 0, 0, 0, 0}},  // 4
    {{0, 0, 0, 0, -130, -75, 0, -150}},   // 5
};
// clang-format on

void DrawHexagram(const EffectLook* l) {
    int32_t age = l->age;
    // Ages 0..9: a box 100 above the anchor shrinking from 120 to 12 half-size.
    if (age < 10) {
        BlendAdd(192);
        Tint(128, 128, 255);
        DrawPlainBoxAt(l, 0, -100, 120 - 12 * age, 120 - 12 * age, 14);
    } else if (age < 20) {
        for (const QuadShape& triangle : HEXAGRAM) {
            BlendAdd(192);
            Tint(0, 0, 255);
            // Ages 10..19: each triangle grows from scale 1/10 to 10/10.
            DrawShape(l, &triangle, age - 9, 10, 0, -100, 1, 0);
            BlendAdd(128);
            TintWhite();
            DrawShape(l, &triangle, age - 9, 10, 0, -100, 1, 2);
        }
    } else {
        for (const QuadShape& triangle : HEXAGRAM) {
            BlendAdd(192 - 19 * (age - 19));
            Tint(0, 0, 255);
            // From age 20 the blue triangles grow by 2/100 a frame from 102/100, fading 19 a
            // frame. The white ones stay at full size and fade 12 a frame.
            DrawShape(l, &triangle, 2 * age + 62, 100, 0, -100, 1, 0);
            BlendAdd(128 - 12 * (age - 19));
            TintWhite();
            DrawShape(l, &triangle, 1, 1, 0, -100, 1, 2);
        }
        // The last blend and tint of the loop still hold, so one triangle, (age - 19) % 6, is
        // drawn again in white with picture 0. At age 20 that is triangle 1.
        DrawShape(l, &HEXAGRAM[(age - 19) % 6], 1, 1, 0, -100, 1, 0);
    }
}

// Kind 210: a circle seen at a slant, turning ever faster, with two hands.
void DrawTurningCircle(const EffectLook* l) {
    int32_t age = l->age, p0 = l->p[0];
    // The blend rises 12 a frame to 108 at age 9, holds 128 for ages 10..49, then falls 12 a
    // frame.
    if (age < 10) BlendAdd(12 * age);
    else if (age < 50) BlendAdd(128);
    else BlendAdd(128 - 12 * (age - 50));
    QuadPoint q[4] = {{-300, -300, 0}, {300, -300, 0}, {300, 300, 0}, {-300, 300, 0}};
    // Adding 360 before % keeps the angle in 0..359 for any p0 from -360 up. After the z turn the
    // square is tilted about x and y.
    RotateQuadZ(q, (p0 + 360) % 360);
    RotateQuadX(q, 70);
    RotateQuadY(q, 300);
    Tint(255, 128, 255);
    DrawPoints(l, q, 0, 0, l->d, 9);
    TintWhite();
    DrawPoints(l, q, 0, 0, l->d, 10);
    // Each hand is a thin kite from the anchor straight up, 300 or 200 long.
    static const int32_t LONG_HAND[8] = {-10, -30, 0, -300, 10, -30, 0, 0};
    static const int32_t SHORT_HAND[8] = {-20, -20, 0, -200, 20, -20, 0, 0};
    Tint(255, 128, 255);
    DrawSpunShape(l, LONG_HAND, (p0 / 2 + 360) % 360, 4);
    // The long hand turns at half of p0 and the short one at a tenth, the short one 60 further on.
    DrawSpunShape(l, SHORT_HAND, (p0 / 10 + 420) % 360, 4);
}

// Kinds 220 and 221: rays turning at speeds of their own.
void DrawRays(const EffectLook* l) {
    // clang-format off
    static const int16_t RAYS[12][3] = {
        // half width, start angle, degrees per frame
        {50, 0, 1},      // 0
        {15, 30, -5},    // 1
        {30, 60, 3},     // 2
        {20, 90, -4},    // 3
        {45, 150, 2},    // 4
        {10, 180, -2},   // 5
        {40, 210, 1},    // 6
        {35, 240, -3},   // 7
        {40, 270, 5},    // 8
        {15, 300, -4},   // 9
        {25, 330, 1},    // 10
        {20, 360, -4},   // 11
    };
    // clang-format on
    int32_t age = l->age;
    bool small = l->kind == 221;
    // Kind 221 fades 6 a frame instead of 3.
    BlendAdd(small ? 192 - 6 * age : 192 - 3 * age);
    Tint(128, 255, 0);
    // Kind 221 draws only the even rays, 6 of 12, turning at twice their table speed.
    for (int32_t j = 0; j < 12; j += small ? 2 : 1) {
        int32_t w = RAYS[j][0], turn = small ? 2 * RAYS[j][2] : RAYS[j][2];
        // Each ray is a wedge from about the anchor out to a far edge 2w wide, which moves 5 a
        // frame from 200 out.
        int32_t ray[8] = {-w, -200 - 5 * age, w, -200 - 5 * age, 1, 0, -1, 0};
        // Ray 1 of kind 220 at age 6 is at (30 - 5 * 6 + 360) % 360 = 0.
        DrawSpunShape(l, ray, (RAYS[j][1] + turn * age + 360) % 360, 2);
    }
    if (small) {
        DrawPlainBox(l, 5 * age + 20, 5 * age + 20, 10);
    } else {
        DrawPlainBox(l, age + 9, age + 9, 5);
        TintWhite();
        DrawPlainBox(l, 2 * age / 3 + 6, 2 * age / 3 + 6, 5);
    }
}

// Kind 195: a falling flare, then a burst 100 px above the anchor.
void DrawFlare(const EffectLook* l) {
    // This ay is moved 200 up only for the two raw quads below; the DrawBoxAt calls add their own
    // offset to the anchor.
    int32_t ax = l->ax, ay = l->ay - 200, d = l->d, age = l->age;
    if (age < 16) {
        BlendAdd(128 - 6 * age);
        Tint(255, 0, 0);
        DrawBoxAt(l, 0, -200, 10, 10, 5);
        // The cross shrinks from a 200, b 100 to a 20, b 10 at age 15.
        int32_t a = 200 - 12 * age, b = 100 - 6 * age;
        DrawQuad(l, ax - a * d, ay - a, ax + b * d, ay - b, ax + a * d, ay + a, ax - b * d, ay + b, 15);
        DrawQuad(l, ax - b * d, ay - b, ax + a * d, ay - a, ax + b * d, ay + b, ax - a * d, ay + a, 15);
    } else if (age < 26) {
        BlendAdd(128 - 2 * age);
        Tint(255, 0, 0);
        // Ages 16..25: the box grows 10 a frame from 10, 100 above the anchor.
        DrawBoxAt(l, 0, -100, 10 * (age - 15), 10 * (age - 15), 3);
    } else {
        BlendAdd(128 - 2 * age);
        Tint(255, 0, 0);
        // From age 26, a ring of 2 * age + 40 with a white box inside it that grows 20 a frame.
        // The blend 128 - 2 * age reaches 0 at 64.
        DrawBoxAt(l, 0, -100, 2 * age + 40, 2 * age + 40, 15);
        TintWhite();
        DrawBoxAt(l, 0, -100, 20 * (age - 25), 20 * (age - 25), 3);
    }
}

// Kind 186: a red beam that opens across the screen, then fills it and fades.
void DrawBeam(const EffectLook* l) {
    int32_t ax = l->ax, ay = l->ay, d = l->d, age = l->age;
    Tint(255, 0, 0);
    if (age < 61) {
        BlendNone();
        if (age < 11) {
            // Ages 0..10: a diamond 10 high that opens 50 a frame each way, mirrored by d.
            DrawQuad(l, ax, ay - 5, ax + 50 * age * d, ay, ax, ay + 5, ax - 50 * age * d, ay, 3);
        } else {
            // Ages 11..30 keep a half-height of 5. From 31 it grows by (age - 30) * 2000 / 30: 66
            // at 31, 1000 at 45, 2000 at 60. The ±2000 ends are symmetric, so d is not needed.
            int32_t half = age <= 30 ? 5 : (age - 30) * 2000 / 30;
            DrawQuad(l, ax, ay - half, ax + 2000, ay, ax, ay + half, ax - 2000, ay, 3);
        }
    } else if (age < 120) {
        // Ages 61..119 fade a full-screen picture 0. At age 90: 30 * 1000 / 60 = 500, 500 * 255 /
        // 1000 = 127, alpha 128. From age 120 nothing is drawn.
        BlendAlpha(255 - ((age - 60) * 1000 / 60) * 255 / 1000);
        DrawFullScreen(l, 0);
    }
}

// Kinds 235 and 236: test looks that print their turned corners.
void DrawTestLook(const EffectLook* l) {
    uint32_t white = MakeRgb(255, 255, 255);
    // Kind 235 draws 30 needles turned by 12 * j and prints each needle's corners and angle, one
    // row every 14 pixels from y 0. Kind 236 uses the rest of the function.
    if (l->kind == 235) {
        for (int32_t j = 0; j < 30; ++j) {
            int32_t q = 10 + GameRandom() % 20;
            int32_t e = GameRandom() % 30;
            QuadPoint c[4] = {{0, -q - 30 - e, 0}, {4, -q, 0}, {0, -q + 10, 0}, {-4, -q, 0}};
            RotateQuadZ(c, 12 * j);
            BlendAdd(128);
            TintWhite();
            DrawPoints(l, c, 0, 0, 1, 4);
            // The blend goes to none before each line of text, then back to add for the next
            // shape.
            BlendNone();
            DrawFormattedText(0, 14 * j, white, "%4d,%4d  %4d,%4d  %4d,%4d  %4d,%4d  %4d", c[0].x, c[0].y, c[1].x,
                              c[1].y, c[2].x, c[2].y, c[3].x, c[3].y, 12 * j);
        }
        return;
    }
    // Three squares turned about x and y by random u and v, printed from y 100, with 12 pixels a
    // row.
    for (int32_t j = 0; j < 3; ++j) {
        int32_t u = GameRandom() % 360;
        int32_t v = GameRandom() % 360;
        QuadPoint c[4] = {{-150, -150, 0}, {150, -150, 0}, {150, 150, 0}, {-150, 150, 0}};
        RotateQuadX(c, u);
        RotateQuadY(c, v);
        BlendAdd(128);
        TintWhite();
        DrawPoints(l, c, 0, -64, 1, 10);
        BlendNone();
        DrawFormattedText(0, 100 + 12 * j, white, "%d,%d  %d,%d  %d,%d  %d,%d  %d,%d", c[0].x, c[0].y, c[1].x, c[1].y,
                          c[2].x, c[2].y, c[3].x, c[3].y, u, v);
    }
}

// The tint of kinds whose working value p2 picks one of three shades.
void ShadeByThree(int32_t value, int32_t r0, int32_t g0, int32_t b0, int32_t r1, int32_t g1, int32_t b1, int32_t r2,
                  int32_t g2, int32_t b2) {
    // A negative value gives -1 or -2 here, hits the default and leaves the tint as it was.
    switch (value % 3) {
    case 0: Tint(r0, g0, b0); break;
    case 1: Tint(r1, g1, b1); break;
    case 2: Tint(r2, g2, b2); break;
    default: break;
    }
}

}  // namespace

void DrawLook(const EffectLook* l) {
    int32_t kind = l->kind, ax = l->ax, ay = l->ay, age = l->age;
    const int32_t* p = l->p;
    // The spark and burst families are tried first; when DrawSparkLook answers true nothing else
    // is drawn.
    if (DrawSparkLook(l)) return;
    if (kind >= 1 && kind <= 5) {
        BlendAdd(128);
        Tint(128, 128, 128);
        // Each strip picture lasts five frames. Kind 2 at age 12 is picture 25 + 2 = 27; an age
        // pushing past EFFECT_IMAGES is dropped by DrawQuad.
        int32_t pic = DUST_STRIP[kind] + age / 5;
        // Kind 3 is a centred, mirrored box; kinds 1, 2, 4 and 5 stand on the anchor.
        if (kind == 3) DrawBox(l, 64, 16, pic);
        else if (kind == 1) DrawStandingBox(l, 32, 64, pic);
        else if (kind == 2) DrawStandingBox(l, 64, 256, pic);
        else DrawStandingBox(l, 128, 256, pic);
        return;
    }
    if (kind >= 17 && kind <= 34) return DrawSlash(l);
    // Blue streaks for 45..48 and pink ones for 50..53, fading 5 a frame to 3 at age 25.
    if ((kind >= 45 && kind <= 48) || (kind >= 50 && kind <= 53)) {
        BlendAdd(128 - 5 * age);
        if (kind <= 48) Tint(128, 128, 255);
        else Tint(255, 128, 255);
        return DrawStreak(l, TENTH, TENTH, TENTH, 4);
    }
    if ((kind >= 90 && kind <= 93) || (kind >= 134 && kind <= 141)) {
        BlendAdd(128 - 5 * age);
        Tint(128, 128, 128);
        // 90..93 reach 8/10 of the velocity ahead and behind and 1/10 to the sides. 134..137 use
        // tenths all round and 138..141 twentieths.
        if (kind <= 93) return DrawStreak(l, EIGHT_TENTHS, TENTH, EIGHT_TENTHS, 4);
        if (kind <= 137) return DrawStreak(l, TENTH, TENTH, TENTH, 4);
        return DrawStreak(l, TWENTIETH, TWENTIETH, TWENTIETH, 4);
    }
    if (kind >= 143 && kind <= 146) {  // embers
        BlendAdd(128 - 4 * age);
        ShadeByThree(p[2], 255, 0, 0, 255, 128, 0, 255, 128, 128);
        // The size shrinks as p2 grows. p3 20 with p2 12 gives 20 - 2 = 18, red from 12 % 3 = 0.
        return DrawTurnedBox(l, p[3] - p[2] / 5, p[3] - p[2] / 5, 6);
    }
    if (kind >= 148 && kind <= 151) {
        BlendAdd(128 - 5 * age);
        Tint(0, 255, 255);
        // A cyan kite 6/10 long and 2/10 wide with a white one half its length and width inside
        // it, both in picture 1.
        DrawStreak(l, {1, 10, 6}, {1, 10, 2}, {1, 10, 6}, 1);
        TintWhite();
        return DrawStreak(l, {1, 10, 3}, TENTH, {1, 10, 3}, 1);
    }
    if (kind >= 153 && kind <= 156) {  // zigzag sparks
        BlendAdd(128 - 5 * age);
        Tint(0, 255, 0);
        return DrawStreak(l, {1, 10, 10}, TWENTIETH, {1, 10, 10}, 4);
    }
    if ((kind >= 158 && kind <= 161) || (kind >= 163 && kind <= 166)) {
        BlendAdd(128 - 5 * age);
        if (kind <= 161) TintWhite();
        else Tint(255, 0, 255);
        // The length factor grows with age: at age 5 the ahead and behind lengths are p * 10 / 10
        // = p.
        return DrawStreak(l, {2 * age, 10, 1}, TENTH, {2 * age, 10, 1}, 4);
    }
    if (kind >= 168 && kind <= 171) {
        // Kinds 168..171 scale by 1..4. Kind 170 at age 3 is 3 * 10 = 30.
        int32_t size = (kind - 167) * (2 * age + 4);
        BlendAdd(HoldThenFade(128, age, 10, 25));
        Tint(255, 0, 0);
        return DrawBox(l, size, size, 12);
    }
    if (kind == 198 || kind == 205 || kind == 207 || kind == 208 || (kind >= 211 && kind <= 217)) {
        return DrawSlantedFlash(l);
    }

    switch (kind) {
    case 6:
    case 7:
        BlendAdd(128 - 5 * age);
        Tint(255, 0, 0);
        DrawStreak(l, EIGHT_TENTHS, TENTH, EIGHT_TENTHS, 4);
        break;
    case 8:
        BlendAdd(HoldThenFade(128, age, 10, 25));
        Tint(255, 128, 0);
        DrawBox(l, 4 * age + 40, age + 10, 11);
        DrawBox(l, 4 * age + 20, age + 5, 11);
        break;
    case 9:
        BlendAdd(192 - 7 * age);
        Tint(255, 64, 0);
        DrawBox(l, 2 * age + 10, 8 * age + 40, 12);
        DrawBox(l, 2 * age + 5, 6 * age + 20, 12);
        break;
    case 10:
        BlendAdd(192 - 7 * age);
        Tint(255, 64, 0);
        DrawBox(l, 8 * age + 40, 2 * age + 10, 12);
        DrawBox(l, 6 * age + 20, 2 * age + 5, 12);
        break;
    case 11:
    case 12:
        BlendAdd(192 - 7 * age);
        Tint(255, 64, 0);
        DrawStreak(l, {1, 10, 16}, {1, 10, 2}, {1, 10, 8}, 4);
        BlendAdd(128 - 5 * age);
        TintWhite();
        DrawStreak(l, {1, 10, 8}, TENTH, {1, 10, 4}, 4);
        break;
    case 13:
        BlendAdd(192 - 7 * age);
        Tint(255, 0, 0);
        DrawBox(l, age + 10, 6 * age + 30, 9);
        TintWhite();
        DrawBox(l, age + 10, 6 * age + 30, 10);
        break;
    case 14:
        BlendAdd(192 - 7 * age);
        Tint(255, 0, 0);
        DrawStreak(l, SIXTEEN_TENTHS, TENTH, EIGHT_TENTHS, 4);
        BlendAdd(128 - 5 * age);
        TintWhite();
        DrawStreak(l, EIGHT_TENTHS, TWENTIETH, {4, 10, 1}, 4);
        break;
    case 15:
        // While waiting nothing is drawn; DrawEffects resets the blend and tint after it.
        if (p[3] > 0) break;  // still waiting
        BlendAdd(128 - 4 * age);
        Tint(0, 0, 255);
        DrawTurnedBox(l, 15 - p[2] / 5, 15 - p[2] / 5, 5);
        TintWhite();
        DrawTurnedBox(l, 10 - p[2] / 5, 10 - p[2] / 5, 5);
        break;
    case 16: DrawBlobArc(l); break;
    case 36:
    case 37:
        BlendAdd(128);
        // For the first five frames only a white box is drawn.
        if (age < 5) {
            TintWhite();
            DrawPlainBox(l, 64, 64, 4);
            break;
        }
        if (kind == 36) Tint(0, 0, 255);
        else Tint(255, 0, 0);
        DrawPlainBox(l, 64, 64, 4);
        if (age < 18) {
            TintWhite();
            // The inner box grows from 32 toward 64 over 15 frames and is last drawn at age 17, at
            // 32 + 12 * 32 / 15 = 57.
            DrawPlainBox(l, 32 + (age - 5) * 32 / 15, 32 + (age - 5) * 32 / 15, 9);
        }
        break;
    case 38:
        BlendAdd(HoldThenFade(128, age, 10, 25));
        Tint(0, 255, 255);
        DrawPlainBox(l, age + 10, 6 * age + 10, 12);
        DrawPlainBox(l, age + 5, 3 * age + 5, 12);
        break;
    case 39:
        BlendAdd(128);
        Tint(255, 0, 0);
        DrawBox(l, 5 * age + 5, 10 * age + 10, 7);
        TintWhite();
        DrawBox(l, 5 * age + 5, 10 * age + 10, 8);
        break;
    case 54:
        BlendAdd(HoldThenFade(128, age, 10, 25));
        Tint(255, 0, 255);
        DrawBox(l, 5 * age + 10, 5 * age + 10, 9);
        TintWhite();
        DrawBox(l, 5 * age + 10, 5 * age + 10, 10);
        break;
    case 55: {  // a spinning star; the sign of p0 * p1 picks the way it turns
        int32_t spin = p[0] * p[1];
        // The parity of p0 * p1, not its sign, picks the way it turns. An even product adds 12 a
        // frame to its start angle and an odd one subtracts 12.
        int32_t angle = spin % 2 == 0 ? spin % 360 + 12 * age : spin % 360 - 12 * age;
        int32_t star[8] = {0, -p[2], p[2], p[2], 0, p[2], -p[2], p[2]};
        BlendAdd(HoldThenFade(128, age, 15, 12));
        TintWhite();
        DrawSpunShape(l, star, angle, 1);
        break;
    }
    case 56:
    case 57:
        BlendAdd(128 - 5 * age);
        TintWhite();
        DrawBox(l, 5, 5, 4);
        break;
    case 142:
    case 147:
    case 152:
        BlendAdd(128 - 8 * age);
        if (kind == 142) Tint(255, 0, 0);
        else if (kind == 147) Tint(0, 255, 255);
        else Tint(0, 255, 0);
        DrawTurnedPlainBox(l, 2 * age + 5, 2 * age + 5, 5);
        TintWhite();
        DrawTurnedPlainBox(l, age + 5, age + 5, 5);
        break;
    case 157:
        BlendAdd(128 - 8 * age);
        TintWhite();
        DrawPlainBox(l, 4 * age + 10, 4 * age + 10, 5);
        BlendAdd(192 - 12 * age);
        DrawPlainBox(l, 4 * age + 5, 4 * age + 5, 11);
        break;
    case 162: {
        // The radius jumps 8 a frame to 33 at age 4, creeps 1 a frame from 42 at age 5, then grows
        // 6 a frame from 56 at age 12.
        int32_t r = age < 5 ? 8 * age + 1 : (age < 12 ? age + 37 : 6 * (age - 11) + 50);
        BlendAdd(128 - 8 * age);
        Tint(255, 0, 255);
        DrawPlainBox(l, r + 5, r + 5, 12);
        // A black box alpha-blended inside the pink one leaves a ring.
        BlendAlpha(192 - 12 * age);
        Tint(0, 0, 0);
        DrawPlainBox(l, r, r, 12);
        break;
    }
    case 167:
        BlendAlpha(128 - 2 * age);
        Tint(0, 0, 255);
        // While p2 is 0 it is a streak; otherwise a box p2 wide and half as high.
        if (p[2] == 0) DrawStreak(l, TWENTIETH, TWENTIETH, TWENTIETH, 4);
        else DrawBox(l, p[2], p[2] / 2, 14);  // lying, growing
        break;
    case 172:
    case 173:
        BlendAlpha(255 - 4 * age);
        if (kind == 172) Tint(255, 0, 0);
        else Tint(0, 0, 0);
        DrawStreak(l, TWENTIETH, TWENTIETH, TWENTIETH, 3);
        break;
    case 174:
    case 175: {
        // Three parallel bars, then three thinner ones over them.
        static const int16_t SPOTS[2][3][2] = {{{0, 0}, {-30, -30}, {30, 30}}, {{0, 0}, {-30, 30}, {30, -30}}};
        // Row 0 spreads the three bars along the upper-left to lower-right diagonal, across Bar's
        // lean. Row 1 spreads them along the other diagonal, across BackBar's lean. Either way
        // they lie side by side.
        const int16_t(*at)[2] = SPOTS[kind - 174];
        BlendAdd(128);
        Tint(255, 0, 0);
        for (int32_t layer = 0; layer < 2; ++layer) {
            int32_t len = layer == 0 ? 20 * age + 20 : 10 * age + 15;
            // Both layers thin by 1 a frame: the outer one reaches half-width 0 at age 20, the
            // inner one at 15.
            int32_t w = layer == 0 ? 20 - age : 15 - age;
            for (int32_t i = 0; i < 3; ++i) {
                if (kind == 174) DrawBar(l, len, w, at[i][0], at[i][1], 4);
                else DrawBackBar(l, len, w, at[i][0], at[i][1], 4);
            }
        }
        break;
    }
    case 177: {
        static const int32_t PETALS[4][8] = {
            {-15, -25, 0, -10, -15, -15, -30, -10},
            {15, -25, 0, -10, 15, -15, 30, -10},
            {-30, -10, -15, 10, 0, 25, -20, 15},
            {30, -10, 15, 10, 0, 25, 20, 15},
        };
        // A faint backing at 32 fades 3 a frame after age 15; the petals fade 12 a frame from 128.
        BlendAdd(HoldThenFade(32, age, 15, 3));
        Tint(128, 64, 128);
        DrawPlainBox(l, 50, 50, 4);
        Tint(255, 128, 255);
        DrawPlainBox(l, 40, 40, 4);
        BlendAdd(HoldThenFade(128, age, 15, 12));
        Tint(255, 128, 255);
        // All four petals share one turn, p2 + 90.
        for (const int32_t* petal : PETALS) DrawSpunShape(l, petal, (p[2] + 90) % 360, 0);
        break;
    }
    case 178:
        Tint(255, 0, 0);
        if (age < 11) {
            // Ages 0..10: a box growing 50 a frame, its blend reaching 250.
            BlendAdd(25 * age);
            DrawBox(l, 50 * age, 50 * age, 5);
        } else if (age <= 30) {
            BlendNone();
            DrawFullScreen(l, 0);
        } else if (age <= 60) {
            // Ages 31..60 fade the full-screen red: alpha 488 - 8 * age, 240 at 31 and 8 at 60.
            // After 60 nothing is drawn.
            BlendAlpha(248 - (8 * age - 240));
            DrawFullScreen(l, 0);
        }
        break;
    case 179:
    case 187:
        BlendAdd(128 - 4 * age);
        Tint(255, 0, 0);
        if (kind == 179) DrawStreak(l, TWENTIETH, TWENTIETH, TWENTIETH, 3);
        else DrawStreak(l, TENTH, TENTH, TENTH, 3);
        break;
    case 181:
        BlendAdd(128 - 4 * age);
        Tint(255, 255, 0);
        DrawStreak(l, {1, 10, 8}, {1, 40, 1}, {1, 10, 8}, 4);
        TintWhite();
        DrawStreak(l, {1, 10, 4}, {1, 80, 1}, {1, 10, 4}, 4);
        break;
    case 182:
        BlendAdd(128 - 4 * age);
        TintWhite();
        DrawCross(l, 25 * age, 15 * age, 9);
        // A white full-screen layer whose alpha rises 8 a frame under the cross.
        BlendAlpha(8 * age);
        TintWhite();
        DrawFullScreen(l, 0);
        break;
    case 183: {
        // Its side width divides by the age; at age 0 (spawned on the frame a
        // pause began) it is drawn as at age 1.
        int32_t a = age == 0 ? 1 : age;
        BlendAdd(128 - 4 * a);
        TintWhite();
        // The side length p * 4 / (10 * a) narrows as the age grows. p 100 at age 2 gives 400 / 20
        // = 20.
        DrawStreak(l, {2 * a, 10, 1}, {4, 10 * a, 1}, {2 * a, 10, 1}, 4);
        break;
    }
    case 184:
        BlendAdd(128 - 4 * age);
        Tint(255, 0, 0);
        DrawCross(l, 25 * age, 10 * age, 9);
        Tint(255, 255, 0);
        DrawCross(l, 25 * age, 10 * age, 10);
        break;
    case 185:
        BlendAdd(128);
        if (age < 10) {
            Tint(255, 0, 0);
            DrawStreak(l, SIXTEEN_TENTHS, TENTH, SIXTEEN_TENTHS, 4);
            Tint(255, 255, 0);
            DrawStreak(l, EIGHT_TENTHS, TWENTIETH, EIGHT_TENTHS, 4);
        } else if (p[2] > 0) {  // the pause: a small glow
            Tint(255, 0, 0);
            DrawPlainBox(l, 10, 10, 4);
            Tint(255, 255, 0);
            DrawPlainBox(l, 5, 5, 4);
        } else {  // the return
            Tint(255, 0, 0);
            DrawPlainBox(l, 150, 10, 4);
            Tint(255, 255, 0);
            DrawPlainBox(l, 75, 5, 4);
        }
        break;
    case 186: DrawBeam(l); break;
    case 188:
        BlendAdd(128 - 5 * age);
        Tint(192, 192, 192);
        DrawTurnedBox(l, 2 * age + 2, 2 * age + 2, 5);
        break;
    case 189:
        BlendAdd(128 - 5 * age);
        Tint(192, 192, 192);
        DrawStreak(l, SIXTEEN_TENTHS, {2, 10, 1}, SIXTEEN_TENTHS, 1);
        break;
    case 190:
        BlendAlpha(192 - 12 * age);
        Tint(0, 0, 0);
        DrawPlainBox(l, 40, 10, 5);
        BlendAlpha(32 - age);
        DrawPlainBox(l, 20, 5, 5);
        break;
    case 191: {  // a tumbling shard; p2, p3 its corner
        // The corners (u, v), (-v, u), (-u, -v), (v, -u) are each a quarter turn of the one
        // before, so p2 and p3 set both the size and the turn of a square.
        int32_t d = l->d, u = p[2] / 10, v = p[3] / 10;
        if (age < 90) BlendNone();
        else BlendAlpha(255 - (8 * age - 720));
        Tint(128, 128, 128);
        DrawQuad(l, ax + u * d, ay + v, ax - v * d, ay + u, ax - u * d, ay - v, ax + v * d, ay - u, 18);
        break;
    }
    case 192:
        // The blend ramps 25 a frame to 100 at age 4, holds 128 for ages 5..24, then falls 25 a
        // frame from 103 at 25.
        BlendAdd(age < 5 ? 25 * age : (age < 25 ? 128 : 128 - 25 * (age - 24)));
        Tint(0, 255, 0);
        DrawPlainBox(l, age / 2 + 50, 5, 4);
        TintWhite();
        DrawPlainBox(l, 2 * age + 5, 4, 10);
        break;
    case 193:
        // This one waits on p0, not p3.
        if (p[0] > 0) break;  // still waiting
        BlendAdd(age < 5 ? 25 * age : (age < 15 ? 128 : 128 - 25 * (age - 14)));
        Tint(0, 255, 0);
        // A thin diamond 10 wide and 100 tall, with a white one 4 by 40 inside it.
        DrawQuad(l, ax - 5, ay, ax, ay - 50, ax + 5, ay, ax, ay + 50, 4);
        TintWhite();
        DrawQuad(l, ax - 2, ay, ax, ay - 20, ax + 2, ay, ax, ay + 20, 4);
        break;
    case 194:
    case 204:
        BlendAlpha(192 - 3 * age);
        if (kind == 194) ShadeByThree(p[2], 255, 0, 0, 255, 64, 64, 255, 128, 128);
        else ShadeByThree(p[2], 64, 32, 64, 128, 64, 128, 255, 128, 255);
        DrawTurnedBox(l, 30 - p[2] / 5, 30 - p[2] / 5, 17);
        break;
    case 195: DrawFlare(l); break;
    case 196:
        BlendAdd(128);
        Tint(0, 0, 255);
        DrawBar(l, 20 * age + 20, 20 - age, 0, 0, 4);
        Tint(255, 0, 0);
        DrawBackBar(l, 20 * age + 20, 20 - age, 0, 0, 4);
        TintWhite();
        DrawBar(l, 10 * age + 15, 15 - age, 0, 0, 4);
        DrawBackBar(l, 10 * age + 15, 15 - age, 0, 0, 4);
        break;
    case 197:
        BlendAdd(128 - 5 * age);
        // Red for an even p0 + p1, blue otherwise; a negative odd sum gives -1 and counts as odd.
        if ((p[0] + p[1]) % 2 == 0) Tint(255, 0, 0);
        else Tint(0, 0, 255);
        DrawStreak(l, {10, 10, 1}, TENTH, {10, 10, 1}, 4);
        TintWhite();
        DrawStreak(l, {5, 10, 1}, TWENTIETH, {5, 10, 1}, 4);
        break;
    case 199:
        BlendAlpha(192 - 12 * age);
        Tint(0, 0, 0);
        DrawBox(l, 2 * age + 40, 2 * age + 40, 5);
        break;
    case 200:
        BlendAdd(192 - 6 * age);
        Tint(255, 0, 0);
        DrawBox(l, 10, 10, 4);
        break;
    case 201: DrawHexagram(l); break;
    case 202:
        BlendAdd(HoldThenFade(128, age, 10, 25));
        Tint(0, 255, 0);
        DrawBox(l, 10 * age + 20, 10 * age + 20, 13);
        TintWhite();
        DrawBox(l, 10 * age + 20, 10 * age + 20, 14);
        break;
    case 203:
        BlendAdd(128 - 5 * age);
        // Taking the absolute value keeps negative products in the 0..2 range of the cases.
        switch (std::abs(p[0] * p[1]) % 3) {
        case 0:
            Tint(0, 255, 0);
            DrawBox(l, 40, 40, 6);
            break;
        case 1:
            Tint(128, 255, 128);
            DrawBox(l, 30, 30, 6);
            break;
        default:
            TintWhite();
            DrawBox(l, 20, 20, 6);
            break;
        }
        break;
    case 206: DrawSlantedBarsInTurn(l); break;
    case 209:
        BlendAdd(128 - 2 * age);
        ShadeByThree(p[2], 255, 0, 0, 255, 128, 0, 255, 128, 128);
        DrawTurnedBox(l, 30 - p[2] / 5, 30 - p[2] / 5, 6);
        break;
    case 210: DrawTurningCircle(l); break;
    case 220:
    case 221: DrawRays(l); break;
    case 222:
        BlendAdd(128 - 2 * age);
        for (int32_t j = 0; j < 3; ++j) {
            Tint(255, 255, 64);
            // The bars scale by age / 30 and sit on the anchor, reaching table size at age 30.
            DrawShape(l, &SLANTED_BARS[j], age, 30, 0, 0, 1, 9);
            TintWhite();
            DrawShape(l, &SLANTED_BARS[j], age, 30, 0, 0, 1, 10);
        }
        Tint(255, 255, 64);
        DrawBar(l, 20 * age + 100, 10, 0, 0, 4);
        TintWhite();
        DrawBar(l, 20 * age + 50, 5, 0, 0, 4);
        break;
    case 223:
        BlendAdd(128 - 2 * age);
        Tint(255, 255, 0);
        // Both boxes shrink 2 a frame from 256 half-size, yellow picture 3 under white picture 15.
        DrawPlainBox(l, 256 - 2 * age, 256 - 2 * age, 3);
        TintWhite();
        DrawPlainBox(l, 256 - 2 * age, 256 - 2 * age, 15);
        break;
    case 228:
        BlendAdd(128 - 5 * age);
        Tint(0, 0, 255);
        DrawBox(l, 2 * age + 128, 2 * age + 128, 15);
        break;
    case 233:
    case 234: BlendAdd(128); break;  // markers: they hold a ring slot and show nothing
    case 235:
    case 236: DrawTestLook(l); break;
    default: break;
    }
}
