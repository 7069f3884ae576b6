// nal's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its steps counted in frame_locals[0] and their frames in step_frame),
// carrying the opponent until the single hit that lets it go.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

constexpr int32_t HELD_POSE_LIFTED = 0;  // common pose of the opponent nal leaps with

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {0, 273}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1250, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 4}}, .combo_percent = 30,
    .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
});
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {0, 274}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 1250, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 2, 4}}, .combo_percent = 30, .freeze_kind = 1,
    });
    row.drop_gravity = 8;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: nal leaps with the opponent on step 1 and strikes it on step 4's first
// frame; landing dust on step 11.
constexpr MoveRow THROW_MOVE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {10, 40, 273}, {5, 40, 273}, {11, 40, 273}, {1, 40, 273}, {5, 40, 273}, {5, 40, 273},
        {5, 40, 273}, {5, 40, 273}, {5, 40, 273}, {5, 40, 273}, {3, 40, 273}, {3, 40, 273},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {StopOn(0, 0), StartAt(1, 20, -50, 0, 2, MOTION_GRAVITY), StopOn(11, 11)},
    .voice = {.voice = 29, .step = 3},
    .sounds = {{.sound = 3, .step = 1}, {.sound = 4, .step = 11}},
    .effects = {{.kind = 3, .step = 11}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr LeapThrowRow THROW = {
    .hold = GROUND_HOLD,
    .move = THROW_MOVE,
    .leap_first = 1,
    .leap_last = 10,
    .landed_step = 11,
    .hit_step = 4,
    .margin_front = 950,
    .carry_dx = 800,
    .carry_pose = HELD_POSE_LIFTED,
};

// 99: nal hangs, then springs back on step 1 and strikes on its first frame,
// falling on after step 5 with no air move left.
constexpr MoveRow AIR_THROW_MOVE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 40, 274}, {5, 40, 274}, {5, 40, 274}, {5, 40, 274}, {5, 40, 274}, {5, 40, 274},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(1, -36, -88, 0, 7, MOTION_GRAVITY)},
    .voice = {.voice = 30, .step = 1},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr HangThrowRow AIR_THROW = {
    .hold = AIR_HOLD,
    .move = AIR_THROW_MOVE,
    .hit_step = 1,
    .margin_front = 600,
    .carry_dx = 450,
    .carry_dy = 650,
    .fall_variant = 2,  // falls on with the backward pictures
};
// clang-format on

}  // namespace

void nal_RunThrow(Fighter* f, StateRecord* s) {
    MoveFrame k;
    RunLeapThrow(f, s, &THROW, &k);
}

void nal_RunAirThrow(Fighter* f, StateRecord* s) { RunHangThrow(f, s, &AIR_THROW); }
