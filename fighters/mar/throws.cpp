// mar's ground throw (98) and air throw (99). The ground throw holds the
// opponent while its variant is 0, then tosses it with a shot's look-alike
// (variant 1, its own steps); the air throw holds in step 0 and throws in
// step 1, its throw steps counted in frame_locals[0].

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/sparks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"
#include "states/common.h"

namespace {

constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr uint16_t MARGIN_BACK = 150;
constexpr int32_t THROW_PHASE = 1;  // the ground throw's variant once the hold is over

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {90, 219}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1120, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 12, 4, 3}}, .combo_percent = 30, .freeze_kind = 1,
});

// mar lets go of its hover a little more gently than the usual hold.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {112, 220}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 600, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 8, 2, 3}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    });
    row.drop_gravity = 4;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: the opponent carried up and ahead, the hit and the toss on step 2.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 106, 219}, {5, 107, 219}, {5, 108, 219}, {5, 109, 219}, {38, 110, 219}, {8, 111, 219},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr int32_t THROW_HIT_STEP = 2;
constexpr int16_t THROW_CARRY_DX = 1500;
constexpr int16_t THROW_CARRY_DY = -200;
constexpr uint16_t THROW_MARGIN_FRONT = 1650;

// 99: the opponent drifts off under its own motion; the hit on throw step 3.
constexpr MoveRow AIR_THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 113, 220}, {5, 114, 220}, {5, 115, 220}, {5, 116, 220}, {10, 117, 220},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, TO_LAST_STEP, 0, -1, 0, 1, MOTION_GRAVITY)},  // hanging in the air
    .voice = {.voice = 23, .step = 1},
    .sounds = {{.sound = 15, .step = 1}},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
// clang-format on
constexpr int32_t THROW_STEP_LOCAL = 0;    // frame_locals[0]: the air throw's step
constexpr int32_t THROW_FRAMES_LOCAL = 1;  // frame_locals[1]: frames of the air throw's throw phase
constexpr int32_t AIR_THROW_HIT_STEP = 3;
constexpr int32_t AIR_THROW_SPARK = 18;
constexpr int16_t AIR_THROW_MARGIN_FRONT = 630;
constexpr int16_t AIR_THROW_MARGIN_WIDENS = 30;  // a frame, with the opponent's drift
constexpr int16_t AIR_THROW_DRIFT = 30;
constexpr int32_t FALL_STRAIGHT_DOWN = 3;  // the fall's variant after the air throw

// Until the first frame of the hit's step, the held opponent is posed and shielded.
bool StillHeld(const MoveFrame& k, int32_t hit_step) { return k.step < hit_step || At(k, hit_step, 0); }

}  // namespace

void mar_RunThrow(Fighter* f, StateRecord* s) {
    if (s->variant != THROW_PHASE) {
        const uint8_t hold = RunThrowHold(f, s, &GROUND_HOLD);
        if (hold == THROW_ESCAPED) {
            LetGoAfterEscape(f, s, 0);
        } else if (hold == THROW_STARTS) {
            s->variant = THROW_PHASE;
            s->step = 0;
        }
        return;
    }
    const MoveFrame k = RunMove(f, s, &THROW);
    SetBoundMargins(f, THROW_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 0, 0, 0);
    // The hit lands without box contact on the first frame of its step.
    if (At(k, THROW_HIT_STEP, 0)) {
        SetAttackActive(f, 1);
        SpawnObject(f, MAR_OBJ_THROW_SHOT, 3, 7, (int16_t)(f->pos_x + f->facing * 1000), (int16_t)(f->pos_y - 1200),
                    f->facing);
    }
    if (At(k, THROW_HIT_STEP + 1, 0)) ClearAttack(f);
    if (StillHeld(k, THROW_HIT_STEP)) {
        PlaceHeldOpponent(f, THROW_CARRY_DX, THROW_CARRY_DY, HELD_POSE_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
}

void mar_RunAirThrow(Fighter* f, StateRecord* s) {
    if (s->step == 0) {
        if (RunThrowHold(f, s, &AIR_HOLD) == THROW_ESCAPED) LetGoAfterEscape(f, s, 1);
        return;
    }
    int32_t* frames = &s->frame_locals[THROW_FRAMES_LOCAL];
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 1, 0, 0);
    if (At(k, 0, 0)) {
        Fighter* opponent = f->opponent;
        SetMotion(opponent, (int16_t)(AIR_THROW_DRIFT * f->facing), -AIR_THROW_DRIFT, 0, 1, MOTION_GRAVITY);
    }
    if (At(k, AIR_THROW_HIT_STEP, 0)) {
        SetAttackActive(f, 1);
        SpawnHitSpark(f->attack.strength, AIR_THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * 1000),
                      (int16_t)(f->pos_y - 1500));
    }
    if (At(k, AIR_THROW_HIT_STEP + 1, 0)) ClearAttack(f);
    if (StillHeld(k, AIR_THROW_HIT_STEP)) {
        SetBoundMargins(f, (int16_t)(AIR_THROW_MARGIN_FRONT + AIR_THROW_MARGIN_WIDENS * *frames), MARGIN_BACK);
        PoseHeldOpponent(f, HELD_POSE_AIR_GRABBED, 1);
        ShieldHeldOpponent(f, WINDOWS_SHUT);
    }
    if (k.last) {
        SetMotion(f, 0, 0, 0, 4, MOTION_GRAVITY);
        SetAirMoveFlags(f, 0, 0, 0, 0);
        s->variant = FALL_STRAIGHT_DOWN;
    }
    *frames += 1;
}
