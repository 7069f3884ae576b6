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

// The glow over hat's head on step 2; life back on steps 2..13, 34 a frame.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 35, .priority = 1, .step = 2}, 2, 34, 2, 13);

constexpr PowerUpRow POWER_UP = TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 42}, {.kind = 194, .count = 30}), 0,
                                             POWER_UP_COST_1000, HAT_POWER_UP_COST, 600, 300);

}  // namespace

void hat_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void hat_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void hat_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
