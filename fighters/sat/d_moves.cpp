// sat's D-button moves: the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up.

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

// Life back on steps 8..23, 25 a frame: 80 frames, up to 2000. No voice, and
// no effect as it ends.
constexpr HealRow QuietHeal() {
    HealRow row = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {}, 8, 25, 8, 23, {.step = 2});
    row.end_effect = {};
    return row;
}
constexpr HealRow HEAL = QuietHeal();

// Paid on its sixth frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 62, .step = 1}, {.kind = 208, .step = 1}), 1, POWER_UP_COST_3000,
                 SAT_POWER_UP_COST, 1200, 600);
constexpr int32_t POWER_UP_SCREEN_EFFECT = 2;
constexpr uint8_t POWER_UP_FREEZE = 60;  // both fighters, their bodies and objects
// Out of reach of strikes and ground throws until it has paid.
constexpr int32_t POWER_UP_INVULN_STEPS = 2;

}  // namespace

void sat_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void sat_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }

void sat_RunPowerUp(Fighter* f, StateRecord* s) {
    RunFlashPowerUp(f, s, &POWER_UP, POWER_UP_SCREEN_EFFECT, POWER_UP_FREEZE, POWER_UP_INVULN_STEPS);
}
