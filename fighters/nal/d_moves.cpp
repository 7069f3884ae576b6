// nal's D-button moves: the heal and its early end on the fighter kit's heal
// pair, and the power-up, taken in the air, on the kit's power-up row.

#include "engine/declare.h"
#include "engine/enums.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

// clang-format off
// Steps 0, 1 (D again ends it early), 2 (the voice), then sixteen of 5 frames
// (step 14, on frame 85, gives the life), 19..21; box frames from 551.
constexpr StepTable HEAL_STEPS = StepsFromBox(LAYER_KEEP, NO_LOOP,
    {5, 5, 20, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 50, 5, 5},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
    551);
// The heal end carries the heal's step and frame on: entered during step 1
// it lasts 12 to 15 frames, on step 2's first frame 11; its step 0 never shows.
constexpr StepTable HEAL_END_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 0, 551}, {5, 0, 552}, {6, 0, 552}, {5, 0, 572},
});
// The hover: sprites 49, 50, 51, 50; box frames 526..529.
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {3, 49, 526}, {3, 50, 527},
    {5, 51, 528},  // 2: power spent and power-up started on its first frame
    {3, 50, 529},
});
// clang-format on

constexpr MoveRow HealMove() {
    MoveRow row = DMove(HEAL_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_OWN);
    row.voice = {.voice = 48, .priority = 1, .step = 2};
    row.sounds[0] = {.sound = 65, .step = 14};
    row.effects[0] = {.kind = 233, .dy = -960, .step = 14};  // above nal
    return row;
}

constexpr HealRow HEAL = {
    .heal = HealMove(),
    .heal_end = DMove(HEAL_END_STEPS, CLEAR_ATTACK_EVERY_FRAME, WINDOWS_SHUT),
    .d_step = 1,
    .end_effect = {.kind = -1},
    .life_per_frame = 3333,  // all at once, up to the maximum life
    .life_first_step = 14,
    .life_last_step = 14,
    .life_once = 1,
};

// Hanging in the air (gravity 1 from vy -1, set anew every frame), then
// falling on with variant 3.
constexpr MoveRow PowerUpMove() {
    MoveRow row = {.steps = POWER_UP_STEPS};
    row.posture = POSTURE_AIRBORNE;
    row.invuln = AIR_MOVE_INVULN;
    row.motion[0] = MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY);
    row.effects[0] = {.kind = 213, .step = 2};
    row.windows = WINDOWS_NONE;
    row.end_windows = WINDOWS_AIR_PLAIN;
    row.next = STATE_FALL;
    row.next_keeps_variant = 1;
    return row;
}

constexpr PowerUpRow POWER_UP = {
    .move = PowerUpMove(),
    .start_step = 2,
    .mode = POWER_UP_COST_500,
    .cost = NAL_POWER_UP_COST,
    .frames = 600,
    .after_frames = 300,
};
constexpr int32_t POWER_UP_FALL_VARIANT = 3;  // the fall's box frames of variant 0
constexpr int16_t POWER_UP_DROP_GRAVITY = 8;

}  // namespace

void nal_RunHeal(Fighter* f, StateRecord* s) { RunHeal(f, s, &HEAL); }
void nal_RunHealEnd(Fighter* f, StateRecord* s) { RunHealEnd(f, s, &HEAL); }

void nal_RunPowerUp(Fighter* f, StateRecord* s) {
    if (!RunPowerUp(f, s, &POWER_UP).last) return;
    // The hover lets go into the fall.
    SetMotion(f, 0, 0, 0, POWER_UP_DROP_GRAVITY, MOTION_GRAVITY);
    s->variant = POWER_UP_FALL_VARIANT;
}
