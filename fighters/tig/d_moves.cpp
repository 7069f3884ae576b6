// tig's D-button moves: the heal, its early end, and the free power-up that
// stacks, on the fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 257, 112}, {5, 258, 113},                   // 0, 1: D again during step 1 ends it early
    {5, 259, 114},
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},    // 3..14: life comes back on every frame
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},
    {5, 260, 115}, {5, 261, 116}, {5, 262, 117},
    {5, 259, 118}, {5, 258, 119}, {5, 257, 120},    // 15..17
});
// The heal end carries the heal's step and frame on.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 257, 112}, {5, 258, 113}, {5, 257, 120}});
constexpr StepTable POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 263, 121, {3, 8, 5, 10, 2});
// clang-format on

// The glow above tig on step 3; life back on steps 3..14, 15 a frame: 60
// frames, 900 at most.
constexpr HealRow HEAL =
    GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 53, .choices = 2, .priority = 1, .step = 3}, 3, 15, 3, 14);

// Two bursts of sparkles, behind and ahead of tig. Taken on its 28th and last
// frame: a hit before that changes neither the mode nor the count.
constexpr PowerUpRow StackingPowerUp() {
    PowerUpRow row = TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 18, .step = 2},
                                              {.kind = 209, .dx = -410, .dy = -940, .count = 25, .step = 2},
                                              {.kind = 209, .dx = 810, .dy = -1090, .count = 25, .step = 2},
                                              {.voice = 55, .choices = 2, .priority = 1}),
                                  4, POWER_UP_FREE, 0, TIG_POWER_UP_FRAMES, TIG_POWER_UP_AFTER_FRAMES, 1);
    row.move.clear_attack = CLEAR_ATTACK_EVERY_FRAME;
    row.stack_limit = TIG_POWER_UP_STACK;
    row.stack_flag = FIGHTER_FLAG_TIG;
    return row;
}
constexpr PowerUpRow POWER_UP = StackingPowerUp();

}  // namespace

void tig_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void tig_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void tig_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
