// Object pictures and cut-in portraits of the generated fighter sets. Shapes
// are drawn around the canvas middle and kept symmetric about it, so an
// object's ink is centred on its point whatever the canvas size.
#include "tools/placeholder/object_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "fighters/roster.h"
#include "tools/placeholder/labels.h"

namespace {

// Sprites first..last of a fighter's set show `look`.
struct LookRange {
    int8_t fighter;
    int16_t first;
    int16_t last;
    ObjectLook look;
};

// After the layout of each fighter's set (battle/sprite_geometry.cpp) and its
// object scripts; sprites no row names are drawn as a ringed ball.
// clang-format off
constexpr LookRange LOOKS[] = {
    {FIGHTER_HAT, 361, 366, LOOK_BURST},      // bursts
    {FIGHTER_HAT, 367, 379, LOOK_FLASH},      // the EX breaker's flurry
    {FIGHTER_HAT, 384, 384, LOOK_AURA},       // the aura
    {FIGHTER_SEE, 300, 302, LOOK_SHOT},       // the shot
    {FIGHTER_SEE, 323, 338, LOOK_BURST},      // the bursts around see, the EX burst
    {FIGHTER_SEE, 339, 343, LOOK_PILLAR},     // the eruption
    {FIGHTER_SEE, 344, 344, LOOK_DUST},       // a staggered eruption before it rises
    {FIGHTER_SEE, 345, 349, LOOK_PILLAR},     // the EX eruption
    {FIGHTER_SEE, 350, 352, LOOK_BURST},      // the shot's burst
    {FIGHTER_SEE, 353, 361, LOOK_TRAIL},      // the flurry's overlay
    {FIGHTER_SEE, 362, 364, LOOK_BURST},      // the super's finish
    {FIGHTER_SEE, 365, 365, LOOK_AURA},       // the ring
    {FIGHTER_RAY, 346, 351, LOOK_AURA},       // the heal
    {FIGHTER_RAY, 352, 372, LOOK_ORB},        // the released object, lying and flying
    {FIGHTER_ZOV, 314, 360, LOOK_FLASH},      // impact flashes
    {FIGHTER_MAR, 158, 166, LOOK_BURST},      // bursts
    {FIGHTER_MAR, 167, 176, LOOK_SHOT},       // shots
    {FIGHTER_MAR, 177, 182, LOOK_BURST},      // blasts
    {FIGHTER_MAR, 183, 184, LOOK_SHOT},       // the super shot
    {FIGHTER_MAR, 185, 185, LOOK_BURST},      // its burst
    {FIGHTER_MAR, 186, 186, LOOK_FLASH},      // the hit flash
    {FIGHTER_SHI, 300, 312, LOOK_SHOT},       // shots
    {FIGHTER_SHI, 313, 329, LOOK_BURST},      // shards and bursts
    {FIGHTER_SHI, 330, 341, LOOK_BARRIER},    // barriers
    {FIGHTER_SHI, 342, 342, LOOK_BURST},      // a shot breaking
    {FIGHTER_SHI, 343, 345, LOOK_AURA},       // the super's zone
    {FIGHTER_SHI, 346, 355, LOOK_FLASH},      // hit flashes, the strike's shock
    {FIGHTER_FAN, 308, 343, LOOK_SHOT},       // shots and strikes
    {FIGHTER_FAN, 349, 349, LOOK_FLASH},      // the sparkle
    {FIGHTER_FAN, 354, 372, LOOK_BURST},      // bursts
    {FIGHTER_FAN, 380, 382, LOOK_BURST},      // blasts
    {FIGHTER_FAN, 385, 388, LOOK_BURST},
    {FIGHTER_MIK, 364, 398, LOOK_SHOT},       // shots and their flashes
    {FIGHTER_MIK, 399, 413, LOOK_PILLAR},     // the scatters' pillars
    {FIGHTER_MIK, 414, 415, LOOK_ORB},        // the super's orb
    {FIGHTER_LIT, 364, 398, LOOK_SHOT},       // laid out as mik's
    {FIGHTER_LIT, 399, 413, LOOK_PILLAR},
    {FIGHTER_LIT, 414, 415, LOOK_ORB},
    {FIGHTER_MEN, 324, 346, LOOK_SHOT},       // shots, wind-ups, vanishing shapes
    {FIGHTER_HAN, 273, 278, LOOK_MARKER},     // the gauge
    {FIGHTER_HAN, 294, 354, LOOK_COMPANION},  // the summons
    {FIGHTER_HAN, 355, 388, LOOK_SHOT},       // shots
    {FIGHTER_HAN, 389, 394, LOOK_TRAIL},      // the super's reach
    {FIGHTER_HAN, 395, 408, LOOK_FLASH},      // flashes
    {FIGHTER_HAN, 409, 411, LOOK_BURST},      // the super's end
    {FIGHTER_SAT, 233, 233, LOOK_SHOT},       // the shot
    {FIGHTER_SAT, 234, 234, LOOK_MARKER},     // the mine
    {FIGHTER_SAT, 235, 238, LOOK_ORB},        // bombs in flight
    {FIGHTER_SAT, 263, 264, LOOK_SHOT},       // homing shots
    {FIGHTER_SAT, 277, 278, LOOK_PILLAR},     // the wave
    {FIGHTER_SAT, 279, 279, LOOK_FLASH},      // the shot's end
    {FIGHTER_SAT, 281, 285, LOOK_BURST},      // bursts
    {FIGHTER_SAT, 286, 289, LOOK_TRAIL},      // trails
    {FIGHTER_SAT, 290, 299, LOOK_BURST},      // burst pictures, delayed bursts, the super's
    {FIGHTER_TIG, 275, 290, LOOK_BURST},      // bursts
    {FIGHTER_TIG, 291, 296, LOOK_SHOT},       // the shot
    {FIGHTER_TIG, 297, 304, LOOK_ORB},        // orbs
    {FIGHTER_TIG, 305, 310, LOOK_SHOT},       // the gliding shot
    {FIGHTER_ESC, 361, 363, LOOK_SHOT},       // shots
    {FIGHTER_ESC, 364, 369, LOOK_BURST},      // the burst
    {FIGHTER_ESC, 372, 374, LOOK_FLASH},      // the shots' ends
    {FIGHTER_MAK, 328, 331, LOOK_PILLAR},     // the super's drop
    {FIGHTER_MAK, 332, 334, LOOK_ORB},        // the thrown object
    {FIGHTER_MAK, 335, 338, LOOK_SHOT},       // the dash C shots
    {FIGHTER_MAK, 339, 350, LOOK_BURST},      // bursts
    {FIGHTER_MAK, 352, 352, LOOK_DUST},       // the puff
    {FIGHTER_DEM, 286, 325, LOOK_FIGURE},     // the figures and the giant
    {FIGHTER_DEM, 326, 345, LOOK_ORB},        // charges and orbs
    {FIGHTER_DEM, 346, 357, LOOK_FLASH},      // their flashes
    {FIGHTER_DEM, 358, 368, LOOK_BURST},      // blasts
    {FIGHTER_NAL, 65, 65, LOOK_DUST},         // the dust
    {FIGHTER_NAL, 66, 67, LOOK_PILLAR},       // tall flashes
    {FIGHTER_NAL, 68, 69, LOOK_BURST},
    {FIGHTER_NAL, 70, 73, LOOK_PILLAR},
};
// clang-format on

// ---- painting around the middle ----

// Every pixel whose offset (dx, dy) from the canvas middle `inside` accepts.
// The middle lies between pixels on an even canvas, so offsets are halves
// and a symmetric shape stays symmetric.
template <typename F>
void Shape(Picture* p, uint8_t index, F inside) {
    for (int y = 0; y < p->h; ++y) {
        for (int x = 0; x < p->w; ++x) {
            const double dx = x + 0.5 - p->w / 2.0, dy = y + 0.5 - p->h / 2.0;
            if (inside(dx, dy)) p->px[static_cast<size_t>(y) * p->w + x] = index;
        }
    }
}

// An ellipse of half axes a and b around the middle, moved by (ox, oy).
void Ellipse(Picture* p, double ox, double oy, double a, double b, uint8_t index) {
    if (a <= 0 || b <= 0) return;
    Shape(p, index, [=](double dx, double dy) {
        const double u = (dx - ox) / a, v = (dy - oy) / b;
        return u * u + v * v <= 1;
    });
}

// An outlined ellipse: outline, body, and a light core.
void Ball(Picture* p, double a, double b, const OwnerInks& k) {
    Ellipse(p, 0, 0, a, b, k.outline);
    Ellipse(p, 0, 0, a - 2, b - 2, k.body);
    Ellipse(p, 0, 0, a * 0.45, b * 0.45, k.trim);
}

// A star of `points` spikes reaching r at their tips and r * inner between
// them, turned by `turn` radians.
void Star(Picture* p, int points, double r, double inner, double turn, uint8_t index) {
    Shape(p, index, [=](double dx, double dy) {
        const double d = std::sqrt(dx * dx + dy * dy);
        if (d > r) return false;  // past every tip: spares the angle
        const double a = std::atan2(dy, dx) + turn;
        const double reach = r * (inner + (1 - inner) * std::pow(std::fabs(std::cos(points * a / 2)), 3));
        return d <= reach;
    });
}

// A thick line from (x1, y1) to (x2, y2) in offsets from the middle.
void Bar(Picture* p, double x1, double y1, double x2, double y2, double r, uint8_t index) {
    Shape(p, index, [=](double dx, double dy) {
        const double vx = x2 - x1, vy = y2 - y1;
        const double len2 = vx * vx + vy * vy;
        double t = len2 > 0 ? ((dx - x1) * vx + (dy - y1) * vy) / len2 : 0;
        t = t < 0 ? 0 : (t > 1 ? 1 : t);
        const double ex = dx - (x1 + t * vx), ey = dy - (y1 + t * vy);
        return ex * ex + ey * ey <= r * r;
    });
}

void DrawShot(Picture* p, double rx, double ry, int32_t sprite, const OwnerInks& k) {
    // A bolt: a long lens with a light core and speed lines above and below.
    const double a = rx * 0.9, b = ry * (0.35 + 0.05 * (sprite % 3));
    Bar(p, -a, -b - 5, a * 0.3, -b - 5, 1.5, k.shade);
    Bar(p, -a * 0.3, b + 5, a, b + 5, 1.5, k.shade);
    Ball(p, a, b, k);
}

void DrawBurst(Picture* p, double r, int32_t sprite, const OwnerInks& k) {
    const double grow = 0.7 + 0.1 * (sprite % 4);
    const double turn = (sprite % 2) * 3.14159265 / 8;
    Star(p, 8, r * grow, 0.45, turn, k.outline);
    Star(p, 8, r * grow - 3, 0.45, turn, k.body);
    Ellipse(p, 0, 0, r * grow * 0.35, r * grow * 0.35, k.trim);
}

void DrawFlash(Picture* p, double r, int32_t sprite, const OwnerInks& k) {
    const double grow = 0.6 + 0.13 * (sprite % 3);
    Star(p, 4, r * grow, 0.18, 0, k.body);
    Star(p, 4, r * grow * 0.6, 0.18, 3.14159265 / 4, k.trim);
    Ellipse(p, 0, 0, r * 0.12, r * 0.12, k.trim);
}

void DrawBarrier(Picture* p, double rx, double ry, const OwnerInks& k) {
    // An upright shield: a tall ring with a light rim and a see-through
    // middle.
    const double a = rx * 0.6, b = ry * 0.92;
    Ellipse(p, 0, 0, a, b, k.outline);
    Ellipse(p, 0, 0, a - 2, b - 2, k.body);
    Ellipse(p, 0, 0, a - 6, b - 6, k.trim);
    Ellipse(p, 0, 0, a - 9, b - 9, 0);
}

void DrawAura(Picture* p, double r, const OwnerInks& k) {
    Shape(p, k.body, [=](double dx, double dy) {
        const double d = std::sqrt(dx * dx + dy * dy);
        return d <= r * 0.95 && d >= r * 0.75;
    });
    Shape(p, k.trim, [=](double dx, double dy) {
        const double d = std::sqrt(dx * dx + dy * dy);
        return d <= r * 0.88 && d >= r * 0.82;
    });
}

void DrawCompanion(Picture* p, double r, int32_t sprite, const OwnerInks& k) {
    // Four legs, a body, a head ahead and a tail behind, spanning as far left
    // as right and as far up as down.
    const double stride = ((sprite % 4) - 1.5) * r * 0.08;
    for (double leg : {-0.35, 0.35}) {
        Bar(p, r * leg, 0, r * leg - stride, r * 0.48, r * 0.07, k.shade);
        Bar(p, r * leg + r * 0.1, 0, r * leg + r * 0.1 + stride, r * 0.48, r * 0.07, k.shade);
    }
    Bar(p, -r * 0.45, -r * 0.05, -r * 0.73, -r * 0.45, r * 0.07, k.body);  // tail
    Ellipse(p, 0, 0, r * 0.52, r * 0.3, k.outline);
    Ellipse(p, 0, 0, r * 0.48, r * 0.26, k.body);
    Ellipse(p, r * 0.55, -r * 0.3, r * 0.25, r * 0.22, k.outline);  // head
    Ellipse(p, r * 0.55, -r * 0.3, r * 0.21, r * 0.18, k.trim);
    Ellipse(p, r * 0.62, -r * 0.34, r * 0.04 + 1, r * 0.04 + 1, k.outline);  // an eye
}

void DrawFigure(Picture* p, double r, int32_t sprite, const OwnerInks& k) {
    // Head at the top, feet at the bottom, arms out: the middle at the waist.
    const double swing = ((sprite % 3) - 1) * r * 0.1;
    Bar(p, 0, r * 0.1, -r * 0.3 - swing, r * 0.85, r * 0.08, k.shade);
    Bar(p, 0, r * 0.1, r * 0.3 + swing, r * 0.85, r * 0.08, k.shade);
    Bar(p, 0, -r * 0.45, -r * 0.5, -r * 0.05 + swing, r * 0.07, k.body);
    Bar(p, 0, -r * 0.45, r * 0.5, -r * 0.05 - swing, r * 0.07, k.body);
    Ellipse(p, 0, -r * 0.2, r * 0.2, r * 0.35, k.outline);
    Ellipse(p, 0, -r * 0.2, r * 0.16, r * 0.31, k.body);
    Ellipse(p, 0, -r * 0.73, r * 0.2, r * 0.2, k.outline);
    Ellipse(p, 0, -r * 0.73, r * 0.16, r * 0.16, k.trim);
}

void DrawTrail(Picture* p, double rx, double ry, int32_t sprite, const OwnerInks& k) {
    // Three tapering streaks, the middle one longest.
    const double fade = 1 - 0.15 * (sprite % 3);
    for (int i = -1; i <= 1; ++i) {
        const double len = rx * fade * (i == 0 ? 0.95 : 0.7), y = i * ry * 0.35;
        Shape(p, i == 0 ? k.trim : k.body, [=](double dx, double dy) {
            const double half = ry * 0.1 * (1 - std::fabs(dx) / len);
            return std::fabs(dx) <= len && std::fabs(dy - y) <= half;
        });
    }
}

void DrawMarker(Picture* p, double r, int32_t sprite, const OwnerInks& k) {
    const double size = r * (0.7 + 0.08 * (sprite % 3));
    Shape(p, k.outline, [=](double dx, double dy) { return std::fabs(dx) + std::fabs(dy) <= size; });
    Shape(p, k.body, [=](double dx, double dy) { return std::fabs(dx) + std::fabs(dy) <= size - 3; });
    Shape(p, k.trim, [=](double dx, double dy) { return std::fabs(dx) + std::fabs(dy) <= size * 0.4; });
}

void DrawPillar(Picture* p, double rx, double ry, int32_t sprite, const OwnerInks& k) {
    const double a = std::max(4.0, rx * (0.4 + 0.08 * (sprite % 3))), b = ry * 0.95;
    Shape(p, k.outline, [=](double dx, double dy) { return std::fabs(dx) <= a && std::fabs(dy) <= b; });
    Shape(p, k.body, [=](double dx, double dy) { return std::fabs(dx) <= a - 2 && std::fabs(dy) <= b - 2; });
    Shape(p, k.trim, [=](double dx, double dy) { return std::fabs(dx) <= a * 0.35 && std::fabs(dy) <= b - 4; });
}

void DrawDust(Picture* p, double r, int32_t sprite, const OwnerInks& k) {
    const double grow = 0.75 + 0.08 * (sprite % 3);
    for (double x : {-0.45, 0.45}) Ellipse(p, r * x * grow, r * 0.1, r * 0.4 * grow, r * 0.3 * grow, k.shade);
    Ellipse(p, 0, 0, r * 0.5 * grow, r * 0.4 * grow, k.shade);
    Ellipse(p, 0, -r * 0.05, r * 0.3 * grow, r * 0.22 * grow, k.body);
}

}  // namespace

bool IsObjectPicture(int32_t fighter_id, int32_t sprite) {
    for (const LookRange& r : LOOKS) {
        if (r.fighter == fighter_id && sprite >= r.first && sprite <= r.last) return true;
    }
    return false;
}

ObjectLook ObjectLookOf(int32_t fighter_id, int32_t sprite) {
    for (const LookRange& r : LOOKS) {
        if (r.fighter == fighter_id && sprite >= r.first && sprite <= r.last) return r.look;
    }
    return LOOK_ORB;
}

int32_t FighterOfSet(const SpriteGeometrySet* set) {
    for (int32_t id = 0; id < FIGHTER_IDS; ++id) {
        if (SpriteGeometryTable[id].sprites == set->sprites) return id;
    }
    return -1;
}

void DrawObjectPicture(Picture* p, ObjectLook look, int32_t sprite, const OwnerInks& inks) {
    const double rx = p->w / 2.0 - 1, ry = p->h / 2.0 - 1;
    const double r = rx < ry ? rx : ry;
    switch (look) {
    case LOOK_SHOT: DrawShot(p, rx, ry, sprite, inks); break;
    case LOOK_BURST: DrawBurst(p, r, sprite, inks); break;
    case LOOK_FLASH: DrawFlash(p, r, sprite, inks); break;
    case LOOK_BARRIER: DrawBarrier(p, rx, ry, inks); break;
    case LOOK_AURA: DrawAura(p, r, inks); break;
    case LOOK_COMPANION: DrawCompanion(p, r, sprite, inks); break;
    case LOOK_FIGURE: DrawFigure(p, r, sprite, inks); break;
    case LOOK_TRAIL: DrawTrail(p, rx, ry, sprite, inks); break;
    case LOOK_MARKER: DrawMarker(p, r, sprite, inks); break;
    case LOOK_PILLAR: DrawPillar(p, rx, ry, sprite, inks); break;
    case LOOK_DUST: DrawDust(p, r, sprite, inks); break;
    case LOOK_ORB: Ball(p, r * 0.8, r * 0.8, inks); break;
    }
}

void DrawObjectPictureAround(Picture* p, int x, int y, ObjectLook look, int32_t sprite, const OwnerInks& inks) {
    // The object on the largest canvas centred on its point...
    const int half_w = std::min(x, p->w - x), half_h = std::min(y, p->h - y);
    if (half_w <= 0 || half_h <= 0) return;
    Picture centred = MakePicture(2 * half_w, 2 * half_h, 0);
    DrawObjectPicture(&centred, look, sprite, inks);
    for (int cy = 0; cy < centred.h; ++cy) {
        for (int cx = 0; cx < centred.w; ++cx) {
            const uint8_t ink = centred.px[static_cast<size_t>(cy) * centred.w + cx];
            if (ink != 0) p->px[static_cast<size_t>(y - half_h + cy) * p->w + (x - half_w + cx)] = ink;
        }
    }
    // ...and a streak tapering off along the point's row where the canvas
    // reaches further to one side.
    const int back = x - half_w, ahead = p->w - (x + half_w);
    const int reach = std::max(back, ahead);
    if (reach <= 0) return;
    const int thick = std::max(1, half_h / 5);
    for (int i = 0; i < reach; ++i) {
        const int px = back > 0 ? back - 1 - i : x + half_w + i;
        const int t = thick * (reach - i) / reach;
        FillBox(p, px, y - t - 1, px, y + t, inks.outline);
        if (t > 0) FillBox(p, px, y - t, px, y + t - 1, inks.trim);
    }
}

void DrawBust(Picture* p, int x0, int y0, int w, int h, int32_t fighter_id, const OwnerInks& k) {
    // Sizes follow the box; each fighter's hair and build differ a little so
    // two busts side by side are told apart.
    const int id = fighter_id < 0 ? 0 : fighter_id;
    const int r = std::max(3, std::min(w, h) * 3 / 10);
    const int cx = x0 + w / 2, cy = y0 + h * 9 / 20;
    const int edge = std::max(1, r / 18);  // outline thickness
    const int build = w * (34 + (id % 3) * 4) / 100;  // half the shoulders' width
    const int top = cy + r * 8 / 10;  // the shoulders' top
    FillBox(p, cx - build - edge, top - edge, cx + build + edge, y0 + h - 1, k.outline);
    FillBox(p, cx - build, top, cx + build, y0 + h - 1, k.body);
    const int collar = top + std::max(2, (y0 + h - top) / 3);
    FillBox(p, cx - build, collar, cx + build, collar + std::max(1, r / 10), k.trim);
    FillBox(p, cx - r * 4 / 10 - edge, cy, cx + r * 4 / 10 + edge, top + edge, k.outline);  // the neck
    FillBox(p, cx - r * 4 / 10, cy, cx + r * 4 / 10, top, k.skin);
    FillDisc(p, cx, cy, r + edge, k.outline);
    FillDisc(p, cx, cy, r, k.skin);
    // Hair in the body's shade down to a band in the trim colour.
    const int hair = r * (30 + (id % 4) * 10) / 100;
    const int band = std::max(1, r / 8);
    for (int y = cy - r; y < cy - r + hair + band; ++y) {
        const int dy = y - cy;
        const int half = static_cast<int>(std::sqrt(static_cast<double>(r * r - dy * dy)));
        FillBox(p, cx - half, y, cx + half, y, y < cy - r + hair ? k.shade : k.trim);
    }
    // Looking ahead, to the right: an eye, a brow, a mouth.
    const int s = std::max(1, r / 10);
    FillBox(p, cx + r * 4 / 10, cy + s / 2, cx + r * 4 / 10 + 2 * s, cy + 2 * s, k.outline);
    FillBox(p, cx + r * 3 / 10, cy - 2 * s, cx + r * 7 / 10, cy - 2 * s + std::max(1, s / 2), k.outline);
    FillBox(p, cx + r * 4 / 10, cy + r * 55 / 100, cx + r * 8 / 10, cy + r * 55 / 100 + std::max(1, s / 2), k.outline);
}

Picture CutInPortrait(int32_t fighter_id, const OwnerInks& inks, uint8_t name_ink) {
    // Each view: the head fills the band's height, the shoulders run off its
    // bottom, and the name stands before the face, where nothing else of the
    // fight comes while the portrait shows: the fighters stand frozen on the
    // floor, their heads no higher than 240 pixels above it, and the camera
    // at rest puts the floor at y 441, so they stay below y 200; the combo
    // counters end at y 152, and the pop-up texts keep within 147 pixels of
    // the screen's edges. The name's middle lies 175 pixels down the screen
    // and 410 from the edge the portrait comes in from.
    constexpr int BUST_X = 130, BUST_W = 300, BUST_H = 260;
    constexpr int NAME_W = 146, NAME_H = 60, NAME_SIZE = 40;
    constexpr int NAME_X = 410 - NAME_W / 2, NAME_Y = 175 - CUT_IN_BAND_TOP - NAME_H / 2;
    constexpr int EDGE = 2;  // the dark edge around the name's ink
    Picture p = MakePicture(CUT_IN_PORTRAIT_WIDTH, CUT_IN_PORTRAIT_HEIGHT, 0);
    const int last_view = CUT_IN_PORTRAIT_WIDTH - CUT_IN_VIEW_WIDTH;
    const std::string name = CodeInCapitals(fighter_id);
    const std::vector<uint8_t> mask = TextMask(name.c_str(), NAME_SIZE, NAME_W, NAME_H);
    for (int view_x : {0, last_view}) {
        DrawBust(&p, view_x + BUST_X, 0, BUST_W, BUST_H, fighter_id, inks);
        const bool mirrored = view_x == last_view;
        auto ink_at = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= NAME_W || y >= NAME_H) return false;
            return mask[static_cast<size_t>(y) * NAME_W + (mirrored ? NAME_W - 1 - x : x)] != 0;
        };
        for (int y = -EDGE; y < NAME_H + EDGE; ++y) {
            for (int x = -EDGE; x < NAME_W + EDGE; ++x) {
                bool near = false;
                for (int dy = -EDGE; dy <= EDGE && !near; ++dy) {
                    for (int dx = -EDGE; dx <= EDGE && !near; ++dx) near = ink_at(x + dx, y + dy);
                }
                const uint8_t index = ink_at(x, y) ? name_ink : inks.outline;
                if (near) FillBox(&p, view_x + NAME_X + x, NAME_Y + y, view_x + NAME_X + x, NAME_Y + y, index);
            }
        }
    }
    return p;
}
