// The super-move screen effects: for one second an animated background
// covers the stage behind the fighters, and the fighter's portrait slides
// into a dark band across the upper screen. Each fighter has its own effect.
#include "battle/draw_world.h"
#include "battle/effect_look.h"
#include "battle/services.h"
#include "kit/kit.h"
#include "shell/game_state.h"
#include "shell/random.h"

namespace {

constexpr int32_t SCREEN_W = 640;
constexpr int32_t SCREEN_H = 480;
constexpr int32_t RIGHT = SCREEN_W - 1;
constexpr int32_t BOTTOM = SCREEN_H - 1;

// Elements 0..19 belong to the kind, 20..49 are the sparkles of kinds 3..5.
constexpr int32_t KIND_ELEMENTS = 20;
constexpr int32_t SPARKLE_LIFE = 15;

constexpr int32_t BANDS = 80;
constexpr int32_t HALF_BANDS = 40;  // bands run in a cycle of 80 and turn back halfway

// Effect pictures the backgrounds are made of.
constexpr int32_t PIC_FULL = 0;
constexpr int32_t PIC_SPOT = 4;

// The cut-in band and the portrait's slide (draw_world.h).
constexpr int32_t BAND_TOP = CUT_IN_BAND_TOP;
constexpr int32_t BAND_BOTTOM = CUT_IN_BAND_BOTTOM;
constexpr int32_t SLIDE_STEP = CUT_IN_SLIDE_STEP;
constexpr int32_t SLIDE_FROM = CUT_IN_SLIDE_FROM;
constexpr int32_t MIRRORED_PORTRAIT_X = CUT_IN_MIRRORED_X;

// A sparkle at a random place on screen.
void PlaceSparkle(ScreenEffectPoint* point) {
    point->x = (int16_t)(GameRandom() % SCREEN_W);
    point->y = (int16_t)(GameRandom() % SCREEN_H);
}

void SeedSparkles(Fighter* f) {
    for (int32_t i = KIND_ELEMENTS; i < SCREEN_EFFECT_POINTS; ++i) {
        PlaceSparkle(&f->screen_effect_points[i]);
        f->screen_effect_values[i] = GameRandom() % SPARKLE_LIFE;
    }
}

// The elements of an effect on its first frame, in this order of draws.
void SeedElements(Fighter* f) {
    ScreenEffectPoint* pt = f->screen_effect_points;
    int32_t* v = f->screen_effect_values;
    switch (f->screen_effect) {
    case SCREEN_EFFECT_BLUE:
        for (int32_t i = 0; i < KIND_ELEMENTS; ++i) {
            pt[i].x = (int16_t)(GameRandom() % 1440 - 400);
            pt[i].y = (int16_t)(GameRandom() % SCREEN_H);
        }
        break;
    case SCREEN_EFFECT_GREEN:
        for (int32_t i = 0; i < KIND_ELEMENTS; ++i) {
            PlaceSparkle(&pt[i]);
            v[i] = GameRandom() % 100;
        }
        break;
    case SCREEN_EFFECT_YELLOW:
        for (int32_t i = 0; i < KIND_ELEMENTS; ++i) {
            pt[i].x = (int16_t)(GameRandom() % SCREEN_W);
            const int32_t speed = GameRandom() % 11 - 5;
            v[i] = speed == 0 ? 1 : speed;  // every beam moves
        }
        break;
    default: return;  // nothing to seed, and no sparkles
    }
    SeedSparkles(f);
}

// A screen rectangle of an effect picture, inclusive corners.
void Rect(const EffectLook* l, int32_t left, int32_t top, int32_t right, int32_t bottom, int32_t pic) {
    DrawQuad(l, left, top, right, top, right, bottom, left, bottom, pic);
}

void Darken(const EffectLook* l) {
    BlendAlpha(128);
    Tint(0, 0, 0);
    DrawFullScreen(l, PIC_FULL);
}

// A band's place in its cycle: bands move one step every half frame.
int32_t BandCycle(int32_t band, int32_t t) { return (band + 2 * t) % BANDS; }

// Rises from `low` by `step` over the first half of the cycle, then falls back.
int32_t RiseThenFall(int32_t c, int32_t low, int32_t high, int32_t step) {
    return c < HALF_BANDS ? step * c + low : high - step * (c - HALF_BANDS);
}

// Falls from `high` over the first half of the cycle, then rises again.
int32_t FallThenRise(int32_t c, int32_t low, int32_t high, int32_t step) {
    return c < HALF_BANDS ? high - step * c : step * (c - HALF_BANDS) + low;
}

void DrawSparkles(const EffectLook* l, Fighter* f) {
    for (int32_t i = KIND_ELEMENTS; i < SCREEN_EFFECT_POINTS; ++i) {
        ScreenEffectPoint* pt = &f->screen_effect_points[i];
        int32_t* v = &f->screen_effect_values[i];
        if (*v >= SPARKLE_LIFE) continue;
        BlendAdd(120 - 8 * *v);
        TintWhite();
        const int32_t big = 7 * *v / 10;
        const int32_t small = *v / 2;
        Rect(l, pt->x - big, pt->y - big, pt->x + big, pt->y + big, PIC_SPOT);
        Rect(l, pt->x - small, pt->y - small, pt->x + small, pt->y + small, PIC_SPOT);
        *v += 1;
        if (*v == SPARKLE_LIFE) {
            PlaceSparkle(pt);
            *v = 0;
        }
    }
}

// Kind 3: blue bands sweeping against the fighter's facing and light streaks
// flying the same way.
void DrawBlue(const EffectLook* l, Fighter* f) {
    const int32_t t = f->screen_effect_timer;
    const bool right = f->facing == 1;
    for (int32_t i = 0; i < BANDS; ++i) {
        const int32_t c = BandCycle(i, t);
        BlendAlpha(192);
        Tint(0, 0, RiseThenFall(c, 20, 255, 6));
        const int32_t left = right ? 632 - 8 * i : 8 * i;
        Rect(l, left, 0, left + 7, BOTTOM, PIC_FULL);
    }
    for (int32_t i = 0; i < KIND_ELEMENTS; ++i) {
        ScreenEffectPoint* pt = &f->screen_effect_points[i];
        if (right) {
            pt->x = (int16_t)(pt->x - 100);
            if (pt->x < -400) {
                pt->x = (int16_t)(GameRandom() % 600 + 1040);
                pt->y = (int16_t)(GameRandom() % SCREEN_H);
            }
        } else {
            pt->x = (int16_t)(pt->x + 100);
            if (pt->x > 1040) {
                pt->x = (int16_t)(-400 - GameRandom() % 600);
                pt->y = (int16_t)(GameRandom() % SCREEN_H);
            }
        }
        BlendAdd(128);
        Tint(0, 0, 255);
        Rect(l, pt->x - 400, pt->y - 10, pt->x + 400, pt->y + 10, PIC_SPOT);
        TintWhite();
        Rect(l, pt->x - 250, pt->y - 5, pt->x + 250, pt->y + 5, PIC_SPOT);
    }
    DrawSparkles(l, f);
}

// Kind 4: green bands down the screen and bubbles rising through them.
void DrawGreen(const EffectLook* l, Fighter* f) {
    const int32_t t = f->screen_effect_timer;
    for (int32_t i = 0; i < BANDS; ++i) {
        BlendAlpha(192);
        Tint(0, RiseThenFall(BandCycle(i, t), 10, 128, 3), 0);
        Rect(l, 0, 6 * i, RIGHT, 6 * i + 5, PIC_FULL);
    }
    for (int32_t i = 0; i < KIND_ELEMENTS; ++i) {
        ScreenEffectPoint* pt = &f->screen_effect_points[i];
        int32_t* v = &f->screen_effect_values[i];
        pt->y = (int16_t)(pt->y - pt->x % 3 - 1);
        if (pt->y < 0) {
            pt->x = (int16_t)(GameRandom() % SCREEN_W);
            pt->y = (int16_t)(GameRandom() % 128 + SCREEN_H);
        }
        *v += 1;
        const int32_t k = *v % 100;
        const int32_t x = pt->x, y = pt->y;
        BlendAdd(101 - k);
        Tint(0, 128, 0);
        DrawQuad(l, x - k / 3, y, x, y - k, x + k / 3, y, x, y + k, PIC_FULL);
        BlendAdd(128);
        DrawQuad(l, x - 10, y, x, y - 30, x + 10, y, x, y + 30, PIC_FULL);
        TintWhite();
        DrawQuad(l, x - 5, y, x, y - 15, x + 5, y, x, y + 15, PIC_FULL);
    }
    DrawSparkles(l, f);
}

// Kind 5: yellow bands closing in from the top and the bottom, and beams
// drifting sideways that turn back at the screen's edges.
void DrawYellow(const EffectLook* l, Fighter* f) {
    const int32_t t = f->screen_effect_timer;
    for (int32_t i = 0; i < HALF_BANDS; ++i) {
        const int32_t v = FallThenRise(BandCycle(i, t), 10, 128, 3);
        BlendAlpha(192);
        Tint(v, v, 0);
        Rect(l, 0, 474 - 6 * i, RIGHT, 479 - 6 * i, PIC_FULL);
    }
    for (int32_t i = HALF_BANDS; i < BANDS; ++i) {
        const int32_t v = RiseThenFall(BandCycle(i, t), 10, 128, 3);
        BlendAlpha(192);
        Tint(v, v, 0);
        Rect(l, 0, 6 * (i - HALF_BANDS), RIGHT, 6 * (i - HALF_BANDS) + 5, PIC_FULL);
    }
    for (int32_t i = 0; i < KIND_ELEMENTS; ++i) {
        ScreenEffectPoint* pt = &f->screen_effect_points[i];
        int32_t* speed = &f->screen_effect_values[i];
        pt->x = (int16_t)(pt->x + *speed);
        if (pt->x < 0 || pt->x > SCREEN_W) *speed = -*speed;
        // The width pulses with the position; past k 6 the picture is mirrored.
        const int32_t k = (pt->x / 10) % 12;
        const int32_t x = pt->x;
        BlendAdd(128);
        Tint(128, 128, 0);
        DrawQuad(l, x + k - 6, 0, x + 6 - k, 0, x + 6 - k, BOTTOM, x + k - 6, BOTTOM, PIC_FULL);
        TintWhite();
        DrawQuad(l, x + k / 2 - 3, 0, x + 3 - k / 2, 0, x + 3 - k / 2, BOTTOM, x + k / 2 - 3, BOTTOM, PIC_FULL);
    }
    DrawSparkles(l, f);
}

EffectLook ScreenLook(const BattleWorld* world) {
    EffectLook l{};
    l.images = world->effect_images;
    l.d = 1;
    return l;
}

}  // namespace

// Counts each running full-screen effect (a cancelled one too), seeds its
// animated elements on its first frame and ends it on the 61st update. The
// draws come from the game's generator, in this order, so a battle repeats.
void UpdateScreenEffects(BattleWorld* world) {
    for (Fighter& f : world->fighters) {
        if (f.screen_effect == SCREEN_EFFECT_NONE) continue;
        f.screen_effect_timer += 1;
        if (f.screen_effect_timer == 1) SeedElements(&f);
        else if (f.screen_effect_timer == SCREEN_EFFECT_FRAMES + 1) f.screen_effect = SCREEN_EFFECT_NONE;
    }
}

// The streaks, bubbles, beams and sparkles move here, as they are drawn: not
// at all under reduced effects, and on through a pause.
void DrawScreenEffects(BattleWorld* world) {
    const EffectLook l = ScreenLook(world);
    const bool reduced = Game.settings.values[SETTING_REDUCED_EFFECTS] != 0;
    for (Fighter& f : world->fighters) {
        if (reduced) {
            if (f.screen_effect >= SCREEN_EFFECT_DARKEN && f.screen_effect <= SCREEN_EFFECT_YELLOW) Darken(&l);
            continue;
        }
        switch (f.screen_effect) {
        case SCREEN_EFFECT_DARKEN: Darken(&l); break;
        case SCREEN_EFFECT_BLUE: DrawBlue(&l, &f); break;
        case SCREEN_EFFECT_GREEN: DrawGreen(&l, &f); break;
        case SCREEN_EFFECT_YELLOW: DrawYellow(&l, &f); break;
        default: break;  // none, cancelled, or no such kind
        }
    }
    BlendNone();
    TintWhite();
}

void DrawSuperCutIn(BattleWorld* world) {
    const Fighter* fighters = world->fighters;
    if (fighters[0].screen_effect == SCREEN_EFFECT_NONE && fighters[1].screen_effect == SCREEN_EFFECT_NONE) return;
    const EffectLook l = ScreenLook(world);
    BlendAlpha(192);
    Tint(0, 0, 0);
    Rect(&l, 0, BAND_TOP, RIGHT, BAND_BOTTOM, PIC_FULL);
    BlendNone();
    TintWhite();
    for (const Fighter& f : world->fighters) {
        if (f.screen_effect == SCREEN_EFFECT_NONE || f.player == nullptr) continue;
        const int32_t id = f.player->fighter_id;
        if (id < 0 || id >= FIGHTER_IDS) continue;
        const int32_t portrait = f.images[CutInPortraitTable[id]];
        int32_t x = SLIDE_STEP * f.screen_effect_timer - SLIDE_FROM;
        if (x > 0) x = 0;
        // In from the left for a fighter facing right, from the right for one facing left.
        if (f.facing == 1) DrawImageAt(x, BAND_TOP, portrait, 1);
        else DrawImageMirrored(-x + MIRRORED_PORTRAIT_X, BAND_TOP, portrait, 1);
    }
}
