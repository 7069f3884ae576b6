// pat's D-button moves: the heal, its early end, and the power-up that adds
// one stock, on the fighter kit's heal pair and power-up. None costs power.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 286, 114},                                                  //  0
    {5, 287, 115},                                                  //  1: D again ends it early
    {10, 288, 116},                                                 //  2
    {5, 289, 117}, {5, 290, 118}, {5, 291, 119}, {5, 292, 120},     //  3..17: life comes back on every frame
    {5, 293, 121}, {5, 289, 117}, {5, 290, 118}, {5, 291, 119},
    {5, 292, 120}, {5, 293, 121}, {5, 289, 117}, {5, 290, 118},
    {5, 291, 119}, {5, 292, 120}, {5, 293, 121},
    {3, 288, 122}, {3, 287, 123}, {3, 286, 124},                    // 18..20
});
// The heal end carries the heal's step and frame on, so it starts inside
// step 1 or at the start of step 2.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 286, 114}, {5, 287, 115}, {11, 286, 114}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 186, 642}, {5, 187, 643}, {5, 188, 644}, {5, 189, 645}, {5, 190, 646}, {5, 191, 647}, {5, 192, 648},
});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 70, .choices = 2, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 65, .step = 3};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 3};  // above pat
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 24,  // 75 frames: 1800 at most
    .life_first_step = 3,
    .life_last_step = 17,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 18};
    row.effects[0] = {.kind = 195};
    return row;
}

// The stock grows on the first frame: a power-up cut short by a hit still counts.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 0,
    .mode = POWER_UP_STOCK,
    .cost = 0,
    .frames = 0,
    .after_frames = PAT_STOCK_END_FRAMES,
    .stock_limit = PAT_STOCK_LIMIT,
};

}  // namespace

void pat_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void pat_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void pat_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
