#pragma once
// The effect ring of a busy fight, for the benches that draw one: six
// contacts a few frames apart, each spawned as the hit-spark routine does, a
// main effect and a spray of particles at one point. 60 effects in all.
#include <cstdint>

#include "battle/effects.h"
#include "battle/services.h"
#include "engine/battle.h"

struct BusyContact {
    int32_t main;
    int32_t particle;
    int32_t count;
};
// clang-format off
inline constexpr BusyContact BUSY_CONTACTS[6] = {
    {94, 134, 10},   // ring spark
    {103, 144, 10},  // flash and ring, embers
    {126, 137, 10},  // big ring
    {58, 91, 10},    // streak spark
    {180, 181, 10},  // flickering burst
    {42, 46, 4},     // guard star
};
// clang-format on
inline constexpr int32_t BUSY_EFFECTS = 60;

// Spawns the six contacts along the view whose top-left is (view_x, view_y)
// in stage pixels, two frames apart; effect positions are tenths of a pixel.
inline void SpawnBusyContacts(BattleWorld* world, int32_t view_x, int32_t view_y) {
    for (int i = 0; i < 6; ++i) {
        const BusyContact& c = BUSY_CONTACTS[i];
        const int8_t direction = i % 2 ? 1 : -1;
        const int16_t x = (int16_t)(10 * view_x + 1500 + 650 * i), y = (int16_t)(10 * view_y + 2000 + 300 * (i % 3));
        SpawnEffect(c.main, direction, x, y);
        for (int k = 0; k < c.count; ++k) SpawnEffect(c.particle, direction, x, y);
        UpdateEffects(world);  // the next contact two frames later
        UpdateEffects(world);
    }
}
