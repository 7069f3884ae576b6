// men's D-button moves: the heal, its early end and the power-up, on the
// fighter kit's heal pair and power-up.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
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

constexpr uint8_t HEAL_LIFE_FIRST_STEP = 4;

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 40, .priority = 1, .step = HEAL_LIFE_FIRST_STEP};
    row.sounds[0] = {.sound = 65, .step = HEAL_LIFE_FIRST_STEP};
    row.effects[0] = {.kind = 233, .dy = -960, .step = HEAL_LIFE_FIRST_STEP};  // above men
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .spawn_step = NO_STEP,
    .companion = {NO_COMPANION, 0, 0},
    .companion_flag = NO_COMPANION_FLAG,
    .end_effect = {.kind = 234, .dy = -960},
    .life_per_frame = 30,
    .life_first_step = HEAL_LIFE_FIRST_STEP,
    .life_last_step = 15,
};

constexpr uint8_t POWER_UP_START_STEP = 1;
// Strike- and ground-throw invulnerable until the power-up has started.
constexpr int32_t POWER_UP_GUARDED_STEPS = 2;

constexpr MoveRow PowerUpMove() {
    MoveRow row = DMove(POWER_UP_STEPS, CLEAR_ATTACK_FIRST_FRAME, WINDOWS_NONE);
    row.voice = {.voice = 63, .choices = 2, .priority = 1, .step = POWER_UP_START_STEP};
    row.sounds[0] = {.sound = 62, .step = POWER_UP_START_STEP};
    row.effects[0] = {.kind = 206, .step = POWER_UP_START_STEP};
    return row;
}

constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = POWER_UP_START_STEP,
    .mode = POWER_UP_COST_5000,
    .cost = MEN_POWER_UP_COST,
    .frames = 1200,
    .after_frames = 600,
    .companion_flag = NO_COMPANION_FLAG,
};
constexpr int32_t POWER_UP_SCREEN_EFFECT = 2;
constexpr uint16_t POWER_UP_FREEZE = 60;  // both fighters and their objects stand still

}  // namespace

void men_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void men_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }

void men_RunPowerUp(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunPowerUp(f, s, &POWER_UP);
    if (At(k, POWER_UP_START_STEP, 0)) {
        StartScreenEffect(f, POWER_UP_SCREEN_EFFECT);
        RequestFreeze(f, POWER_UP_FREEZE, POWER_UP_FREEZE, POWER_UP_FREEZE, POWER_UP_FREEZE, POWER_UP_FREEZE,
                      POWER_UP_FREEZE);
    }
    if (k.step < POWER_UP_GUARDED_STEPS) SetDefenceState(f, 1, 1, 1, 0, 0);
}
