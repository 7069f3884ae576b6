// sat's D-button moves: the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "fighters/sat/sat_states.h"

namespace {

// clang-format off
// Steps 0..7 the wind-up (D again on step 2 ends it early), 8..23 sixteen of
// 5 frames that heal on every frame, then 24..27.
constexpr StepTable HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {2, 3, 5, 3, 3, 3, 3, 3,
     5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5,
     3, 3, 3, 2},
    {19, 20, 215, 216, 217, 218, 219, 220,
     221, 222, 221, 222, 221, 222, 221, 222, 221, 222, 221, 222, 221, 222, 221, 222,
     219, 223, 20, 19},
    {123, 124, 125, 126, 127, 128, 129, 130,
     131, 132, 131, 132, 131, 132, 131, 132, 131, 132, 131, 132, 131, 132, 131, 132,
     133, 134, 135, 136});
// The heal end carries the heal's step and frame on: it begins on step 2 or 3.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {2, 19, 123}, {3, 20, 124}, {11, 215, 125}, {3, 20, 135}, {2, 19, 136},
});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 224, 120},
    {5, 225, 121},  // 1: power spent and power-up started on its first frame
    {5, 224, 122},
});
// clang-format on

constexpr uint8_t HEAL_FIRST_STEP = 8;
constexpr uint8_t HEAL_LAST_STEP = 23;

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.sounds[0] = {.sound = 65, .step = HEAL_FIRST_STEP};
    row.effects[0] = {.kind = 233, .dy = -960, .step = HEAL_FIRST_STEP};  // above sat
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 2,
    .spawn_step = NO_STEP,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = NO_COMPANION_FLAG,
    .end_effect = {.kind = -1},
    .life_per_frame = 25,  // 80 frames: up to 2000
    .life_first_step = HEAL_FIRST_STEP,
    .life_last_step = HEAL_LAST_STEP,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 62, .step = 1};
    row.effects[0] = {.kind = 208, .step = 1};
    return row;
}

// Paid on its sixth frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 1,
    .mode = POWER_UP_COST_3000,
    .cost = SAT_POWER_UP_COST,
    .frames = 1200,
    .after_frames = 600,
    .companion_flag = NO_COMPANION_FLAG,
};
constexpr int32_t POWER_UP_SCREEN_EFFECT = 2;
constexpr uint8_t POWER_UP_FREEZE = 60;  // both fighters, their bodies and objects
constexpr int32_t POWER_UP_INVULN_STEPS = 2;

}  // namespace

void sat_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void sat_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }

void sat_RunPowerUp(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunPowerUp(f, s, &POWER_UP);
    if (At(k, POWER_UP.start_step, 0)) {
        StartScreenEffect(f, POWER_UP_SCREEN_EFFECT);
        const uint8_t n = POWER_UP_FREEZE;
        RequestFreeze(f, n, n, n, n, n, n);
    }
    // Out of reach of strikes and ground throws until it has paid.
    if (k.step < POWER_UP_INVULN_STEPS) SetDefenceState(f, 1, 1, 1, 0, 0);
}
