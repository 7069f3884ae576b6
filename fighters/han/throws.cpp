// han's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its sub-steps and their frames counted in the first two frame locals),
// lifting the opponent up to the single hit that lets it go.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {148, 246}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 300, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 8, 2}}, .combo_percent = 30, .freeze_kind = 1,
});
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {148, 424}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 780, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 6, 4}}, .combo_percent = 30, .freeze_kind = 1,
    });
    row.drop_gravity = 10;
    row.drop_needs_mark = 1;  // nothing marked: the hover goes on through the escape frame
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: six sub-steps of 5 frames, still and out of reach, the opponent lifted
// 200 up to the hit, then standing.
constexpr LiftThrowRow THROW = {
    .move = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 149, 246}, {5, 150, 246}, {5, 151, 246}, {5, 152, 246}, {5, 153, 246}, {5, 154, 246},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
        .motion = {STOP_EVERY_FRAME},
        .end_windows = WINDOWS_STANDARD,
        .next = STATE_STAND,
    },
    .air = 0, .margin_last_step = 1, .margin_front = 600, .margin_back = 150,
    .hit_step = 2, .clear_step = 3, .held_dx = 450, .held_dy = -200, .held_pose = HELD_POSE_GRABBED,
};

// 99: seven sub-steps of 5 frames, hovering until a hop back on sub-step 4,
// then falling on with no air move left.
constexpr LiftThrowRow AIR_THROW = {
    .move = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 149, 424}, {5, 150, 424}, {5, 151, 424}, {5, 155, 424}, {5, 38, 424}, {5, 39, 424}, {5, 40, 424},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,
        .motion = {MoveOn(0, 3, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(4, -40, -60, 0, 3, MOTION_GRAVITY)},
        .end_windows = WINDOWS_AIR_PLAIN,
        .next = STATE_FALL,
        .next_keeps_variant = 1,
    },
    .air = 1, .margin_last_step = 1, .margin_front = 600, .margin_back = 150,
    .hit_step = 2, .clear_step = 3, .held_dx = 450, .held_dy = 0, .held_pose = HELD_POSE_AIR_GRABBED,
};
// clang-format on
constexpr int32_t AIR_THROW_FALL_VARIANT = 0;
// The air thrower's windows after an escape: the plain air windows and the command normals.
constexpr uint32_t ESCAPED_AIR_WINDOWS = KindRange(ACTION_KIND_COMMAND_NORMAL_1, ACTION_KIND_AIR_COMMAND_NORMAL);

}  // namespace

void han_RunThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) RequestVoice(f, 2, 23, 100);
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    RunLiftThrowPhase(f, s, &THROW);
}

void han_RunAirThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0) {
        const uint8_t hold = RunThrowHold(f, s, &AIR_HOLD);
        if (hold == THROW_ESCAPED) {
            LetGoAfterEscape(f, s, 1);
            DeclareWindows(f, ESCAPED_AIR_WINDOWS);
        }
        return;
    }
    const MoveFrame k = RunLiftThrowPhase(f, s, &AIR_THROW);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = AIR_THROW_FALL_VARIANT;
    }
}
