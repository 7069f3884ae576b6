// pat's ground throw (98) and air throw (99). Both begin with the kit's hold
// (step 0, counted in step_frame), in which an opponent grabbed out of a
// neutral state may escape. The ground throw then lifts the opponent and
// strikes it away (step 1, its steps counted in frame_locals[0]); the air
// throw hops and rides the opponent down to the floor (step 1) and bounces
// off it with the hit (step 2).

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "engine/state_machine.h"
#include "engine/transitions.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr int32_t THROW_SPARK = 18;
constexpr uint16_t MARGIN_FRONT = 600;
constexpr uint16_t MARGIN_BACK = 150;

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// The ground hold keeps the opponent off its feet.
constexpr ThrowHoldRow GroundHold() {
    ThrowHoldRow row = ThrowHold(0, {171, 230}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 1520, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 8, 4, 2}}, .combo_percent = 30,
        .on_hit = KindBit(ACTION_KIND_POWER_CANCEL),
    });
    row.held_aloft = 1;
    return row;
}
constexpr ThrowHoldRow GROUND_HOLD = GroundHold();

// pat lets go of the hover gently on an escape.
constexpr ThrowHoldRow AirHold() {
    ThrowHoldRow row = ThrowHold(1, {223, 244}, AttackRow{
        .flags = THROW_HIT_FLAGS, .damage = 1480, .strength = 6, .spark = 1,
        .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -6, 3}}, .combo_percent = 30,
    });
    row.drop_gravity = 5;
    return row;
}
constexpr ThrowHoldRow AIR_HOLD = AirHold();

// 98: thirteen steps of 5 frames; the opponent, lifted in front, is struck
// away on the first frame of step 7.
constexpr MoveRow THROW = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 172, 230}, {5, 173, 230}, {5, 174, 230}, {5, 175, 230}, {5, 176, 230}, {5, 177, 230}, {5, 178, 230},
        {5, 179, 230}, {5, 180, 230}, {5, 181, 230}, {5, 182, 230}, {5, 183, 230}, {5, 184, 230},
    }),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .voice = {.voice = 68, .step = 1},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
// clang-format on
constexpr int32_t THROW_HIT_STEP = 7;
constexpr uint16_t THROW_MARGIN_FRONT = 700;  // while the opponent is carried
constexpr int16_t THROW_CARRY_DX = 600;
constexpr int16_t THROW_CARRY_DY = -400;  // lifted 40 pixels
constexpr int16_t THROW_SPARK_DX = 600;
constexpr int16_t THROW_SPARK_DY = -1500;

// 99: the slam's and the release's pictures.
constexpr int16_t SLAM_SPRITE_EVEN = 223;
constexpr int16_t SLAM_SPRITE_ODD = 185;
constexpr int16_t RELEASE_SPRITE = 227;
constexpr int16_t AIR_THROW_BOX = 244;
constexpr int16_t AIR_CARRY_DX = 450;
constexpr int32_t AIR_CARRY_POSE = 7;
constexpr int32_t SLAM_STEP = 1;
constexpr int32_t RELEASE_STEP = 2;
constexpr int32_t SLAM_VOICED_LOCAL = 1;  // frame_locals[1]: the slam's voice was asked for
constexpr int32_t SLAM_VOICE = 69;
constexpr JumpArc SLAM_HOP = {20, -43, 6};
constexpr JumpArc RELEASE_BOUNCE = {-40, -103, 5};
constexpr int32_t RELEASE_FALL_VARIANT = 2;  // falls with the backward pictures

// The end of an air move: air jump, D, power-up and the air attacks.
void OpenAirExitWindows(Fighter* f) { DeclareWindows(f, WINDOWS_AIR); }

void CarryOpponent(Fighter* f, int16_t dx, int16_t dy, int32_t pose) {
    PlaceHeldOpponent(f, dx, dy, pose, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

// The hold: true while it runs (or on the frame it lets go).
bool RunHold(Fighter* f, StateRecord* s, const ThrowHoldRow* row) {
    if (s->step != 0) return false;
    if (RunThrowHold(f, s, row) == THROW_ESCAPED) {
        LetGoAfterEscape(f, s, row->air);
        // An escaped air thrower falls with the air attacks of any air move's end.
        if (row->air) OpenAirExitWindows(f);
    }
    return true;
}

// The slam: both ride the hop down until pat touches the floor.
void RunSlam(Fighter* f, StateRecord* s) {
    const int32_t frame = s->step_frame;
    if (s->frame_locals[SLAM_VOICED_LOCAL] == 0) {
        RequestVoice(f, 2, SLAM_VOICE, 100);
        s->frame_locals[SLAM_VOICED_LOCAL] = 1;
    }
    bool landed = false;
    if (frame == 0) HoldInPlace(f);
    else if (frame == 1) StartJumpArc(f, &SLAM_HOP);
    else if (f->motion.mode == MOTION_CLEARED) {
        HoldInPlace(f);
        landed = true;
    }
    SetBoundMargins(f, MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 1, 0, 0);
    SetSprite(f, (frame & 1) == 0 ? SLAM_SPRITE_EVEN : SLAM_SPRITE_ODD, LAYER_ATTACK, AIR_THROW_BOX);
    CloseActionWindows(f->action_windows);
    SetAttackActive(f, 0);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    CarryOpponent(f, AIR_CARRY_DX, 0, AIR_CARRY_POSE);
    s->step_frame = frame + 1;
    if (landed) {
        s->step = RELEASE_STEP;
        s->step_frame = 0;
    }
}

// The release: the hit lands as pat bounces back up off the opponent.
void RunRelease(Fighter* f, StateRecord* s) {
    SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * AIR_CARRY_DX),
                  f->pos_y);
    StartJumpArc(f, &RELEASE_BOUNCE);
    SetPosture(f, 1, 0, 0);
    SetSprite(f, RELEASE_SPRITE, LAYER_ATTACK, AIR_THROW_BOX);
    OpenAirExitWindows(f);
    SetAttackActive(f, 1);
    SetDefenceState(f, 1, 1, 1, 0, 0);
    SetAirMoveFlags(f, 0, 0, 0, 0);
    s->variant = RELEASE_FALL_VARIANT;
    RequestStateB(STATE_FALL, f);
    CarryOpponent(f, AIR_CARRY_DX, 0, AIR_CARRY_POSE);
}

}  // namespace

void pat_RunThrow(Fighter* f, StateRecord* s) {
    if (RunHold(f, s, &GROUND_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    if (k.step < THROW_HIT_STEP) SetBoundMargins(f, THROW_MARGIN_FRONT, MARGIN_BACK);
    SetPosture(f, 0, 0, 0);
    // The hit lands without box contact on the first frame of its step.
    if (At(k, THROW_HIT_STEP, 0)) {
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * THROW_SPARK_DX),
                      (int16_t)(f->pos_y + THROW_SPARK_DY));
        SetAttackActive(f, 1);
    }
    if (At(k, THROW_HIT_STEP, 1)) ClearAttack(f);
    // Carried until the hit; from then on its reaction moves the opponent.
    if (k.step < THROW_HIT_STEP || At(k, THROW_HIT_STEP, 0)) {
        CarryOpponent(f, THROW_CARRY_DX, THROW_CARRY_DY, HELD_POSE_GRABBED);
    }
}

void pat_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunHold(f, s, &AIR_HOLD)) return;
    if (s->step == SLAM_STEP) RunSlam(f, s);
    else RunRelease(f, s);
}
