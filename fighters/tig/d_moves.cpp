// tig's D-button moves: the heal, its early end, and the free power-up that
// stacks, on the fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 257, 112}, {5, 258, 113},                   // 0, 1: D again during step 1 ends it early
    {5, 259, 114},
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},    // 3..14: life comes back on every frame
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},
    {5, 259, 118}, {5, 258, 119}, {5, 257, 120},    // 15..17
});
// The heal end carries the heal's step and frame on.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 257, 112}, {5, 258, 113}, {5, 257, 120}});
constexpr StepTable POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 263, 121, {3, 8, 5, 10, 2});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 53, .choices = 2, .priority = 1, .step = 3};
    row.sounds[0] = {.sound = 65, .step = 3};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 3};  // above tig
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
    .life_per_frame = 15,  // 60 frames: 900 at most
    .life_first_step = 3,
    .life_last_step = 14,
};

// Two bursts of sparkles, behind and ahead of tig.
constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_NONE);
    row.voice = {.voice = 55, .choices = 2, .priority = 1};
    row.effects[0] = {.kind = 209, .dx = -410, .dy = -940, .count = 25, .step = 2};
    row.effects[1] = {.kind = 209, .dx = 810, .dy = -1090, .count = 25, .step = 2};
    row.sounds[0] = {.sound = 18, .step = 2};
    return row;
}

// Taken on its 28th and last frame: a hit before that changes neither the
// mode nor the count.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 4,
    .mode = POWER_UP_FREE,
    .cost = 0,
    .frames = TIG_POWER_UP_FRAMES,
    .after_frames = TIG_POWER_UP_AFTER_FRAMES,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = NO_COMPANION_FLAG,
    .start_frame = 1,
    .stack_limit = TIG_POWER_UP_STACK,
    .stack_flag = FIGHTER_FLAG_TIG,
};

}  // namespace

void tig_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void tig_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void tig_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
