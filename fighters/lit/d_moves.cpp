// lit's D-button moves: the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

// clang-format off
// 100: steps 0, 1 (D again ends it early), 2 (the voice), then 10-frame steps;
// from step 12 (the glow) to the end 63 life a frame, 150 frames.
constexpr StepTable HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {5, 5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {330, 331, 332, 333, 334, 335, 336, 337, 338, 339, 340, 341, 342, 343, 344, 345, 346,
     345, 346, 345, 346, 345, 346, 345, 346, 345, 346},
    {162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174, 175, 176, 177, 178,
     177, 178, 177, 178, 177, 178, 177, 178, 177, 178});
// 101: the heal's first steps on the end's own durations; entered on step 1 it
// plays the rest of it and an 11-frame close.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 330, 162}, {5, 331, 163}, {11, 330, 162}});
// 102: power spent and the power-up started on step 1's first frame.
constexpr StepTable POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 347, 181, {5, 5, 5, 5, 5, 5, 5});
// clang-format on

constexpr uint8_t GLOW_STEP = 12;

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 48, .choices = 2, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 65, .step = GLOW_STEP};
    row.effects[0] = {.kind = 233, .dy = -960, .step = GLOW_STEP};  // above lit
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
    .life_per_frame = 63,
    .life_first_step = GLOW_STEP,
    .life_last_step = 26,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 18, .step = 1};
    row.effects[0] = {.kind = 215, .step = 1};
    return row;
}

// Paid on its sixth frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 1,
    .mode = POWER_UP_COST_2000,
    .cost = LIT_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
    .companion_flag = NO_COMPANION_FLAG,
};

}  // namespace

void lit_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void lit_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void lit_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
