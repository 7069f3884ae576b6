// esc's D-button moves: the heal and its early end on the fighter kit's heal
// pair, both quicker in the power-up, and the power-up itself, which makes
// esc's moves quicker, on the kit's power-up row.

#include "engine/enums.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// clang-format off
// 100: wind-up, step 1 (D again ends it early), then twelve steps of life,
// 45 a frame (2700 in all, 1620 quickened).
constexpr StepTable HEAL_STEPS = StepColumns(LAYER_KEEP, NO_LOOP,
    {5, 5, 30, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 40, 5},
    {19, 223, 224, 225, 226, 227, 224, 225, 226, 227, 224, 225, 226, 227, 224, 223, 19},
    {0, 123, 124, 125, 126, 127, 128, 125, 126, 127, 128, 125, 126, 127, 128, 129, 0});
constexpr uint16_t QUICK_HEAL[] = {5, 5, 15, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 20, 3};
// 101: the heal's step 1 and 2 played on from where the heal stood.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 19, 0}, {11, 223, 123}, {5, 19, 0}});
constexpr uint16_t QUICK_HEAL_END[] = {5, 6, 3};
// 102: power spent and the power-up started on step 2's first frame.
constexpr StepTable POWER_UP_STEPS = CountingSteps(LAYER_KEEP, NO_LOOP, 228, 130, {2, 2, 10, 5, 5});
// clang-format on

// The glow above esc on step 4; life back on steps 3..14, 45 a frame.
constexpr HealRow HEAL_ROW =
    GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 40, .priority = 1, .step = 4}, 4, 45, 3, 14);
constexpr QuickPair<HealRow> HEAL = {HEAL_ROW, QuickHeal(HEAL_ROW, QUICK_HEAL, QUICK_HEAL_END)};

// Strike- and ground-throw-invulnerable until the power-up has started.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 62, .step = 2}, {.kind = 210, .dx = 300, .dy = -1000, .step = 2},
                             {}, {.voice = 63, .choices = 2, .priority = 1, .step = 2}),
                 2, ESC_QUICK_MODE, 3000, 600, 300);
constexpr int32_t POWER_UP_SCREEN_EFFECT = 2;
constexpr uint8_t POWER_UP_FREEZE = 60;
constexpr int32_t GUARDED_STEPS = 3;

}  // namespace

void esc_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &HEAL)); }
void esc_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &HEAL)); }

void esc_RunPowerUp(Fighter* f, StateRecord* s) {
    RunFlashPowerUp(f, s, &POWER_UP, POWER_UP_SCREEN_EFFECT, POWER_UP_FREEZE, GUARDED_STEPS);
}
