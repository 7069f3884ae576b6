// dem's D-button moves: the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/dem/dem.h"
#include "fighters/dem/dem_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// clang-format off
// 100: 32 steps of 5 frames; D again on step 1 ends it early; from step 3 to
// step 29 25 life a frame (3375 in all).
constexpr StepTable HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
    {262, 263, 264, 265, 266, 267, 264, 265, 266, 267, 264, 265, 266, 267, 264, 265, 266, 267,
     264, 265, 266, 267, 264, 265, 266, 267, 264, 265, 266, 267, 268, 262},
    {124, 125, 126, 127, 128, 129, 126, 127, 128, 129, 126, 127, 128, 129, 126, 127, 128, 129,
     126, 127, 128, 129, 126, 127, 128, 129, 126, 127, 128, 129, 130, 124});
// 101: entered on step 1 it plays the rest of an 11-frame step 1 and a 5-frame close.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 262, 124}, {11, 263, 125}, {5, 262, 124}});
// 102: power spent and the power-up started on its fifth frame.
constexpr StepTable POWER_UP_STEPS = StepColumns(LAYER_KEEP, NO_LOOP, {2, 2, 5, 5, 5, 2},
    {269, 270, 271, 272, 271, 273}, {132, 133, 134, 135, 136, 137});
// clang-format on

// The glow above dem on step 2; life back on steps 3..29, 25 a frame.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 28, .priority = 1, .step = 1}, 2, 25, 3, 29);

// The glow behind dem. Paid on its fifth frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP = TimedPowerUp(
    PowerUpMove(POWER_UP_STEPS, {.sound = 18}, {.kind = 214, .dx = -800}, {}, {.voice = 28, .priority = 1}), 2,
    POWER_UP_COST_2000, DEM_POWER_UP_COST, 1200, 600);

}  // namespace

void dem_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void dem_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void dem_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
