// men's D-button moves: the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up.

#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"

namespace {

// clang-format off
// 100: steps 0..3 of 5 frames (D again on step 1 ends it early), twelve of 10
// (life on every frame of them: 30 x 120 = 3600 at most), then 5, 5, 5; box
// frames 109..127.
constexpr StepTable HEAL_STEPS = StepsFromBox(LAYER_KEEP, NO_LOOP,
    {5, 5, 5, 5, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 10, 5, 5, 5},
    {21, 22, 296, 297, 298, 299, 300, 301, 302, 303, 302, 303, 304, 305, 306, 305, 296, 22, 21},
    109);
// Steps: {frames, sprite, box frame}. The heal end carries the heal's step and
// frame on: entered on step 1 it runs the rest of that step's 11 frames.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 21, 109}, {11, 22, 110}, {5, 21, 109}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 307, 133},
    {5, 308, 134},  // 1: power spent and power-up started on its first frame
    {5, 307, 135},
});
// clang-format on

// The glow above men on step 4; life back on steps 4..15, 30 a frame.
constexpr HealRow HEAL = GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 40, .priority = 1, .step = 4}, 4, 30, 4, 15);

// Paid and started on step 1; strike- and ground-throw invulnerable until then.
constexpr PowerUpRow POWER_UP =
    TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 62, .step = 1}, {.kind = 206, .step = 1}, {},
                             {.voice = 63, .choices = 2, .priority = 1, .step = 1}),
                 1, POWER_UP_COST_5000, MEN_POWER_UP_COST, 1200, 600);
constexpr int32_t POWER_UP_SCREEN_EFFECT = 2;
constexpr uint8_t POWER_UP_FREEZE = 60;  // both fighters and their objects stand still
constexpr int32_t POWER_UP_GUARDED_STEPS = 2;

}  // namespace

void men_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void men_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }

void men_RunPowerUp(Fighter* f, StateRecord* s) {
    RunFlashPowerUp(f, s, &POWER_UP, POWER_UP_SCREEN_EFFECT, POWER_UP_FREEZE, POWER_UP_GUARDED_STEPS);
}
