// nal's basic moves: round intro, standing, walking a step at a time,
// crouching and turning, jumps and super jumps, falling and landing, dashes,
// the air dashes with the fall after them, and the victory pose, all on the
// basic moves' plan of the fighter kit. The walk, the dash and the air dash
// leave dust (object 251) behind.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/dancer.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture CROUCHED = {23, 36};  // before a jump
constexpr Picture LANDING = {23, 64};   // touching down

// nal has no defence system to take a guard input: UnguardedNeutralMove.

// clang-format off
// 2 stand: 23 steps of 7 frames on sprites 0..22, looping; box frames 1..15, then 11..18.
constexpr MoveRow STAND = UnguardedNeutralMove(StepColumns(LAYER_KEEP, 0,
    {7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7},
    {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22},
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 11, 12, 13, 14, 15, 16, 17, 18}), POSTURE_STANDING, STATE_NONE);

// 3 turn: 4 frames
constexpr MoveRow TURN = DancerTurn(0);

// 5 walk back: six steps of 8, cycling, on the standing picture.
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(StepsFromBox(LAYER_KEEP, 0, {8, 8, 8, 8, 8, 8}, {0, 0, 0, 0, 0, 0}, 26),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 23, 32}, {2, 24, 33}, {2, 25, 33}}),
    POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = DancerCrouch(26);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 24, 33}, {2, 23, 32}, {2, 23, 32}}),
    POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = DancerCrouchTurn(26);

// 1 round intro, by the opponent, on the standing picture.
constexpr MoveRow INTRO_LONG = DancerIntroLong({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
constexpr MoveRow INTRO_SHORT = DancerIntroShort({0, 0, 0});

// 136 victory pose by the life left, on the standing picture; box frame 573.
constexpr MoveRow WIN_FRESH = DancerWinFresh({0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 573);
constexpr MoveRow WIN_WORN = DancerWinWorn({0, 0, 0}, 573);
// clang-format on

// ---- the walk's dust ----

constexpr int16_t DUST_DY = -640;  // at the feet, a little up
constexpr uint8_t DUST_EVERY = 3;  // the dash and the air dash, on every third frame

// A full object table simply loses the dust.
void RaiseDust(Fighter* f) {
    SpawnObject(f, NAL_OBJ_DUST, NAL_OBJECT_ARG, NAL_OBJECT_PARAM, f->pos_x, (int16_t)(f->pos_y + DUST_DY), f->facing);
}

// 4 walk forward: one step of four pictures (28 frames) and 132 a frame,
// then standing; held forward, the next step starts on the frame after.
// Walking or jumping may stop it on any frame, the rest only at its end.
constexpr MoveRow WalkForward() {
    MoveRow row = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, NO_LOOP, 27, 20, {7, 7, 7, 7}), POSTURE_STANDING,
                                       STATE_STAND, MoveOn(0, TO_LAST_STEP, 132, 0, 1, 0, MOTION_STEP));
    row.windows = KindBit(ACTION_KIND_MOVE) | KindBit(ACTION_KIND_JUMP) | WINDOWS_SPECIALS;
    row.sounds[0] = {.sound = 6};
    return row;
}
constexpr MoveRow WALK_FORWARD = WalkForward();

// ---- jumps ----

// Take-off box frames by variant.
constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{0, 37}, {0, 44}, {0, 54}, {0, 37}, {0, 37}};
// 10..12, 13..17 (a lower arc of its own), 18..20 the super jump
constexpr JumpRow JUMP = DancerJump(CROUCHED, LIFT_OFF, 32, -188, 8);
constexpr JumpRow AIR_JUMP = DancerAirJump(JUMP, 32, -141, 8);
constexpr JumpRow SUPER_JUMP = DancerHighJump(JUMP, CROUCHED, 64, -235, 10);

// ---- falling and landing ----

// 21 on the standing picture
constexpr FallRow FALL = DancerFall(LANDING, {});

constexpr MoveRow LAND = DancerLand(LANDING, 24, 23);

// ---- dashes ----

// 23: four steps of 7 frames, cycling, its sound on the first frame; the
// dust comes from nal's own lines. No D or power-up.
constexpr DashRow DASH = DancerDash(CountingSteps(LAYER_KEEP, 0, 27, 66, {7, 7, 7, 7}), 176, {.kind = -1}, 6, 0);
constexpr int32_t DUST_FRAMES_LOCAL = 2;  // frame_locals[2]: frames of the dash or the air-dash fall so far

constexpr MoveRow DASH_STOP = DancerDashStop({26, 72});
constexpr BackDashRow BACK_DASH = DancerBackDash({0, 0, 0, 0, 0, 0}, -64);

// ---- air dashes ----

// clang-format off
// 26, 27 toward the opponent and away, raising dust every third frame.
constexpr DashFallRow AIR_DASH = DancerAirDash(
    {224, {0, 77}, {{27, 78}, {28, 79}}, {{0, 52}, {0, 53}}},
    {-114, {0, 80}, {{0, 81}, {0, 82}}, {{0, 62}, {0, 63}}},
    8, LANDING, {NAL_OBJ_DUST, NAL_OBJECT_ARG, NAL_OBJECT_PARAM, DUST_DY, DUST_EVERY});
// clang-format on

// The victory pose's rows: above three quarters of the maximum life the fresh one.
constexpr uint16_t FRESH_LIFE_ABOVE = 7500;

}  // namespace

// The long intro against nal only.
void nal_RunIntro(Fighter* f, StateRecord* s) { RunDancerIntro(f, s, FighterBit(FIGHTER_NAL), &INTRO_LONG, &INTRO_SHORT); }

void nal_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void nal_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }

void nal_RunWalkForward(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &WALK_FORWARD).first) RaiseDust(f);
}

void nal_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void nal_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void nal_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void nal_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void nal_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void nal_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }

void nal_RunAirJump(Fighter* f, StateRecord* s) {
    RunAirJumpRow(f, s, &AIR_JUMP);
    DeclareWindows(f, WINDOWS_AIR_PLAIN);  // the air moves stay open on its one frame
}

void nal_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void nal_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void nal_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }

void nal_RunDash(Fighter* f, StateRecord* s) {
    int32_t* frames = &s->frame_locals[DUST_FRAMES_LOCAL];
    if (*frames % DUST_EVERY == 0) RaiseDust(f);
    RunDashRow(f, s, &DASH);
    ++*frames;
}

void nal_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }

void nal_RunBackDash(Fighter* f, StateRecord* s) { RunDancerBackDash(f, s, &BACK_DASH); }

void nal_RunAirDash(Fighter* f, StateRecord* s) { RunDashFlightRow(f, s, &AIR_DASH); }
void nal_RunAirDashFall(Fighter* f, StateRecord* s) { RunDashFallRow(f, s, &AIR_DASH); }

void nal_RunWin(Fighter* f, StateRecord* s) {
    // Chosen on the first frame: a late change of life cannot send the step
    // past the end of the shorter row.
    RunChosenPose(f, s, f->life <= FRESH_LIFE_ABOVE, &WIN_FRESH, &WIN_WORN);
}
