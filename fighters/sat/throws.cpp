// sat's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its steps counted in frame_locals[0] and their frames in step_frame),
// carrying the opponent until the hit that lets it go.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "fighters/sat/sat_states.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint16_t MARGIN_BACK = 150;
constexpr uint16_t AIR_MARGIN_FRONT = 600;
constexpr int32_t AIR_THROW_FALL_VARIANT = 2;  // falls on with the backward pictures
constexpr int32_t HELD_POSE_THROWN = 0;        // common pose of the opponent being thrown
constexpr int16_t SPARK_DX = 1000;
constexpr int16_t SPARK_DY = -1000;

// Small hits that cannot knock out and cause no reaction, then a launching finish.
constexpr uint32_t HELD_HIT_FLAGS =
    ATTACK_IGNORE_INVULN | ATTACK_NO_REACTION | ATTACK_AUTO_HIT | ATTACK_NO_KO;  // 0x3900
constexpr uint32_t FINISH_FLAGS = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;        // 0x1100

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr AttackRow HELD_HIT = {.flags = HELD_HIT_FLAGS, .damage = 280, .strength = 4, .spark = 1};
constexpr AttackRow FINISH = {.flags = FINISH_FLAGS, .damage = 500, .strength = 6, .spark = 1,
                              .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}}, .combo_percent = 30,
                              .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)};
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {168, 283}, HELD_HIT);

constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {171, 284}, AttackRow{
        .flags = FINISH_FLAGS, .damage = 700, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 4, 3}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL)});
    row.drop_gravity = 6;
    row.drop_needs_mark = 1;  // only an opponent whose throw reaction marked it
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: a string of small strikes (sparks on steps 2, 4, 6, 8), then the finish on step 14.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {3, 169, 283}, {3, 170, 283}, {2, 80, 283}, {2, 81, 283}, {2, 82, 283}, {2, 83, 283},
        {2, 84, 283}, {2, 85, 283}, {2, 82, 283}, {2, 83, 283}, {3, 87, 283}, {3, 77, 283},
        {10, 139, 283}, {5, 140, 283}, {3, 141, 283}, {3, 142, 283}, {3, 143, 283}, {3, 144, 283},
        {5, 145, 283}, {5, 146, 283}, {15, 145, 283}, {5, 140, 283}, {5, 139, 283},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the first hit
    .motion = {STOP_EVERY_FRAME},
    .sounds = {{.sound = 16, .step = 1}, {.sound = 18, .step = 14}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr StepMask THROW_HIT_STEPS = StepBit(2) | StepBit(4) | StepBit(6) | StepBit(8) | StepBit(14);
constexpr StepMask THROW_REARM_STEPS = StepBit(4) | StepBit(6) | StepBit(8);
constexpr int32_t THROW_FINISH_STEP = 14;
constexpr uint16_t THROW_MARGIN_FRONT = 950;
constexpr int16_t THROW_CARRY_DX = 800;
constexpr int32_t THROW_SPARK = 17;
constexpr int32_t FINISH_SPARK = 18;

// 99: sat hangs with the opponent and strikes once on step 2, then falls on
// with no air move left.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 172, 284}, {10, 173, 284}, {3, 127, 284}, {3, 128, 284}, {3, 129, 284}, {3, 130, 284}, {15, 131, 284},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, TO_LAST_STEP, 0, -6, 0, 6, MOTION_GRAVITY)},
    .sounds = {{.sound = 18, .step = 2}},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr int32_t AIR_THROW_HIT_STEP = 2;
constexpr int16_t AIR_THROW_CARRY_DX = 450;
// clang-format on

bool OnStep(StepMask mask, int32_t step) { return step >= 0 && step < 64 && (mask & StepBit(step)) != 0; }

void Spark(Fighter* f, int32_t kind) {
    SpawnHitSpark(f->attack.strength, kind, 1, f->facing, (int16_t)(f->pos_x + f->facing * SPARK_DX),
                  (int16_t)(f->pos_y + SPARK_DY));
}

}  // namespace

void sat_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, THROW_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 0, 0, 0);
    // Each hit lands without box contact on the first frame of its step.
    if (k.frame == 0 && OnStep(THROW_HIT_STEPS, k.step)) {
        if (OnStep(THROW_REARM_STEPS, k.step)) DefineAttack(f, &HELD_HIT);
        if (k.step == THROW_FINISH_STEP) DefineAttack(f, &FINISH);
        Spark(f, k.step == THROW_FINISH_STEP ? FINISH_SPARK : THROW_SPARK);
        SetAttackActive(f, 1);
    }
    // The opponent is carried up to the finish, which launches it.
    if (k.step < THROW_FINISH_STEP || At(k, THROW_FINISH_STEP, 0)) {
        PlaceHeldOpponent(f, THROW_CARRY_DX, 0, HELD_POSE_THROWN, 0);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}

void sat_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, AIR_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 1, 0, 0);
    if (At(k, AIR_THROW_HIT_STEP, 0)) {
        Spark(f, FINISH_SPARK);
        SetAttackActive(f, 1);
    }
    if (k.step < AIR_THROW_HIT_STEP || At(k, AIR_THROW_HIT_STEP, 0)) {
        PlaceHeldOpponent(f, AIR_THROW_CARRY_DX, 0, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) {
        // Down into the fall with no air move left.
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = AIR_THROW_FALL_VARIANT;
    }
}
