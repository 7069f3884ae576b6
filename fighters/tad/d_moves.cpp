// tad's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up. Nothing of tad's asks for the
// power-up; it is there for whatever enters it.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
// 100: twenty-three steps of 10 frames; D again on frames 5..9 of step 0
// ends it early, life comes back on every frame from step 1 on.
constexpr StepTable HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10},
    {279, 280, 281, 282, 283, 15, 284, 285, 280, 281, 282, 283, 15, 284, 285, 280, 281, 282, 283, 15, 284, 285, 284},
    {137, 138, 139, 140, 141, 142, 143, 144, 145, 139, 140, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152});
// 101 carries the heal's step and frame on: the rest of step 0, then 11 frames.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 279, 137}, {11, 280, 138}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 257, 0}, {5, 258, 0}, {5, 259, 0}, {5, 258, 0}, {5, 259, 0}, {5, 260, 0},
});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 41, .choices = 2, .priority = 1, .step = 1};
    row.sounds[0] = {.sound = 65, .step = 1};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 1};  // above tad
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 0,
    .spawn_step = NO_STEP,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = NO_COMPANION_FLAG,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 27,  // 220 frames: 5940 at most
    .life_first_step = 1,
    .life_last_step = 22,
    .d_first_frame = 5,
    .d_last_frame = 9,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 18};
    row.effects[0] = {.kind = 198};
    return row;
}

// Free, started on its last frame: 600 frames and then 300 of the after-phase.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 5,
    .mode = POWER_UP_FREE,
    .cost = 0,
    .frames = 600,
    .after_frames = 300,
    .companion_flag = NO_COMPANION_FLAG,
    .start_frame = 4,
};

}  // namespace

void tad_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void tad_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void tad_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
