// ran's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes and the victory pose.

#include "fighters/kit/basic.h"
#include "fighters/kit/summoner_basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture LANDING = {47, 47};  // also crouching down and the dash stop
constexpr int16_t TAKE_OFF = 49;       // sprite and box frame of a jump's take-off, also standing up

// clang-format off
// 2 stand: steps 0..3 once, then 4..8 looping.
constexpr MoveRow STAND = NeutralMove(Steps(LAYER_KEEP, 4, {
    {10, 17, 17}, {10, 18, 18}, {10, 19, 19}, {10, 20, 20},                 // 0..3
    {10, 21, 21}, {10, 22, 22}, {10, 23, 23}, {10, 24, 24}, {10, 25, 25},   // 4..8
}), POSTURE_STANDING, STATE_NONE);

// 3 turn
constexpr MoveRow TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 26, 26}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: ten steps of 8 frames, cycling.
constexpr MoveRow WALK_FORWARD = NeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 27, 27}, {8, 28, 28}, {8, 29, 29}, {8, 30, 30}, {8, 31, 31},
    {8, 32, 32}, {8, 33, 33}, {8, 34, 34}, {8, 35, 35}, {8, 36, 36},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 41, 0, 1, 0, MOTION_STEP));

constexpr MoveRow WALK_BACK = NeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 37, 37}, {8, 38, 38}, {8, 39, 39}, {8, 40, 40}, {8, 41, 41},
    {8, 42, 42}, {8, 43, 43}, {8, 44, 44}, {8, 45, 45}, {8, 46, 46},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -32, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up, 9 crouch turn
constexpr MoveRow CROUCH_DOWN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 47, 47}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = NeutralMove(Steps(LAYER_KEEP, 0, {{1, 48, 48}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 49, 49}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 50, 50}}), POSTURE_CROUCHING, STATE_CROUCH);

// 1 round intro, two animations of 33 steps by the opponent; box frame 0 throughout.
constexpr StepTable INTRO_LONG_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {30, 0, 0},                                                               // 0 still
    {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0},         // 1..20
    {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0},
    {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0},
    {5, 1, 0}, {5, 2, 0},
    {5, 3, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 10, 0},        // 21..26
    {5, 11, 0}, {5, 12, 0},                                                   // 27, 28
    {30, 13, 0},                                                              // 29 held
    {5, 14, 0}, {5, 15, 0}, {5, 16, 0},                                       // 30..32
});
constexpr StepTable INTRO_SHORT_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {30, 0, 0},                                                               // 0 still
    {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0},         // 1..20
    {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0},
    {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0}, {5, 1, 0}, {5, 2, 0},
    {5, 1, 0}, {5, 2, 0},
    {5, 3, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 0}, {5, 7, 0},                    // 21..25
    {10, 8, 0}, {10, 9, 0}, {10, 8, 0}, {10, 9, 0},                           // 26..29
    {5, 14, 0}, {5, 15, 0}, {5, 16, 0},                                       // 30..32
});

// 136 victory pose: the last step holds until the round ends; box frame 348 throughout.
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 251, 348},
    {10, 252, 348}, {10, 253, 348}, {10, 254, 348}, {10, 255, 348}, {10, 256, 348}, {10, 257, 348}, {10, 258, 348},
    {10, 253, 348}, {10, 254, 348}, {10, 255, 348}, {10, 256, 348}, {10, 257, 348}, {10, 258, 348},
    {10, 253, 348},
    {65535, 259, 348},
});
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 251, 348},
    {10, 252, 348}, {10, 253, 348}, {10, 254, 348}, {10, 255, 348}, {10, 256, 348}, {10, 257, 348}, {10, 258, 348},
    {10, 253, 348}, {10, 254, 348}, {10, 255, 348}, {10, 256, 348}, {10, 257, 348}, {10, 258, 348},
    {10, 253, 348}, {10, 254, 348}, {10, 255, 348}, {10, 256, 348}, {10, 257, 348}, {10, 258, 348},
    {65535, 259, 348},
});
// clang-format on

constexpr MoveRow INTRO_LONG = PresentationMove(INTRO_LONG_STEPS, {.voice = 25, .priority = 1, .step = 1}, STATE_STAND);
constexpr MoveRow INTRO_SHORT =
    PresentationMove(INTRO_SHORT_STEPS, {.voice = 25, .priority = 1, .step = 1}, STATE_STAND);
constexpr MoveRow WIN_FRESH = PresentationMove(WIN_FRESH_STEPS, {.voice = 27, .priority = 1, .step = 1}, STATE_NONE);
constexpr MoveRow WIN_WORN = PresentationMove(WIN_WORN_STEPS, {.voice = 26, .priority = 1, .step = 1}, STATE_NONE);

// ---- jumps ----

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3
// straight drop, 4 high forward. Lift-off and air-jump pictures: only the
// back jump's box differs from its sprite.

// 10..12: one air jump, air attacks and specials.
constexpr JumpRow JUMP = {
    .move = JumpMove({TAKE_OFF, TAKE_OFF}, 3, SUMMONER_TAKE_OFF_WINDOWS),
    .arcs = {{0, -148, 6}, {41, -148, 6}, {-41, -148, 6}, {0, 0, 6}, {41, -192, 6}},
    .lift_off = {{51, 51}, {57, 57}, {65, 63}, {54, 54}, {57, 57}},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};

// clang-format on

// 18..20: built for the plan, forward and back at 82; no check of ran's requests it.
constexpr JumpRow SUPER_JUMP = SummonerSuperJump({TAKE_OFF, TAKE_OFF}, 82, JUMP.lift_off);

// ---- falling ----

// 21: a jump enables the air attacks guarding in the air needs; dash B, air
// down + C and an escaped air throw do not. The fall keeps whatever motion
// started it and ends only on touching down.
constexpr int16_t FALL_SPRITES[3][8] = {{51, 51, 52, 53, 54, 55, 56, 56},
                                        {57, 59, 61, 62, 63, 64, 58, 60},
                                        {65, 67, 61, 62, 63, 64, 66, 68}};
constexpr int16_t FALL_BOXES[3][8] = {{51, 51, 52, 53, 54, 55, 56, 56},
                                      {57, 57, 59, 60, 61, 62, 58, 58},
                                      {63, 63, 59, 60, 61, 62, 64, 64}};
constexpr FallRow FALL = SummonerFall(LANDING, FALL_SPRITES, FALL_BOXES);

// 22: seven frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 7);

// ---- dashes ----

// clang-format off
constexpr DashRow DASH =
    SummonerDash(Steps(LAYER_KEEP, 0, {{6, 69, 65}, {6, 70, 66}, {6, 71, 67}, {6, 72, 68}, {6, 73, 69}, {6, 74, 70}}));
constexpr MoveRow DASH_STOP = DashStopMove(LANDING, 8);
constexpr BackDashRow BACK_DASH = SummonerBackDash(
    Steps(LAYER_KEEP, NO_LOOP, {{1, 47, 47}, {4, 65, 63}, {4, 67, 63}, {4, 66, 64}, {4, 68, 64}, {5, 47, 47}}));
// clang-format on

bool FacesLongIntro(int32_t opponent_id) {
    switch (opponent_id) {
    case FIGHTER_RAN:
    case FIGHTER_PAT:
    case FIGHTER_SEE:
    case FIGHTER_HAN:
    case FIGHTER_TIG:
    case FIGHTER_MAK:
    case FIGHTER_DEM:
    case FIGHTER_TAD: return true;
    default: return false;
    }
}

}  // namespace

void ran_RunIntro(Fighter* f, StateRecord* s) {
    RunMove(f, s, FacesLongIntro(f->opponent->player->fighter_id) ? &INTRO_LONG : &INTRO_SHORT);
}

void ran_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void ran_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void ran_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void ran_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void ran_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void ran_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void ran_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void ran_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }

void ran_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void ran_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void ran_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }

void ran_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }

void ran_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void ran_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void ran_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void ran_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void ran_RunWin(Fighter* f, StateRecord* s) {
    // Chosen again on every frame: above three quarters of the maximum life
    // the shorter pose and its voice.
    const bool fresh = f->life > MaxLifeTable[FIGHTER_RAN] * 3 / 4;
    RunMove(f, s, fresh ? &WIN_FRESH : &WIN_WORN);
}
