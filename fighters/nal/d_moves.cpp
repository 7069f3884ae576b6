// nal's D-button moves: the heal and its early end on the fighter kit's heal
// pair, and the power-up, taken in the air, on the kit's power-up row.

#include "engine/declare.h"
#include "engine/enums.h"
#include "engine/motion.h"
#include "fighters/kit/dancer.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

// clang-format off
// The heal on the standing picture: box frames from 551; the heal end's step 0 never shows.
constexpr HealRow HEAL = DancerHeal({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0}, 551);
// The hover: sprites 49, 50, 51, 50; box frames 526..529.
constexpr StepTable POWER_UP_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {3, 49, 526}, {3, 50, 527},
    {5, 51, 528},  // 2: power spent and power-up started on its first frame
    {3, 50, 529},
});
// clang-format on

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
