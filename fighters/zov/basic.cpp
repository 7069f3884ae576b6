// zov's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes and the victory pose, all on the basic
// moves' plan of the fighter kit.

#include "fighters/kit/basic.h"

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture CROUCHED = {40, 31};  // before a jump; also standing up (box 30) and landing (box 37)
constexpr Picture LANDING = {40, 37};

// clang-format off
// 2 stand: steps 0..2 once, then 3..10 looping.
constexpr MoveRow STAND = NeutralMove(Steps(LAYER_KEEP, 3, {
    {6, 19, 9}, {6, 20, 10}, {6, 19, 9},                                        // 0..2
    {7, 11, 0}, {3, 12, 1}, {3, 13, 2}, {3, 14, 3}, {3, 15, 4}, {7, 16, 5},     // 3..10
    {7, 17, 6}, {7, 18, 7},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn
constexpr MoveRow TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 21, 76}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: seven steps of 7 frames, cycling.
constexpr MoveRow WALK_FORWARD = NeutralMove(Steps(LAYER_KEEP, 0, {
    {7, 22, 12}, {7, 23, 13}, {7, 24, 14}, {7, 25, 15}, {7, 26, 16}, {7, 27, 17}, {7, 28, 18},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 54, 0, 1, 0, MOTION_STEP));

constexpr MoveRow WALK_BACK = NeutralMove(Steps(LAYER_KEEP, 0, {
    {7, 29, 19}, {7, 30, 20}, {7, 31, 21}, {7, 32, 22}, {7, 33, 23}, {7, 34, 24}, {7, 35, 25},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -44, 0, 1, 0, MOTION_STEP));

// 6 crouch down (14 frames, the last two already crouched), 7 crouch,
// 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {
    {4, 36, 26}, {4, 37, 27}, {4, 38, 28}, {2, 39, 29},
}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = NeutralMove(Steps(LAYER_KEEP, 0, {{1, 39, 29}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 40, 30}}), POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 41, 77}}), POSTURE_CROUCHING, STATE_CROUCH);

// 1 round intro, by the opponent; box frame 150 throughout.
constexpr StepTable INTRO_LONG_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {170, 0, 150}, {5, 1, 150}, {5, 2, 150}, {5, 3, 150}, {5, 4, 150}, {5, 5, 150},
});
constexpr StepTable INTRO_SHORT_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {170, 6, 150}, {5, 7, 150}, {5, 8, 150}, {5, 9, 150}, {5, 10, 150},
});

// 136 victory pose: the last step holds until the round ends; box frame 151.
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 10, 151}, {5, 9, 151}, {5, 8, 151}, {5, 7, 151}, {65535, 6, 151},
});
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 5, 151}, {5, 4, 151}, {5, 0, 151}, {5, 312, 151}, {65535, 313, 151},
});
// clang-format on

constexpr MoveRow INTRO_LONG =
    PresentationMove(INTRO_LONG_STEPS, {.voice = 37, .priority = 1}, STATE_STAND, FULL_INVULN, WINDOWS_NONE);
constexpr MoveRow INTRO_SHORT =
    PresentationMove(INTRO_SHORT_STEPS, {.voice = 38, .priority = 1}, STATE_STAND, FULL_INVULN, WINDOWS_NONE);
constexpr VoiceCue WIN_VOICE = {.voice = 39, .choices = 2, .priority = 1};
constexpr MoveRow WIN_FRESH = PresentationMove(WIN_FRESH_STEPS, WIN_VOICE, STATE_NONE);
constexpr MoveRow WIN_WORN = PresentationMove(WIN_WORN_STEPS, WIN_VOICE, STATE_NONE);

// The opponents against whom zov plays the longer intro.
constexpr uint32_t IdBit(int32_t id) { return 1u << id; }
constexpr uint32_t LONG_INTRO_OPPONENTS = IdBit(FIGHTER_RAN) | IdBit(FIGHTER_PAT) | IdBit(FIGHTER_SEE) |
                                          IdBit(FIGHTER_HAN) | IdBit(FIGHTER_TIG) | IdBit(FIGHTER_MAK) |
                                          IdBit(FIGHTER_DEM) | IdBit(FIGHTER_TAD);

// ---- jumps ----

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps. The air jump takes the jump's.
// 10..12: two air jumps, no air dash, one air normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -173, 8}, {71, -173, 8}, {-71, -173, 8}, {0, 0, 8}, {71, -244, 8}},
    .lift_off = {{42, 32}, {42, 39}, {42, 52}, {45, 34}, {45, 34}},
    .enabled = {1, 0, 1, 1},
    .counts = {2, 0, 1, 1},
};

// 18..20: higher, leaving after-images, and no air jump after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -216, 9}, {71, -216, 9}, {-71, -216, 9}, {0, 0, 9}, {71, -305, 9}},
    .lift_off = {{42, 32}, {42, 39}, {42, 52}, {45, 34}, {45, 34}},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};
// clang-format on

// ---- falling and landing ----

// clang-format off
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 7,
    //          column:  0     1     2    3   4   5   (6: the rest)
    .vy_top =         {-80,  -40,  -20,  -1, 19, 39},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{42, 42, 43, 44, 44, 43, 45}, {43, 46, 47, 49, 51, 53, 45}, {43, 46, 53, 51, 49, 47, 45}},
    .boxes =   {{32, 32, 33, 34, 34, 35, 36}, {39, 40, 41, 43, 45, 47, 49}, {52, 53, 55, 57, 59, 61, 62}},
    .guard_needs_air_normal = 1,
};
// clang-format on

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// clang-format off
// 23: steps 1..6 repeat; dust every 8 frames; walking out of it from its 11th frame.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 1, {
        {3, 55, 64}, {3, 56, 65}, {3, 57, 66}, {3, 58, 67}, {3, 59, 68}, {3, 60, 69}, {3, 61, 70},
    }), 149),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 8,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// clang-format on

constexpr MoveRow DASH_STOP = DashStopMove({62, 72}, 8);

// 25: a hop back on step 1, landing dust on step 2.
constexpr BackDashRow BACK_DASH = {
    .move = BackHopMove(Steps(LAYER_KEEP, NO_LOOP, {{1, 40, 73}, {15, 63, 74}, {5, 40, 75}}), 1, 2, {-70, -38, 5}),
    .airborne_first = 1,
    .airborne_last = 1,
    .air_move_first = 1,
    .air_move_last = 1,
};

}  // namespace

void zov_RunIntro(Fighter* f, StateRecord* s) {
    const int32_t opponent = f->opponent->player->fighter_id;
    const bool long_intro = opponent >= 0 && opponent < FIGHTER_IDS && ((LONG_INTRO_OPPONENTS >> opponent) & 1) != 0;
    RunMove(f, s, long_intro ? &INTRO_LONG : &INTRO_SHORT);
}

void zov_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void zov_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void zov_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void zov_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void zov_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void zov_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void zov_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void zov_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void zov_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void zov_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void zov_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void zov_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void zov_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void zov_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void zov_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void zov_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void zov_RunWin(Fighter* f, StateRecord* s) {
    // Below a quarter of the maximum life the worn-out pose.
    const bool worn = f->life < MaxLifeTable[FIGHTER_ZOV] / 4;
    RunMove(f, s, worn ? &WIN_WORN : &WIN_FRESH);
}
