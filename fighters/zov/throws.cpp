// zov's ground throw (98) and air throw (99): a hold (step 0, counted in
// step_frame) in which the opponent may escape, then the throw itself (step
// 1, its steps counted in frame_locals[0] and their frames in step_frame),
// carrying the opponent until the hit that lets it go.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint16_t MARGIN_BACK = 150;
constexpr uint16_t AIR_MARGIN_FRONT = 600;
constexpr int32_t FALL_STRAIGHT_DOWN = 3;  // the fall's variant after the air throw
constexpr int32_t THROW_SPARK = 18;

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// The first of the air throw's two hits: it cannot knock out and makes no
// reaction. zov lets go of its hover a little harder than the usual hold.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {240, 462}, AttackRow{
        .flags = AUTO_THROW_HIT_FLAGS | ATTACK_NO_REACTION | ATTACK_NO_KO, .damage = 320, .strength = 4, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 4}},
    });
    row.drop_gravity = 8;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: zov strikes the held opponent away on step 11.
constexpr CarryThrowRow THROW = {
    .hold = ThrowHold(0, {226, 0}, AttackRow{
        .flags = AUTO_THROW_HIT_FLAGS, .damage = 960, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 4, 3}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    }),
    .move = {
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {
            {5, 227, 0}, {3, 228, 0}, {3, 229, 0}, {3, 230, 0}, {3, 231, 0}, {3, 232, 0}, {3, 233, 0},
            {3, 234, 0}, {3, 235, 0}, {3, 236, 0}, {3, 237, 0}, {3, 238, 0}, {31, 239, 0}, {3, 21, 0},
        }),
        .invuln = FULL_INVULN,
        .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
        .motion = {STOP_EVERY_FRAME},
        .voice = {.voice = 44, .choices = 2, .step = 10},
        .end_windows = WINDOWS_STANDARD,
        .next = STATE_STAND,
    },
    .hit_step = 11,
    .margin_front = 700,
    .carry_dx = 600,
    .spark = THROW_SPARK,
    .spark_dx = 600,
    .spark_dy = -150,
};

// 99: up with the opponent, a first hit on step 1, the second on step 7,
// then down into the fall.
constexpr AttackRow AIR_THROW_FINISH = {
    .flags = AUTO_THROW_HIT_FLAGS, .damage = 1020, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, -8, 4}}, .combo_percent = 30,
    .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
};
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {3, 241, 462}, {5, 242, 462}, {5, 243, 462}, {5, 244, 462}, {3, 245, 462}, {3, 246, 462},
        {3, 247, 462}, {3, 248, 462}, {5, 249, 462},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {StartAt(0, 40, -80, 0, 4, MOTION_GRAVITY)},
    .voice = {.voice = 50},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr int32_t AIR_THROW_FIRST_HIT_STEP = 1;
constexpr int32_t AIR_THROW_SECOND_VOICE_STEP = 4;
constexpr int32_t AIR_THROW_SECOND_VOICE = 51;
constexpr int32_t AIR_THROW_FINISH_STEP = 7;
constexpr int16_t AIR_THROW_CARRY_DX = 450;
constexpr JumpArc AIR_THROW_DROP = {20, 80, 8};  // from the last frame on
// clang-format on

constexpr int32_t AIR_THROW_FIRST_SPARK = 17;

// The held opponent, carried in front until the frame of the hit that lets it go.
void Carry(Fighter* f, const MoveFrame& k, int32_t hit_step, int16_t dx, int32_t pose) {
    if (k.step < hit_step || At(k, hit_step, 0)) {
        PlaceHeldOpponent(f, dx, 0, pose, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}

void Spark(Fighter* f, uint8_t strength, int32_t kind, int16_t dx, int16_t dy) {
    SpawnHitSpark(strength, kind, 1, f->facing, (int16_t)(f->pos_x + f->facing * dx), (int16_t)(f->pos_y + dy));
}

}  // namespace

void zov_RunThrow(Fighter* f, StateRecord* s) { RunCarryThrow(f, s, &THROW); }

void zov_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetBoundMargins(f, AIR_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 1, 0, 0);
    if (At(k, AIR_THROW_FIRST_HIT_STEP, 0)) {
        SetAttackActive(f, 1);
        Spark(f, f->attack.strength, AIR_THROW_FIRST_SPARK, 400, -600);
    }
    if (At(k, AIR_THROW_SECOND_VOICE_STEP, 0)) RequestVoice(f, 2, AIR_THROW_SECOND_VOICE, 100);
    if (At(k, AIR_THROW_FINISH_STEP, 0)) {
        DefineAttack(f, &AIR_THROW_FINISH);
        SetAttackActive(f, 1);
        Spark(f, AIR_THROW_FINISH.strength, THROW_SPARK, 800, -600);
    }
    if (At(k, AIR_THROW_FINISH_STEP + 1, 0)) ClearAttack(f);
    Carry(f, k, AIR_THROW_FINISH_STEP, AIR_THROW_CARRY_DX, HELD_POSE_AIR_GRABBED);
    if (k.last) {
        // Down into the fall, straight, with no air move left.
        SetMotion(f, (int16_t)(AIR_THROW_DROP.vx * f->facing), AIR_THROW_DROP.vy, 0, AIR_THROW_DROP.gravity,
                  MOTION_GRAVITY);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = FALL_STRAIGHT_DOWN;
    }
}
