// fan's basic moves: round intro, standing, walking, crouching and turning,
// jumps and high jumps, falling and landing, dashes, the air dashes with their
// sparkling fall, and the victory pose, all on the basic moves' plan of the
// fighter kit.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/dancer.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture CROUCHED = {30, 36};  // before a jump
constexpr Picture LANDING = {31, 64};   // touching down

// fan's neutral states leave the guard timing to the timed guard's own input:
// UnguardedNeutralMove.

// clang-format off
// 2 stand: eighteen steps of 12 frames, looping; box frames 1..18.
constexpr MoveRow STAND = UnguardedNeutralMove(StepsFromBox(LAYER_KEEP, 0,
    {12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12},
    {9, 10, 11, 10, 12, 13, 9, 14, 15, 16, 9, 14, 15, 16, 9, 14, 15, 16}, 1), POSTURE_STANDING, STATE_NONE);

// 3 turn: 4 frames
constexpr MoveRow TURN = DancerTurn(17);

// 4 walk forward: six steps of 10 frames; 5 walk back: six of 8, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 18, 20, {10, 10, 10, 10, 10, 10}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 38, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 24, 26, {8, 8, 8, 8, 8, 8}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 30, 32}, {2, 31, 33}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = DancerCrouch(32);
constexpr MoveRow STAND_UP =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 31, 33}, {2, 30, 32}}), POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = DancerCrouchTurn(33);

// 1 round intro, by the opponent
constexpr MoveRow INTRO_LONG = DancerIntroLong({3, 4, 5, 6, 7, 8, 5, 4, 3, 131});
constexpr MoveRow INTRO_SHORT = DancerIntroShort({0, 1, 2});

// 136 victory pose by the life left; box frame 575.
constexpr MoveRow WIN_FRESH = DancerWinFresh({301, 302, 303, 304, 305, 304, 302, 304, 306, 307}, 575);
constexpr MoveRow WIN_WORN = DancerWinWorn({2, 1, 0}, 575);
// clang-format on

// The opponents against whom fan plays the longer intro.
constexpr uint32_t LONG_INTRO_OPPONENTS = FighterBit(FIGHTER_FAN) | FighterBit(FIGHTER_MIK) | FighterBit(FIGHTER_NAL) |
                                         FighterBit(FIGHTER_DEM) | FighterBit(FIGHTER_LIT);

// ---- jumps ----

// The take-off and air-jump box frames by variant.
constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{34, 37}, {34, 44}, {34, 54}, {34, 37}, {34, 37}};
// 10..12, 13..17 (a lower arc of its own), 18..20
constexpr JumpRow JUMP = DancerJump(CROUCHED, LIFT_OFF, 36, -173, 7);
constexpr JumpRow AIR_JUMP = DancerAirJump(JUMP, 36, -129, 7);
constexpr JumpRow HIGH_JUMP = DancerHighJump(JUMP, CROUCHED, 72, -216, 8);

// ---- falling and landing ----

// clang-format off
constexpr FallRow FALL = DancerFall(LANDING, {{34, 35, 36, 36, 37, 37, 38, 38, 39, 40},
                                              {34, 35, 41, 42, 43, 44, 45, 46, 39, 40},
                                              {34, 35, 47, 48, 49, 50, 51, 52, 39, 40}});
// clang-format on

constexpr MoveRow LAND = DancerLand(LANDING, 31, 30);

// ---- dashes ----

// clang-format off
// 23: six steps of 6 frames, cycling; dust every 12 frames.
constexpr DashRow DASH = DancerDash(Steps(LAYER_KEEP, 0, {
    {6, 53, 66}, {6, 54, 67}, {6, 55, 68}, {6, 56, 69}, {6, 57, 70}, {6, 58, 71},
}), 116, {.kind = 1, .dx = -640}, 1, 12);
// clang-format on

constexpr MoveRow DASH_STOP = DancerDashStop({25, 72});
constexpr BackDashRow BACK_DASH = DancerBackDash({59, 60, 61, 60, 61, 59}, -79);

// ---- air dashes ----

// The sparkle left behind every level frame: strength 3, out of reach of
// fighters' attacks, clashes and reflectors.
constexpr uint8_t SPARKLE_ARG = 3;
constexpr int32_t SPARKLE_PARAM = 7;
constexpr int16_t SPARKLE_DY = -640;

// clang-format off
// 26, 27 toward the opponent and away
constexpr DashFallRow AIR_DASH = DancerAirDash(
    {201, {41, 77}, {{62, 78}, {63, 79}}, {{39, 52}, {40, 53}}},
    {-121, {47, 80}, {{60, 81}, {61, 82}}, {{39, 62}, {40, 63}}},
    7, LANDING, {FAN_OBJ_SPARKLE, SPARKLE_ARG, SPARKLE_PARAM, SPARKLE_DY, 1});
// clang-format on

}  // namespace

void fan_RunIntro(Fighter* f, StateRecord* s) {
    RunDancerIntro(f, s, LONG_INTRO_OPPONENTS, &INTRO_LONG, &INTRO_SHORT);
}

void fan_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void fan_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void fan_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void fan_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void fan_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void fan_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void fan_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void fan_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void fan_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void fan_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &AIR_JUMP); }
void fan_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &HIGH_JUMP); }
void fan_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void fan_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void fan_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void fan_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }

void fan_RunBackDash(Fighter* f, StateRecord* s) { RunDancerBackDash(f, s, &BACK_DASH); }

void fan_RunAirDash(Fighter* f, StateRecord* s) { RunDashFlightRow(f, s, &AIR_DASH); }
void fan_RunAirDashFall(Fighter* f, StateRecord* s) { RunDashFallRow(f, s, &AIR_DASH); }

void fan_RunWin(Fighter* f, StateRecord* s) {
    // Above three quarters of the maximum life the fresh pose.
    const bool fresh = f->life > MaxLifeTable[FIGHTER_FAN] * 3 / 4;
    RunMove(f, s, fresh ? &WIN_FRESH : &WIN_WORN);
}
