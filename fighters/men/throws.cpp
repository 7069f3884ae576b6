// men's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step 1,
// its steps counted in frame_locals[0] and their frames in step_frame). The
// ground throw lifts the opponent overhead and strikes it once; the air throw
// spins with it until both are on the floor, then slams it.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over

// Common poses of the held opponent.
constexpr int32_t POSE_OVERHEAD = 6;
constexpr int32_t POSE_BEHIND = 7;
constexpr int32_t POSE_UNDER = 13;

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100

// Where a throw holds the opponent on one of its steps, and its stage margins.
constexpr uint8_t WHOLE_STEP = 255;
struct HeldOpponent {
    uint16_t margin_front;
    uint16_t margin_back;
    int16_t dx;  // times facing
    int16_t dy;
    int32_t pose;
    uint8_t held_frames;  // held on the step's first frames; WHOLE_STEP: all of them
};

// Both throws end in the same strike, defined as the hold begins; it opens
// no window when it lands.
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow THROW_HIT = {.flags = THROW_HIT_FLAGS,
                                 .damage = 1040,
                                 .strength = 6,
                                 .spark = 1,
                                 .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, -5, 5, 3}},
                                 .combo_percent = 30,
                                 .freeze_kind = 1};
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {166, 0}, THROW_HIT);
constexpr ThrowHoldRow AIR_HOLD = ThrowHold(1, {174, 242}, THROW_HIT);

// clang-format off
// 98 after the hold: a step back with the opponent lifted (0, 1), the strike
// on the first frame of 2, then a hop back (5..7) and a last pose.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 167, 0}, {5, 168, 0}, {15, 169, 0},
        {5, 170, 0}, {5, 171, 0}, {5, 172, 0}, {12, 33, 0}, {12, 32, 0}, {5, 173, 0},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the strike
    .motion = {StartAt(0, -100, 0, 1, 0, MOTION_STEP), MoveOnFrames(0, 1, 255, 0, 0, 0, 0, MOTION_STOP),
               StartAt(1, -100, 0, 1, 0, MOTION_STEP), MoveOnFrames(1, 1, 255, 0, 0, 0, 0, MOTION_STOP),
               StopOn(2, 4), StartAt(5, -30, -90, 0, 6, MOTION_GRAVITY), StopOn(8, 8)},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
// Where the held opponent is on each lifting step, and the stage margins
// then: {margin front, margin back, dx, dy, pose, frames held}.
constexpr HeldOpponent THROW_LIFT[3] = {
    {350, 150, 200, -320, POSE_OVERHEAD, WHOLE_STEP},
    {150, 150, 0, -320, POSE_OVERHEAD, WHOLE_STEP},
    {150, 150, 0, -320, POSE_OVERHEAD, 1},  // the strike's step: held on its first frame only
};
constexpr int32_t THROW_HIT_STEP = 2;
constexpr int32_t THROW_HOP_FIRST = 5;
constexpr int32_t THROW_HOP_LAST = 7;

// 99 after the hold: the spin (0..3, again and again while men is in the
// air), the landing (4, 5), the slam on the first frame of 6, a hop back
// (9..11) and a last pose; box frame 242 throughout.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 175, 242}, {5, 176, 242}, {5, 177, 242}, {5, 178, 242}, {5, 175, 242}, {5, 168, 242},
        {15, 169, 242}, {5, 170, 242}, {5, 171, 242}, {5, 172, 242}, {12, 33, 242}, {12, 32, 242},
        {5, 173, 242},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(4, 4, -50, 0, 0, 7, MOTION_GRAVITY), StopOn(5, 8), StartAt(9, -30, -90, 0, 6, MOTION_GRAVITY),
               StopOn(12, 12)},
    .sounds = {{.sound = 18, .step = 6}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
// The held opponent by step of the spin, the landing and the slam, as above.
constexpr HeldOpponent AIR_THROW_HOLD[7] = {
    {150, 150, 0, -300, POSE_OVERHEAD, WHOLE_STEP},
    {150, 600, -450, 0, POSE_BEHIND, WHOLE_STEP},
    {150, 150, 0, 300, POSE_UNDER, WHOLE_STEP},
    {600, 150, 450, 0, HELD_POSE_GRABBED, WHOLE_STEP},
    {150, 150, 0, -300, POSE_OVERHEAD, WHOLE_STEP},
    {150, 150, 0, -300, POSE_OVERHEAD, WHOLE_STEP},
    {150, 150, 0, -300, POSE_OVERHEAD, 1},
};
// clang-format on
constexpr int32_t SPIN_LAST = 3;
constexpr int32_t AIR_THROW_LANDING = 4;
constexpr int32_t AIR_THROW_SLAM = 6;
constexpr int32_t AIR_THROW_HOP_FIRST = 9;
constexpr int32_t AIR_THROW_HOP_LAST = 11;
constexpr int32_t SPIN_FRAMES_LOCAL = 1;  // frame_locals[1]: frames since the spin began
// The spin drifts back and falls; on the floor it keeps drifting.
constexpr JumpArc SPIN_DROP = {-50, -7, 7};
constexpr JumpArc SPIN_DRIFT = {-50, 0, 7};

// The opponent held on this frame of the step, as the row says.
void HoldForStep(Fighter* f, const HeldOpponent* held, int32_t frame) {
    if (held->held_frames != WHOLE_STEP && frame >= held->held_frames) return;
    PlaceHeldOpponent(f, held->dx, held->dy, held->pose, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

}  // namespace

void men_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    const bool hopping = k.step >= THROW_HOP_FIRST && k.step <= THROW_HOP_LAST;
    SetPosture(f, hopping ? 1 : 0, 0, 0);
    if (k.step < THROW_HIT_STEP + 1) {
        const HeldOpponent* held = &THROW_LIFT[k.step];
        SetBoundMargins(f, held->margin_front, held->margin_back);
        HoldForStep(f, held, k.frame);
    } else {
        ClearAttack(f);
    }
    // The strike lands without box contact on the first frame of its step.
    if (At(k, THROW_HIT_STEP, 0)) SetAttackActive(f, 1);
}

void men_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    int32_t* step = &s->frame_locals[THROW_STEP_LOCAL];
    int32_t* spun = &s->frame_locals[SPIN_FRAMES_LOCAL];
    // Back on the floor as a turn of the spin begins: the spin is over (at
    // once for a throw begun that low).
    if (*step == 0 && s->step_frame == 0 && f->motion.mode == MOTION_CLEARED) *step = AIR_THROW_LANDING;
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, step, &s->step_frame);
    if (k.step <= SPIN_LAST) {
        if (*spun == 0) StartJumpArc(f, &SPIN_DROP);
        else if (f->motion.mode == MOTION_CLEARED) StartJumpArc(f, &SPIN_DRIFT);
        if (*step == SPIN_LAST + 1) *step = 0;  // another turn
    }
    *spun += 1;
    const bool airborne =
        k.step <= AIR_THROW_LANDING || (k.step >= AIR_THROW_HOP_FIRST && k.step <= AIR_THROW_HOP_LAST);
    SetPosture(f, airborne ? 1 : 0, 0, 0);
    if (k.step <= AIR_THROW_SLAM) {
        const HeldOpponent* held = &AIR_THROW_HOLD[k.step];
        if (k.step < AIR_THROW_SLAM || k.frame == 0) SetBoundMargins(f, held->margin_front, held->margin_back);
        HoldForStep(f, held, k.frame);
    }
    SetAttackActive(f, At(k, AIR_THROW_SLAM, 0) ? 1 : 0);
}
