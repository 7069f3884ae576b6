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

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 41, .priority = 1, .step = 8};
    row.sounds[0] = {.sound = 65, .step = 9};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 9};  // above shi
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 2000,
    .life_first_step = 9,
    .life_last_step = 9,
    .life_once = 1,
};

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.sounds[0] = {.sound = 25, .step = 1};
    row.effects[0] = {.kind = 202, .dx = -100, .dy = -1050, .step = 1};
    row.effects[1] = {.kind = 203, .dx = -100, .dy = -1050, .count = 20, .step = 1};
    return row;
}

// Paid on its sixth frame: a hit in the first five costs nothing.
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 1,
    .mode = POWER_UP_COST_500,
    .cost = SHI_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
};

}  // namespace

void shi_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void shi_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }
void shi_RunPowerUp(Fighter* f, StateRecord* s) { RunPowerUp(f, s, &POWER_UP); }
