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

constexpr int32_t THROW_STEP_LOCAL = 0;   // frame_locals[0]: the throw's sub-step once the hold is over
constexpr int32_t THROW_FRAME_LOCAL = 1;  // frame_locals[1]: its frame
constexpr uint16_t MARGIN_FRONT = 600;
constexpr uint16_t MARGIN_BACK = 150;
constexpr int32_t MARGIN_LAST_STEP = 1;  // the margins hold on sub-steps 0 and 1
constexpr int32_t HIT_STEP = 2;          // the hit lands on its first frame; the opponent is held until then
constexpr int32_t CLEAR_STEP = 3;
constexpr int16_t HELD_DX = 450;
constexpr int16_t LIFT_DY = -200;  // the ground throw lifts the opponent this high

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

// 98: six sub-steps of 5 frames, still and out of reach, then standing.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 149, 246}, {5, 150, 246}, {5, 151, 246}, {5, 152, 246}, {5, 153, 246}, {5, 154, 246},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};

// 99: seven sub-steps of 5 frames, hovering until a hop back on sub-step 4,
// then falling on with no air move left.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 149, 424}, {5, 150, 424}, {5, 151, 424}, {5, 155, 424}, {5, 38, 424}, {5, 39, 424}, {5, 40, 424},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, 3, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(4, -40, -60, 0, 3, MOTION_GRAVITY)},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
// clang-format on
constexpr int32_t AIR_THROW_FALL_VARIANT = 0;
// The air thrower's windows after an escape: the plain air windows and the command normals.
constexpr uint32_t ESCAPED_AIR_WINDOWS = KindRange(ACTION_KIND_COMMAND_NORMAL_1, ACTION_KIND_AIR_COMMAND_NORMAL);

// The throw's frame after the hold: margins, still posture of its own, the
// one frame of the hit, and the opponent held up to it.
MoveFrame RunThrowPhase(Fighter* f, StateRecord* s, const MoveRow* row, uint8_t air, int16_t held_dy, int32_t pose) {
    const MoveFrame k = RunMoveOn(f, row, &s->frame_locals[THROW_STEP_LOCAL], &s->frame_locals[THROW_FRAME_LOCAL]);
    if (k.step <= MARGIN_LAST_STEP) SetBoundMargins(f, MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, air, 0, 0);
    if (At(k, HIT_STEP, 0)) SetAttackActive(f, 1);
    if (At(k, CLEAR_STEP, 0)) ClearAttack(f);
    if (k.step < HIT_STEP || At(k, HIT_STEP, 0)) {
        PlaceHeldOpponent(f, HELD_DX, held_dy, pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    return k;
}

}  // namespace

void han_RunThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0 && s->step_frame == 0) RequestVoice(f, 2, 23, 100);
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    RunThrowPhase(f, s, &THROW, 0, LIFT_DY, HELD_POSE_GRABBED);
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
    const MoveFrame k = RunThrowPhase(f, s, &AIR_THROW, 1, 0, HELD_POSE_AIR_GRABBED);
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = AIR_THROW_FALL_VARIANT;
    }
}
