// shi's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its steps counted in frame_locals[0] and their frames in step_frame): a
// run of small hits that give no reaction, then one that lets the opponent go.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint16_t MARGIN_FRONT = 950;
constexpr uint16_t MARGIN_BACK = 150;

// The small hits: they land through invulnerability without box contact,
// cannot knock out and make no reaction.
constexpr uint32_t HOLD_HIT_FLAGS =
    ATTACK_NO_KO | ATTACK_AUTO_HIT | ATTACK_NO_REACTION | ATTACK_IGNORE_INVULN;  // 0x3900
constexpr uint32_t LAST_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;      // 0x1100

// Where the held opponent hangs during the throw, and its poses: even steps 0, odd 2.
constexpr int32_t POSE_EVEN = 0;
constexpr int32_t POSE_ODD = 2;

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.
constexpr AttackRow GROUND_HIT = {.flags = HOLD_HIT_FLAGS, .damage = 200, .strength = 4, .spark = 1,
                                  .freeze_kind = 1, .spark_variant = 4};
constexpr AttackRow GROUND_LAST_HIT = {.flags = LAST_HIT_FLAGS, .damage = 300, .strength = 4, .spark = 1,
                                       .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 8, 6, 4, 2}},
                                       .combo_percent = 30, .freeze_kind = 1, .spark_variant = 4};
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {182, 274}, GROUND_HIT);

// 98: seven small hits on steps 0..6 (the hold defined the first), the last on 7.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 183, 274}, {5, 184, 274}, {5, 185, 274}, {5, 183, 274}, {5, 184, 274}, {5, 185, 274},
        {5, 186, 274}, {5, 187, 274}, {30, 126, 274},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {STOP_EVERY_FRAME},
    .more_hits = {{1, 6, &GROUND_HIT}, {7, 7, &GROUND_LAST_HIT}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr int32_t THROW_LAST_HIT_STEP = 7;

// The air hold's hit keeps the combo short; the further small hits keep what SetAttack gives.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {188, 275}, AttackRow{
        .flags = HOLD_HIT_FLAGS, .damage = 200, .strength = 4, .spark = 1,
        .combo_percent = 30, .freeze_kind = 1, .spark_variant = 6});
    row.drop_gravity = 5;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();
constexpr AttackRow AIR_HIT = {.flags = HOLD_HIT_FLAGS, .damage = 200, .strength = 4, .spark = 1,
                               .freeze_kind = 1, .spark_variant = 6};
constexpr AttackRow AIR_LAST_HIT = {.flags = LAST_HIT_FLAGS, .damage = 300, .strength = 4, .spark = 1,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, -8, 4}},
                                    .freeze_kind = 1, .spark_variant = 6};

// 99: four small hits on steps 0..3, the last on 4, then down into the fall.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 189, 275}, {5, 190, 275}, {5, 189, 275}, {5, 190, 275}, {5, 189, 275}, {5, 190, 275},
        {10, 188, 275},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .more_hits = {{1, 3, &AIR_HIT}, {4, 4, &AIR_LAST_HIT}},
    .end_windows = WINDOWS_AIR,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr int32_t AIR_THROW_LAST_HIT_STEP = 4;
constexpr int16_t AIR_THROW_DROP_GRAVITY = 8;
// clang-format on

constexpr int32_t FALL_STRAIGHT_DOWN = 3;  // the fall's variant after the air throw

// Each throw's own numbers around the shared runner.
struct ThrowRow {
    const ThrowHoldRow* hold;
    const MoveRow* steps;
    int32_t last_hit_step;
    int32_t spark;
    int32_t spark_variant;
    int16_t spark_dx;
    int16_t spark_dy;
    int32_t flash;        // on the opponent as the throw begins
    int16_t opponent_dy;  // the held opponent hangs this far below shi (above when negative)
};
constexpr ThrowRow GROUND = {&GROUND_HOLD, &THROW, THROW_LAST_HIT_STEP, 22, 4, 800, -1200, 4, -200};
constexpr ThrowRow AIR = {&AIR_HOLD, &AIR_THROW, AIR_THROW_LAST_HIT_STEP, 24, 6, 800, -200, 6, 800};
constexpr int16_t OPPONENT_DX = 800;

// One frame of the throw after the hold; returns where it stood.
MoveFrame RunThrowSteps(Fighter* f, StateRecord* s, const ThrowRow* t) {
    const MoveFrame k = RunMoveOn(f, t->steps, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, t->hold->air, 0, 0);
    // Every hit lands without box contact on the first frame of its step.
    if (k.frame == 0 && k.step <= t->last_hit_step) {
        SpawnHitSpark(f->attack.strength, t->spark, t->spark_variant, f->facing,
                      (int16_t)(f->pos_x + f->facing * t->spark_dx), (int16_t)(f->pos_y + t->spark_dy));
    }
    if (At(k, t->last_hit_step + 1, 0)) ClearAttack(f);
    SetAttackActive(f, k.step <= t->last_hit_step ? 1 : 0);
    // The opponent is carried until the frame of the last hit, which launches it.
    if (k.step < t->last_hit_step || At(k, t->last_hit_step, 0)) {
        if (k.first) SetFlash(f->opponent, t->flash);
        PlaceHeldOpponent(f, OPPONENT_DX, t->opponent_dy, k.step % 2 == 0 ? POSE_EVEN : POSE_ODD, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    return k;
}

}  // namespace

void shi_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    RunThrowSteps(f, s, &GROUND);
}

void shi_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    const MoveFrame k = RunThrowSteps(f, s, &AIR);
    // Hanging in the air until the last frame lets go.
    if (k.last) {
        SetMotion(f, 0, 0, 0, AIR_THROW_DROP_GRAVITY, MOTION_GRAVITY);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = FALL_STRAIGHT_DOWN;
    } else {
        HoldInPlace(f);
    }
}
