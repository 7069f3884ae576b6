// mar's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {2, 20, 102}, {2, 21, 103}, {2, 78, 104}, {2, 152, 105}, {2, 153, 106},  // 0..4: D again on frames 5..9
    {10, 154, 107}, {10, 155, 108}, {10, 154, 107}, {10, 155, 108},          // 5..12: life comes back
    {10, 154, 107}, {10, 155, 108}, {10, 154, 107}, {10, 155, 108},
    {9, 153, 109}, {9, 152, 110}, {9, 21, 111}, {9, 20, 112},                // 13..16
});
// The heal end carries the heal's step and frame on: the heal's first five
// poses, then a recovery pose held to frame 10 of step 5.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {2, 20, 102}, {2, 21, 103}, {2, 78, 104}, {2, 152, 105}, {2, 153, 106}, {11, 20, 112},
});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{8, 43, 113}, {8, 44, 114}, {8, 43, 115}});
// clang-format on

// The glow above mar on step 5; life back on steps 5..12, 31 a frame: 80
// frames, 2480 at most. D again on frames 5..9 of the whole heal.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 41, .choices = 2, .priority = 1, .step = 5}, 5,
                                  31, 5, 12, {.step = NO_STEP, .first = 5, .last = 9, .from_start = 1});

// Paid and started on its first frame: a hit afterwards refunds nothing.
constexpr PowerUpRow POWER_UP = TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 35, .step = 1}, {.kind = 201}), 0,
                                             POWER_UP_COST_1000, MAR_POWER_UP_COST, 1200, 600);

}  // namespace

void mar_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void mar_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void mar_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
