// zov's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {15, 21, 144},                                                  // 0: D again on frames 5..9 ends it early
    {3, 306, 145}, {3, 307, 146}, {3, 308, 147},                    // 1..18: life comes back on every frame
    {3, 306, 145}, {3, 307, 146}, {3, 308, 147},
    {3, 306, 145}, {3, 307, 146}, {3, 308, 147},
    {3, 306, 145}, {3, 307, 146}, {3, 308, 147},
    {3, 306, 145}, {3, 307, 146}, {3, 308, 147},
    {3, 306, 145}, {3, 307, 146}, {3, 308, 147},
    {5, 309, 148}, {5, 21, 149},                                    // 19, 20
});
// The heal end carries the heal's step and frame on: entered on step 0, it
// ends at frame 20.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{21, 21, 144}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 310, 459}, {5, 311, 460},
    {5, 310, 461},                  // 2: power spent and power-up started on its last frame
});
// clang-format on

// The glow above zov on step 1; life back on steps 1..18, 25 a frame: 54
// frames, 1350 at most.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 33, .choices = 2, .priority = 1, .step = 1}, 1,
                                  25, 1, 18, {.step = 0, .first = 5, .last = 9});

// Paid on its 15th and last frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 18}, {.kind = 199, .dx = 100, .dy = -1000},
                             {.kind = 200, .dx = 100, .dy = -1000, .count = 20}),
                 2, POWER_UP_COST_2000, ZOV_POWER_UP_COST, 600, 300, 4);

}  // namespace

void zov_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void zov_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void zov_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
