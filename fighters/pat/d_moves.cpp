// pat's D-button moves: the heal, its early end, and the power-up that adds
// one stock, on the fighter kit's heal pair and power-up. None costs power.

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"

namespace {

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 286, 114},                                                  //  0
    {5, 287, 115},                                                  //  1: D again ends it early
    {10, 288, 116},                                                 //  2
    {5, 289, 117}, {5, 290, 118}, {5, 291, 119}, {5, 292, 120},     //  3..17: life comes back on every frame
    {5, 293, 121}, {5, 289, 117}, {5, 290, 118}, {5, 291, 119},
    {5, 292, 120}, {5, 293, 121}, {5, 289, 117}, {5, 290, 118},
    {5, 291, 119}, {5, 292, 120}, {5, 293, 121},
    {3, 288, 122}, {3, 287, 123}, {3, 286, 124},                    // 18..20
});
// The heal end carries the heal's step and frame on, so it starts inside
// step 1 or at the start of step 2.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 286, 114}, {5, 287, 115}, {11, 286, 114}});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 186, 642}, {5, 187, 643}, {5, 188, 644}, {5, 189, 645}, {5, 190, 646}, {5, 191, 647}, {5, 192, 648},
});
// clang-format on

// The glow above pat on step 3; life back on steps 3..17, 24 a frame: 75
// frames, 1800 at most.
constexpr HealRow HEAL =
    GlowHeal(HEAL_STEPS, HEAL_END_STEPS, {.voice = 70, .choices = 2, .priority = 1, .step = 2}, 3, 24, 3, 17);

// The stock grows on the first frame: a power-up cut short by a hit still counts.
constexpr PowerUpRow StockPowerUp() {
    PowerUpRow row = TimedPowerUp(PowerUpMove(POWER_UP_STEPS, {.sound = 18}, {.kind = 195}), 0, POWER_UP_STOCK, 0, 0,
                                  PAT_STOCK_END_FRAMES);
    row.stock_limit = PAT_STOCK_LIMIT;
    return row;
}
constexpr PowerUpRow POWER_UP = StockPowerUp();

}  // namespace

void pat_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void pat_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void pat_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
