// fan's D-button moves (the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up) and fan's own half power cancels.

#include "engine/enums.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/dancer.h"
#include "states/shared_states.h"

namespace {

// clang-format off
// The heal: box frames from 553.
constexpr HealRow HEAL = DancerHeal(
    {215, 291, 292, 293, 294, 295, 296, 297, 298, 294, 295, 296, 297, 298, 294, 295, 296, 297, 298, 299, 300, 215},
    {215, 291, 291, 215}, 553);
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 275, 528},
    {5, 276, 529},  // 1: power spent and power-up started on its first frame
    {5, 277, 530}, {5, 278, 531}, {5, 279, 532}, {5, 279, 533}, {5, 275, 528},
});
// clang-format on

// Paid on its sixth frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 30, .step = 1}, {.kind = 204, .count = 30, .step = 1}), 1,
                 POWER_UP_COST_1000, FAN_POWER_UP_COST, 600, 300);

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
