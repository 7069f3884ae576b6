// shi's D-button moves: the heal, its early end, and the power-up, on the
// fighter kit's heal pair and power-up.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 191, 143},
    {5, 192, 144},                                                  // 1: D again ends it early
    {10, 193, 145}, {10, 194, 146}, {10, 193, 145}, {10, 194, 146}, // 2..7
    {10, 193, 145}, {10, 194, 146},
    {9, 195, 147},                                                  // 8: the voice
    {9, 196, 148},                                                  // 9: the life, all at once, on frame 79
    {8, 197, 149},
});
// The heal end carries the heal's step and frame on.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 191, 143}, {11, 192, 144}, {5, 191, 143}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 198, 138},
    {5, 199, 139},  // 1: power spent and power-up started on its first frame
    {5, 200, 140}, {5, 201, 141}, {5, 198, 142},
});
// clang-format on

// The glow above shi on step 9, and the life, 2000 all at once, on its first frame.
constexpr HealRow OnceHeal() {
    HealRow row = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 41, .priority = 1, .step = 8}, 9, 2000, 9, 9);
    row.life_once = 1;
    return row;
}
constexpr HealRow HEAL = OnceHeal();

// Paid on its sixth frame: a hit in the first five costs nothing.
constexpr PowerUpRow POWER_UP = TimedPowerUp(
    PowerUpMove(POWER_UP_STEPS, {.sound = 25, .step = 1}, {.kind = 202, .dx = -100, .dy = -1050, .step = 1},
                {.kind = 203, .dx = -100, .dy = -1050, .count = 20, .step = 1}),
    1, POWER_UP_COST_500, SHI_POWER_UP_COST, 600, 300);

}  // namespace

void shi_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void shi_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void shi_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
