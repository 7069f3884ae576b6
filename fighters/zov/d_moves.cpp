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

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 33, .choices = 2, .priority = 1, .step = 1};
    row.sounds[0] = {.sound = 65, .step = 1};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 1};  // above zov
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 0,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 25,  // 54 frames: 1350 at most
    .life_first_step = 1,
    .life_last_step = 18,
    .d_first_frame = 5,
    .d_last_frame = 9,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 18};
    row.effects[0] = {.kind = 199, .dx = 100, .dy = -1000};
    row.effects[1] = {.kind = 200, .dx = 100, .dy = -1000, .count = 20};
    return row;
}

// Paid on its 15th and last frame: a hit before that costs nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 2,
    .mode = POWER_UP_COST_2000,
    .cost = ZOV_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
    .start_frame = 4,
};

}  // namespace

void zov_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void zov_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void zov_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
