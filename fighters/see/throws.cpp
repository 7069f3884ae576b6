// see's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the blow (step 1, its
// steps counted in frame_locals[0] and their frames in step_frame), carrying
// the opponent until the blow lands.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the blow's step once the hold is over
constexpr uint16_t MARGIN_BACK = 150;

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr int32_t HELD_POSE_THROWN = 0;  // the ground throw's victim as the blow comes
constexpr int32_t SPARK_VARIANT = 4;

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// The blow is the hit defined on the first hold frame; only the power cancel
// opens when it lands.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {141, 184}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1431, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 4}}, .combo_percent = 30, .spark_variant = SPARK_VARIANT,
    .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
});

// The hover lets go on the frame an escape would take effect.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {153, 185}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 1250, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 2, 4}}, .combo_percent = 30, .spark_variant = SPARK_VARIANT,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    });
    row.drop_gravity = 6;
    row.drop_needs_mark = 1;  // only an opponent that marked something while held
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: stand B's swing at the held opponent; the blow lands on step 2.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 75, 184}, {7, 76, 184}, {3, 77, 184}, {3, 78, 184}, {3, 79, 184}, {20, 80, 184}, {5, 81, 184},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .voice = {.voice = 27, .step = 2},
    .sounds = {{.sound = 15, .step = 2}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr int32_t THROW_HIT_STEP = 2;
constexpr int16_t THROW_CARRY_DX = 800;
constexpr uint16_t THROW_MARGIN_FRONT = 950;
constexpr int32_t THROW_SPARK = 13;
constexpr int16_t THROW_SPARK_DX = 1000;
constexpr int16_t THROW_SPARK_DY = -320;

// 99: rising a little with the opponent, the blow on step 4, then down into
// the fall, straight, with no air move left.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {4, 106, 185}, {8, 107, 185}, {3, 108, 185}, {3, 154, 185}, {3, 155, 185}, {3, 156, 185},
        {5, 112, 185}, {5, 113, 185},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, 3, 0, -1, 0, 1, MOTION_GRAVITY), MoveOn(4, TO_LAST_STEP, 0, -6, 0, 6, MOTION_GRAVITY)},
    .voice = {.voice = 27, .step = 2},
    .sounds = {{.sound = 15, .step = 2}},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr int32_t AIR_THROW_HIT_STEP = 4;
constexpr int16_t AIR_THROW_CARRY_DX = 1100;
constexpr uint16_t AIR_THROW_MARGIN_FRONT = 1250;
constexpr int32_t AIR_THROW_SPARK = 12;
constexpr int16_t AIR_THROW_SPARK_DX = 1200;
constexpr int16_t AIR_THROW_SPARK_DY = -1280;
constexpr int16_t AIR_THROW_DROP_GRAVITY = 6;
constexpr int32_t FALL_STRAIGHT_DOWN = 3;  // the fall's variant after the air throw
// clang-format on

// The held opponent, carried in front until the frame the blow lands.
void Carry(Fighter* f, const MoveFrame& k, int32_t hit_step, int16_t dx, int32_t pose) {
    if (k.step < hit_step || At(k, hit_step, 0)) {
        PlaceHeldOpponent(f, dx, 0, pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}

// The blow lands without box contact on the first frame of its step, and
// the attack is cleared on the first frame of the next.
void Blow(Fighter* f, const MoveFrame& k, int32_t hit_step, int32_t spark, int16_t dx, int16_t dy) {
    if (At(k, hit_step, 0)) {
        SetAttackActive(f, 1);
        SpawnHitSpark(f->attack.strength, spark, SPARK_VARIANT, f->facing, (int16_t)(f->pos_x + f->facing * dx),
                      (int16_t)(f->pos_y + dy));
    }
    if (At(k, hit_step + 1, 0)) ClearAttack(f);
}

}  // namespace

void see_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, THROW_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 0, 0, 0);
    Blow(f, k, THROW_HIT_STEP, THROW_SPARK, THROW_SPARK_DX, THROW_SPARK_DY);
    Carry(f, k, THROW_HIT_STEP, THROW_CARRY_DX, HELD_POSE_THROWN);
}

void see_RunAirThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0) {
        if (RunThrowHold(f, s, &AIR_HOLD) == THROW_ESCAPED) LetGoAfterEscape(f, s, 1);
        return;
    }
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, AIR_THROW_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 1, 0, 0);
    Blow(f, k, AIR_THROW_HIT_STEP, AIR_THROW_SPARK, AIR_THROW_SPARK_DX, AIR_THROW_SPARK_DY);
    Carry(f, k, AIR_THROW_HIT_STEP, AIR_THROW_CARRY_DX, HELD_POSE_AIR_GRABBED);
    if (k.last) {
        SetMotion(f, 0, 0, 0, AIR_THROW_DROP_GRAVITY, MOTION_GRAVITY);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = FALL_STRAIGHT_DOWN;
    }
}
