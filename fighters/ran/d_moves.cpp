// ran's D-button moves: the heal (the companion heals ran), its early end,
// and the power-up (the companion follows ran while it runs).

#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

constexpr int16_t COMPANION_BEHIND = -600;  // the companion comes out behind ran
constexpr uint8_t COMPANION_ARG = 3;

// clang-format off
// Steps: {frames, sprite, box frame}.
constexpr StepTable HEAL_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 247, 344}, {5, 248, 345},  // 0, 1: D again on step 1 ends it early
    {5, 249, 346},                 // 2: the companion comes out
    {5, 250, 347},
    {135, 17, 17},                 // 4: standing while the companion heals
});
// The heal end carries the heal's step and frame on over these durations.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 247, 344}, {5, 248, 345}, {2, 249, 346}, {2, 250, 347}, {7, 17, 17},
});
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 247, 344}, {5, 248, 345},
    {5, 249, 346},                 // 2: power spent, power-up on, the companion out
    {5, 250, 347}, {5, 17, 17},
});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 28, .priority = 1, .step = 2};
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .spawn_step = 2,
    .companion = {RAN_OBJ_HEALER, COMPANION_ARG, COMPANION_BEHIND},
    .companion_flag = RAN_FLAG_COMPANION,
    .end_effect = {.kind = 234, .dy = -960},  // above ran
};

constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(POWER_UP_STEPS, {.sound = 18}, {.kind = 192, .dx = -800},
                        {.kind = 193, .dx = -800, .count = 10}, {.voice = 28, .priority = 1}),
    .start_step = 2,
    .mode = POWER_UP_COST_2000,
    .cost = RAN_POWER_UP_COST,
    .frames = 1200,
    .after_frames = 600,
    .companion = {RAN_OBJ_IDLE, COMPANION_ARG, COMPANION_BEHIND},
    .companion_flag = RAN_FLAG_COMPANION,
};

}  // namespace

void ran_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void ran_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }

void ran_RunPowerUp(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunPowerUp(f, s, &POWER_UP);
    // The companion starts following with no attack ordered.
    if (At(k, POWER_UP.start_step, 0)) {
        f->fighter_flags[RAN_FLAG_ORDER_WEAK] = 0;
        f->fighter_flags[RAN_FLAG_ORDER_STRONG] = 0;
        f->fighter_flags[RAN_FLAG_ORDER_EX] = 0;
    }
}
