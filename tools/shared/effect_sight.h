#pragma once
// How much of an effect kind a player sees: the kind spawned alone into the
// battle's effect ring, aged by the game's own update and drawn by its own
// effect pass on a neutral grey at three ages of its life, with the screen
// pixels that stand clearly off the grey counted. The effect gallery draws
// its cells this way, and a test holds every kind to it.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "battle/effects.h"
#include "battle/services.h"
#include "kit/kit.h"
#include "shell/random.h"
#include "tools/shared/sheet.h"

constexpr int EFFECT_SIGHT_AGES = 3;  // ages sampled per kind
constexpr int EFFECT_GREY = 0x60;     // the backdrop, the same in every channel
constexpr uint32_t EFFECT_BACKDROP = EFFECT_GREY * 0x010101u;
// The part of the screen looked at, around the anchor the effect is put on.
constexpr int EFFECT_VIEW_W = 384;
constexpr int EFFECT_VIEW_H = 288;
constexpr int EFFECT_ANCHOR_X = 320;
constexpr int EFFECT_ANCHOR_Y = 300;
constexpr int EFFECT_VIEW_LEFT = EFFECT_ANCHOR_X - EFFECT_VIEW_W / 2;
constexpr int EFFECT_VIEW_TOP = EFFECT_ANCHOR_Y - EFFECT_VIEW_H * 3 / 5;
// A pixel stands out when a channel is this far off the grey: an eighth of
// the range, which a small spark in a moving fight still shows.
constexpr int EFFECT_CLEAR_STEP = 32;
// A kind is nearly blank when no age shows more clear pixels than this: the
// 3 x 3 spot that a streak reaching one pixel from its anchor covers at most.
constexpr int EFFECT_SPOT = 9;
// The smallest particles show only at some of their random angles and
// speeds: a kind is tried with this many seeds before it counts as blank.
constexpr uint32_t EFFECT_SEEDS_TRIED = 20;

// One kind as seen with one seed.
struct EffectSight {
    uint32_t seed;
    int life;  // updates from the spawn until it is freed; 0 for the test looks, which never age
    int ages[EFFECT_SIGHT_AGES];
    bool shown;  // some age showed more clear pixels than EFFECT_SPOT
};

inline bool NearlyBlank(const EffectSight& s) { return !s.shown; }

// Puts one effect of the kind, spawned with the given seed, into the empty
// ring.
inline void SpawnEffectAlone(int32_t kind, uint32_t seed) {
    std::memset(Battle.effects, 0, sizeof Battle.effects);
    Battle.effect_write_index = 0;
    SeedGameRandom(seed);
    SpawnEffect(kind, 1, 8000, 7000);
}

// Updates of the kind's life from its spawn until it is freed (0 for the
// test looks).
inline int EffectLifeOf(int32_t kind, uint32_t seed) {
    constexpr int LONGEST = 1000;
    SpawnEffectAlone(kind, seed);
    int updates = 0;
    while (Battle.effects[0].kind != 0 && updates < LONGEST) {
        UpdateEffects(&Battle);
        ++updates;
    }
    return updates >= LONGEST ? 0 : updates;
}

// Whether the colour stands clearly off the grey in some channel.
inline bool StandsOut(uint32_t c) { return ChannelDistance(c, EFFECT_BACKDROP) >= EFFECT_CLEAR_STEP; }

// Whether more pixels of the view than EFFECT_SPOT stand out. Most rows are
// the grey throughout, so those are passed over whole.
inline bool ViewShowsMoreThanASpot() {
    static uint32_t grey_row[EFFECT_VIEW_W];
    if (grey_row[0] != EFFECT_BACKDROP) std::fill(std::begin(grey_row), std::end(grey_row), EFFECT_BACKDROP);
    const uint32_t* screen = KitBackBuffer();
    int clear = 0;
    for (int y = EFFECT_VIEW_TOP; y < EFFECT_VIEW_TOP + EFFECT_VIEW_H; ++y) {
        const uint32_t* row = screen + y * KIT_SCREEN_WIDTH + EFFECT_VIEW_LEFT;
        if (std::memcmp(row, grey_row, sizeof grey_row) == 0) continue;
        for (int x = 0; x < EFFECT_VIEW_W; ++x) {
            if (StandsOut(row[x]) && ++clear > EFFECT_SPOT) return true;
        }
    }
    return false;
}

// The kind with one seed at about a sixth, a half and five sixths of its
// life, each drawn on the grey with the view centred on the effect;
// on_age(i) runs while age i is on the screen.
template <typename OnAge>
EffectSight SightOfEffect(int32_t kind, uint32_t seed, OnAge on_age) {
    EffectSight sight{};
    sight.seed = seed;
    sight.life = EffectLifeOf(kind, seed);
    for (int i = 0; i < EFFECT_SIGHT_AGES; ++i) {
        sight.ages[i] = sight.life == 0 ? 0 : std::max(1, sight.life * (2 * i + 1) / (2 * EFFECT_SIGHT_AGES));
    }
    SpawnEffectAlone(kind, seed);
    int updates = 0;
    for (int i = 0; i < EFFECT_SIGHT_AGES; ++i) {
        for (; updates < sight.ages[i]; ++updates) UpdateEffects(&Battle);
        const Effect& e = Battle.effects[0];
        Battle.camera.x = (int16_t)(e.pos_x / 10 - EFFECT_ANCHOR_X);
        Battle.camera.y = (int16_t)(e.pos_y / 10 - EFFECT_ANCHOR_Y);
        SetBlend(KIT_BLEND_NONE, 255);
        SetTint(255, 255, 255);
        DrawRect(EFFECT_VIEW_LEFT, EFFECT_VIEW_TOP, EFFECT_VIEW_LEFT + EFFECT_VIEW_W, EFFECT_VIEW_TOP + EFFECT_VIEW_H,
                 EFFECT_BACKDROP, 1);
        DrawEffects(&Battle);
        // Once an age has shown the kind, the others are only drawn.
        if (!sight.shown) sight.shown = ViewShowsMoreThanASpot();
        on_age(i);
    }
    return sight;
}

// The kind with seeds kind, kind + 1, ... until one shows it, or with its
// own seed when none does. on_age sees every seed tried, each over the last;
// the seed returned is the last it saw.
template <typename OnAge>
EffectSight SightOfEffectKind(int32_t kind, OnAge on_age) {
    for (uint32_t seed = (uint32_t)kind; seed < (uint32_t)kind + EFFECT_SEEDS_TRIED; ++seed) {
        const EffectSight sight = SightOfEffect(kind, seed, on_age);
        if (!NearlyBlank(sight)) return sight;
    }
    return SightOfEffect(kind, (uint32_t)kind, on_age);
}

inline EffectSight SightOfEffectKind(int32_t kind) {
    return SightOfEffectKind(kind, [](int) {});
}
