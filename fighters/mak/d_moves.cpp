// mak's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up, from fixed tables.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
// 100: 260 frames; D again on step 1 (frames 5..9) ends it early, life comes
// back on steps 4..24.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 285, 109}, {5, 286, 110},                                                          //  0, 1
    {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111},        //  2..6
    {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112},        //  7..11
    {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111},        // 12..16
    {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112},        // 17..21
    {10, 287, 111}, {10, 288, 112}, {10, 287, 113}, {10, 288, 114}, {10, 285, 115},        // 22..26
});
// 101: carries the heal's step and frame on, its own durations.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 285, 109}, {5, 286, 110}, {11, 285, 109}});
// 102: 29 frames; the power is paid on step 2.
constexpr StepTable POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 289, 116, {10, 3, 3, 3, 10});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 48, .choices = 2, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 65, .step = 2};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 2};  // above mak
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .spawn_step = NO_STEP,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = NO_COMPANION_FLAG,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 22,  // 210 frames: 4620 at most
    .life_first_step = 4,
    .life_last_step = 24,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 18, .step = 2};
    row.effects[0] = {.kind = 211, .step = 2};
    return row;
}

// Paid on its 14th frame: a hit before then costs nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 2,
    .mode = POWER_UP_COST_2000,
    .cost = MAK_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
    .companion_flag = NO_COMPANION_FLAG,
};

}  // namespace

void mak_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void mak_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void mak_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
