// hat's D-button moves: the heal (hat heals itself), its early end, and the
// timed power-up under which hat's specials heal on clean hits.

#include "engine/enums.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 29, 26}, {5, 30, 27},                               // 0, 1: D again on step 1 ends it early
    {5, 342, 28}, {5, 343, 28}, {5, 344, 28}, {5, 345, 28},  // 2..13: 34 life a frame
    {5, 342, 28}, {5, 343, 28}, {5, 344, 28}, {5, 345, 28},
    {5, 342, 28}, {5, 343, 28}, {5, 344, 28}, {55, 345, 28},
    {5, 30, 28}, {5, 29, 26},
});
// The heal end carries the heal's step and frame on: it lasts at most the
// rest of step 1 and step 2; a step carried past its table ends it at once.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 29, 26}, {5, 30, 27}, {5, 29, 26}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {2, 346, 377}, {3, 347, 378}, {3, 348, 379}, {3, 349, 380}, {3, 350, 381}, {2, 346, 382},
});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 35, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 65, .step = 2};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 2};  // over hat's head
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .spawn_step = NO_STEP,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = 0,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 34,
    .life_first_step = 2,
    .life_last_step = 13,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 42};
    row.effects[0] = {.kind = 194, .count = 30};
    return row;
}

constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 0,
    .mode = POWER_UP_COST_1000,
    .cost = HAT_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = 0,
};

}  // namespace

void hat_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void hat_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void hat_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
