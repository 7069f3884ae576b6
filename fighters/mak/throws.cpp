// mak's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its steps counted in frame_locals[0] and their frames in step_frame).
// The ground throw leaps with the opponent hung before it and lands the hit as
// it comes down; the air throw rises, drops on the opponent until it touches
// down, strikes, and hops back.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_states.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr uint16_t MARGIN_FRONT = 600;
constexpr uint16_t MARGIN_BACK = 150;
constexpr int32_t THROW_SPARK = 18;
constexpr int16_t HELD_DX = 450;
constexpr int32_t HELD_POSE_THROWN = 13;  // the air throw's opponent, struck down

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {189, 239}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 520, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -8, 2}}, .combo_percent = 30,
    .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
});

// The hover lets go with gravity 6 on the frame an escape takes effect, and
// only for an opponent that marked something while held.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {191, 240}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 900, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 6, 0, -4, 4}}, .combo_percent = 30,
    });
    row.drop_gravity = 6;
    row.drop_needs_mark = 1;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: a leap with the opponent, the hit as it comes down on step 5.
constexpr MoveRow THROW = {
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 20, 10, 10},
                         {190, 41, 42, 43, 44, 15, 36},
                         {239, 239, 239, 239, 239, 239, 239}),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {StopOn(0, 0), StartAt(1, 10, -135, 0, 6, MOTION_GRAVITY), StopOn(6, 6)},
    .sounds = {{.sound = 3, .step = 1}, {.sound = 4, .step = 6}},
    .effects = {{.kind = 2, .dx = -140, .step = 1}, {.kind = 3, .step = 6}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr int32_t THROW_LEAP_FIRST = 1;
constexpr int32_t THROW_LEAP_LAST = 5;
constexpr int32_t THROW_HIT_STEP = 5;
constexpr int32_t THROW_LANDED_STEP = 6;

// 99: a rise, the drop on the opponent (steps 2 and 3 in turn until mak
// touches down), the hit through step 4, then a hop back from step 6.
constexpr MoveRow AIR_THROW = {
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 10, 5, 5, 5, 5, 5},
                         {192, 193, 194, 195, 194, 193, 56, 57, 56, 36},
                         {240, 240, 240, 240, 240, 240, 240, 240, 240, 240}),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {StartAt(0, 0, -46, 0, 6, MOTION_GRAVITY), StopOn(4, 5), StartAt(6, -51, -46, 0, 6, MOTION_GRAVITY),
               StopOn(9, 9)},
    .sounds = {{.sound = 3, .step = 6}, {.sound = 4, .step = 9}},
    .effects = {{.kind = 2, .dx = -140, .step = 6}, {.kind = 3, .step = 9}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
// clang-format on
constexpr int32_t DROP_FIRST = 2;
constexpr int32_t DROP_LAST = 3;
constexpr int32_t AIR_HIT_STEP = 4;
constexpr int32_t AIR_CLEAR_STEP = 5;
constexpr int16_t AIR_HIT_SPARK_DX = 400;
constexpr uint16_t AIR_RISE_MARGIN_FRONT = 400;
constexpr int16_t AIR_RISE_HELD_DX = 250;

bool OnSteps(int32_t step, int32_t first, int32_t last) { return step >= first && step <= last; }

}  // namespace

void mak_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    if (k.step == 0) SetBoundMargins(f, MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, OnSteps(k.step, THROW_LEAP_FIRST, THROW_LEAP_LAST) ? 1 : 0, 0, 0);
    // The hit lands without box contact on the first frame of its step.
    if (At(k, THROW_HIT_STEP, 0)) {
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, f->pos_x, f->pos_y);
        SetAttackActive(f, 1);
    }
    if (At(k, THROW_LANDED_STEP, 0)) ClearAttack(f);
    // The opponent, hung before mak until the hit.
    if (k.step < THROW_HIT_STEP || At(k, THROW_HIT_STEP, 0)) {
        if (k.step == 0) PlaceHeldOpponent(f, HELD_DX, 0, HELD_POSE_GRABBED, 1);
        else {
            HoldInPlace(f->opponent);
            PoseHeldOpponent(f, HELD_POSE_GRABBED, 1);
        }
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}

void mak_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    int32_t* step = &s->frame_locals[THROW_STEP_LOCAL];
    // Touching down during the drop: the hit at once.
    if (OnSteps(*step, DROP_FIRST, DROP_LAST) && f->motion.mode == MOTION_CLEARED) {
        *step = AIR_HIT_STEP;
        s->step_frame = 0;
    }
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, step, &s->step_frame);
    const bool grounded = OnSteps(k.step, AIR_HIT_STEP, AIR_CLEAR_STEP) || k.step == 9;
    SetPosture(f, grounded ? 0 : 1, 0, 0);
    if (k.step == 0) SetBoundMargins(f, AIR_RISE_MARGIN_FRONT, MARGIN_BACK);
    else if (k.step < AIR_HIT_STEP || At(k, AIR_HIT_STEP, 0)) SetBoundMargins(f, MARGIN_FRONT, MARGIN_BACK);
    if (k.step == AIR_HIT_STEP) SetAttackActive(f, 1);
    if (At(k, AIR_HIT_STEP, 0)) {
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * AIR_HIT_SPARK_DX),
                      f->pos_y);
    }
    if (At(k, AIR_CLEAR_STEP, 0)) ClearAttack(f);
    // The opponent, carried below mak until the hit.
    if (k.step == 0) {
        PlaceHeldOpponent(f, AIR_RISE_HELD_DX, 0, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    } else if (k.step < AIR_HIT_STEP || At(k, AIR_HIT_STEP, 0)) {
        PlaceHeldOpponent(f, HELD_DX, 0, HELD_POSE_THROWN, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    // The drop repeats its two steps until mak touches down.
    if (k.step == DROP_LAST && *step == AIR_HIT_STEP) *step = DROP_FIRST;
}
