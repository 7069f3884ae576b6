// esc's D-button moves: the heal and its early end on the fighter kit's heal
// pair, both quicker in the power-up, and the power-up itself, which makes
// esc's moves quicker, on the kit's power-up row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/enums.h"
#include "engine/gauges.h"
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

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 40, .priority = 1, .step = 4};
    row.sounds[0] = {.sound = 65, .step = 4};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 4};  // above esc
    return row;
}
constexpr MoveRow HEAL_MOVE = HealMove();
constexpr MoveRow HEAL_END_MOVE = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT);

constexpr HealRow Heal(const MoveRow& heal, const MoveRow& heal_end) {
    return {
        .heal = heal,
        .heal_end = heal_end,
        .d_step = 1,
        .end_effect = {.kind = 234, .dy = -960},
        .life_per_frame = 45,
        .life_first_step = 3,
        .life_last_step = 14,
    };
}
constexpr QuickPair<HealRow> HEAL = {
    Heal(HEAL_MOVE, HEAL_END_MOVE),
    Heal(QuickMove(HEAL_MOVE, QUICK_HEAL), QuickMove(HEAL_END_MOVE, QUICK_HEAL_END)),
};

// Strike- and ground-throw-invulnerable until the power-up has started.
constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.voice = {.voice = 63, .choices = 2, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 62, .step = 2};
    row.effects[0] = {.kind = 210, .dx = 300, .dy = -1000, .step = 2};
    return row;
}
constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 2,
    .mode = ESC_QUICK_MODE,
    .cost = 3000,
    .frames = 600,
    .after_frames = 300,
};
constexpr int32_t POWER_UP_SCREEN_EFFECT = 2;
constexpr uint8_t POWER_UP_FREEZE = 60;
constexpr int32_t GUARDED_UNTIL_STEP = 2;

}  // namespace

void esc_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &HEAL)); }
void esc_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &HEAL)); }

void esc_RunPowerUp(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunPowerUp(f, s, &POWER_UP);
    if (At(k, POWER_UP.start_step, 0)) {
        StartScreenEffect(f, POWER_UP_SCREEN_EFFECT);
        const uint8_t n = POWER_UP_FREEZE;
        RequestFreeze(f, n, n, n, n, n, n);
    }
    if (k.step <= GUARDED_UNTIL_STEP) SetDefenceState(f, 1, 1, 1, 0, 0);
}
