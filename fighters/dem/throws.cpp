// dem's ground throw (98) and air throw (99): the usual hold (step 0, counted
// in step_frame) in which the opponent may escape, then the throw itself, its
// steps counted in frame_locals[0] and their frames in step_frame. dem carries
// the opponent round over its head and lets go with the hit.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/sparks.h"
#include "fighters/dem/dem.h"
#include "fighters/dem/dem_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr int32_t THROW_STEP_LOCAL = 0;  // frame_locals[0]: the throw's step once the hold is over
constexpr uint16_t MARGIN_BACK = 150;
constexpr uint32_t THROW_HIT_FLAGS = ATTACK_AUTO_HIT | ATTACK_IGNORE_INVULN;  // 0x1100
constexpr int32_t POSE_TOSSED = 6;
constexpr int32_t POSE_FLUNG = 7;

// Where the opponent is carried on each step of the throw, and the stage
// margin ahead of dem meanwhile.
struct Carry {
    int16_t dx;
    int16_t dy;
    int32_t pose;
    uint16_t margin_front;
};

// clang-format off
// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
constexpr ThrowHoldRow GROUND_HOLD = ThrowHold(0, {204, 237}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1200, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 18, 6, 4, 4, 4}}, .combo_percent = 30,
});
constexpr ThrowHoldRow AIR_HOLD = ThrowHold(1, {212, 238}, AttackRow{
    .flags = THROW_HIT_FLAGS, .damage = 1200, .strength = 6, .spark = 1,
    .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -8, 3}}, .combo_percent = 30, .freeze_kind = 1,
});

// 98: the hit on frame 8 of step 4, with its spark ahead of dem.
constexpr MoveRow THROW = {
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {9, 4, 4, 4, 28, 5, 5}, {205, 206, 207, 208, 209, 210, 211},
                         {237, 237, 237, 237, 237, 237, 237}),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the hold defined the hit
    .motion = {STOP_EVERY_FRAME},
    .voice = {.voice = 50},
    .sounds = {{.sound = 18, .step = 1}},
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_STAND,
};
constexpr Carry THROW_CARRY[] = {
    {150, -150, HELD_POSE_GRABBED, 250}, {150, -900, POSE_TOSSED, 250}, {600, -500, POSE_TOSSED, 700},
    {1350, -400, POSE_FLUNG, 1450}, {1500, 0, POSE_FLUNG, 1600},
};
constexpr int32_t THROW_HIT_STEP = 4;
constexpr int32_t THROW_HIT_FRAME = 8;
constexpr int32_t THROW_SPARK = 18;
constexpr int16_t THROW_SPARK_DX = 1000;

// 99: dem hangs, rises with the opponent and flings it down on step 5, all
// on the hold's box frame.
constexpr MoveRow AIR_THROW = {
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 5, 5, 5}, {213, 214, 215, 216, 217, 218, 219},
                         {238, 238, 238, 238, 238, 238, 238}),
    .invuln = FULL_INVULN,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY), StartAt(1, 30, -78, 0, 6, MOTION_GRAVITY)},
    .voice = {.voice = 50},
    .sounds = {{.sound = 18, .step = 1}},
    .end_windows = WINDOWS_AIR_PLAIN,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr Carry AIR_CARRY[] = {
    {300, -150, HELD_POSE_GRABBED, 400}, {300, -900, POSE_TOSSED, 400}, {600, -900, POSE_FLUNG, 700},
    {600, -900, POSE_FLUNG, 700}, {1350, -400, POSE_FLUNG, 1450}, {1500, 0, POSE_FLUNG, 1600},
};
constexpr int32_t AIR_THROW_HIT_STEP = 5;
// clang-format on

// The opponent on the carry's step up to the hit frame, out of everyone's reach.
void CarryOpponent(Fighter* f, const Carry* carry) {
    SetBoundMargins(f, carry->margin_front, MARGIN_BACK);
    PlaceHeldOpponent(f, carry->dx, carry->dy, carry->pose, 1);
    ShieldHeldOpponent(f, WINDOWS_SHUT);
}

}  // namespace

void dem_RunThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &GROUND_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 0, 0, 0);
    if (k.step < THROW_HIT_STEP || (k.step == THROW_HIT_STEP && k.frame <= THROW_HIT_FRAME)) {
        CarryOpponent(f, &THROW_CARRY[k.step]);
    }
    if (At(k, THROW_HIT_STEP, THROW_HIT_FRAME)) {
        SetAttackActive(f, 1);
        SpawnHitSpark(f->attack.strength, THROW_SPARK, 1, f->facing, (int16_t)(f->pos_x + f->facing * THROW_SPARK_DX),
                      f->pos_y);
    }
    if (At(k, THROW_HIT_STEP, THROW_HIT_FRAME + 1)) ClearAttack(f);
    if (k.step == 1 && k.step_end) RequestTurn(f);
}

void dem_RunAirThrow(Fighter* f, StateRecord* s) {
    if (RunUsualThrowHold(f, s, &AIR_HOLD)) return;
    const MoveFrame k = RunMoveOn(f, &AIR_THROW, &s->frame_locals[THROW_STEP_LOCAL], &s->step_frame);
    SetPosture(f, 1, 0, 0);
    if (k.step < AIR_THROW_HIT_STEP || At(k, AIR_THROW_HIT_STEP, 0)) CarryOpponent(f, &AIR_CARRY[k.step]);
    if (At(k, AIR_THROW_HIT_STEP, 0)) SetAttackActive(f, 1);
    if (At(k, AIR_THROW_HIT_STEP, 1)) ClearAttack(f);
    if (k.step == 1 && k.step_end) RequestTurn(f);
    if (k.last) SetAirMoveFlags(f, 0, 0, 0, 0);
}
