// fan's D-button moves (the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up) and fan's own half power cancels.

#include "engine/enums.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/shared_states.h"

namespace {

// clang-format off
// Steps 0, 1 (D again ends it early), 2 (the voice), then sixteen of 5 frames
// (step 14, on frame 85, gives the life), 19..21; box frames from 553.
constexpr StepTable HEAL_STEPS = StepsFromBox(LAYER_KEEP, NO_LOOP,
    {5, 5, 20, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 50, 5, 5},
    {215, 291, 292, 293, 294, 295, 296, 297, 298, 294, 295, 296, 297, 298, 294, 295, 296, 297, 298, 299, 300, 215},
    553);
// Steps: {frames, sprite, box frame}. The heal end carries the heal's step and frame on: entered on step 1 it
// lasts 12 to 15 frames, on step 2's first frame 11.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 215, 553}, {5, 291, 554}, {6, 291, 554}, {5, 215, 574},
});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 275, 528},
    {5, 276, 529},  // 1: power spent and power-up started on its first frame
    {5, 277, 530}, {5, 278, 531}, {5, 279, 532}, {5, 279, 533}, {5, 275, 528},
});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 48, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 65, .step = 14};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 14};  // above fan
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .end_effect = {.kind = -1},
    .life_per_frame = 3333,  // all at once
    .life_first_step = 14,
    .life_last_step = 14,
    .life_once = 1,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 30, .step = 1};
    row.effects[0] = {.kind = 204, .count = 30, .step = 1};
    return row;
}

// Paid on its sixth frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 1,
    .mode = POWER_UP_COST_1000,
    .cost = FAN_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
};

constexpr uint16_t HALF_POWER_CANCEL_COST = 500;

// Free when the cancel began while fan's own power-up ran.
uint16_t HalfPowerCancelCost(const StateRecord* s) {
    return s->entry_power_up == POWER_UP_COST_1000 ? 0 : HALF_POWER_CANCEL_COST;
}

}  // namespace

void fan_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void fan_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void fan_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
void fan_RunHalfPowerCancel(Fighter* f, StateRecord* s) { RunHalfPowerCancelCosting(f, s, 0, HalfPowerCancelCost(s)); }
void fan_RunAirHalfPowerCancel(Fighter* f, StateRecord* s) {
    RunHalfPowerCancelCosting(f, s, 1, HalfPowerCancelCost(s));
}
