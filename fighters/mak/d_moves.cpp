// mak's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up, from fixed tables.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
// 100: 260 frames; D again on step 1 (frames 5..9) ends it early, life comes
// back on steps 4..24.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 285, 109}, {5, 286, 110},                                                          //  0, 1
    {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111},        //  2..6
    {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112},        //  7..11
    {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111},        // 12..16
    {10, 288, 112}, {10, 287, 111}, {10, 288, 112}, {10, 287, 111}, {10, 288, 112},        // 17..21
    {10, 287, 111}, {10, 288, 112}, {10, 287, 113}, {10, 288, 114}, {10, 285, 115},        // 22..26
});
// 101: carries the heal's step and frame on, its own durations.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 285, 109}, {5, 286, 110}, {11, 285, 109}});
// 102: 29 frames; the power is paid on step 2.
constexpr StepTable POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 289, 116, {10, 3, 3, 3, 10});
// clang-format on

// Life back on steps 4..24, 22 a frame: 210 frames, 4620 at most.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 48, .choices = 2, .priority = 1, .step = 2},
                                  2, 22, 4, 24);

// Paid on its 14th frame: a hit before then costs nothing.
constexpr PowerUpRow POWER_UP = GlowPowerUp(POWER_UP_STEPS, 2, 211, MAK_POWER_UP_COST);

}  // namespace

void mak_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void mak_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void mak_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
