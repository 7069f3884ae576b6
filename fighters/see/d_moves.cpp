// see's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 273, 417},                                                // 0
    {5, 274, 418},                                                // 1: D again ends it early
    {5, 275, 419}, {5, 276, 420}, {5, 277, 421}, {5, 278, 422},   // 2..5
    {5, 279, 423}, {5, 280, 424}, {5, 281, 425},                  // 6..11: life comes back on every frame
    {5, 279, 426}, {5, 280, 427}, {5, 281, 428},
    {5, 282, 429}, {45, 275, 430}, {5, 274, 431}, {5, 273, 432},  // 12..15
});
// The heal end carries the heal's step and frame on: it starts on step 1 or
// at the start of step 2, and closes with the heal's last pose.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 273, 417}, {5, 274, 418}, {11, 273, 432}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 283, 433}, {5, 284, 434}, {5, 283, 435}});
// clang-format on

// The glow above see on step 6; life back on steps 6..11, 75 a frame: 30
// frames, 2250 at most.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 45, .priority = 1, .step = 2}, 6, 75, 6, 11);

// Paid on its first frame.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 35}, {.kind = 196, .dx = 60, .dy = -1040},
                             {.kind = 197, .dx = 60, .dy = -1040, .count = 20}),
                 0, POWER_UP_COST_500, SEE_POWER_UP_COST, 600, 300);

}  // namespace

void see_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void see_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void see_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
