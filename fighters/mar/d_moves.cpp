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

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 41, .choices = 2, .priority = 1, .step = 5};
    row.sounds[0] = {.sound = 65, .step = 5};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 5};  // above mar
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = NO_STEP,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 31,  // 80 frames: 2480 at most
    .life_first_step = 5,
    .life_last_step = 12,
    .d_first_frame = 5,
    .d_last_frame = 9,
    .d_frames_from_start = 1,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 35, .step = 1};
    row.effects[0] = {.kind = 201};
    return row;
}

// Paid and started on its first frame: a hit afterwards refunds nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 0,
    .mode = POWER_UP_COST_1000,
    .cost = MAR_POWER_UP_COST,
    .frames = 1200,
    .after_frames = 600,
};

}  // namespace

void mar_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void mar_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void mar_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
