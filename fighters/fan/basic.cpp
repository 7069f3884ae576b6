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
#include "fighters/kit/fighter_kit.h"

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
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{4, 17, 19}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward: six steps of 10 frames; 5 walk back: six of 8, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 18, 20, {10, 10, 10, 10, 10, 10}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 38, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 24, 26, {8, 8, 8, 8, 8, 8}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 30, 32}, {2, 31, 33}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 32, 34}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 31, 33}, {2, 30, 32}}), POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{4, 33, 35}}), POSTURE_CROUCHING, STATE_CROUCH);

// 1 round intro, by the opponent; box frame 0 throughout.
constexpr StepTable INTRO_LONG_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {120, 3, 0}, {5, 4, 0}, {5, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 8, 0}, {5, 5, 0}, {5, 4, 0},
    {25, 3, 0}, {5, 131, 0},
});
constexpr StepTable INTRO_SHORT_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{170, 0, 0}, {10, 1, 0}, {10, 2, 0}});

// 136 victory pose by the life left; the last step holds until the round ends; box frame 575.
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 301, 575}, {5, 302, 575}, {20, 303, 575}, {8, 304, 575}, {8, 305, 575}, {8, 304, 575},
    {8, 302, 575}, {8, 304, 575}, {8, 306, 575}, {65535, 307, 575},
});
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 2, 575}, {10, 1, 575}, {65535, 0, 575}});
// clang-format on

constexpr MoveRow INTRO_LONG = PresentationMove(INTRO_LONG_STEPS, {.voice = 2, .priority = 1}, STATE_STAND);
constexpr MoveRow INTRO_SHORT =
    PresentationMove(INTRO_SHORT_STEPS, {.voice = 0, .choices = 2, .priority = 1}, STATE_STAND);
constexpr MoveRow WIN_FRESH = PresentationMove(WIN_FRESH_STEPS, {.voice = 50, .priority = 1, .step = 3}, STATE_NONE);
constexpr MoveRow WIN_WORN = PresentationMove(WIN_WORN_STEPS, {.voice = 49, .priority = 1}, STATE_NONE);

// The opponents against whom fan plays the longer intro.
constexpr uint32_t IdBit(int32_t id) { return 1u << id; }
constexpr uint32_t LONG_INTRO_OPPONENTS =
    IdBit(FIGHTER_FAN) | IdBit(FIGHTER_MIK) | IdBit(FIGHTER_NAL) | IdBit(FIGHTER_DEM) | IdBit(FIGHTER_LIT);

// ---- jumps ----

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps. The take-off and air-jump box frames by variant.
constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{34, 37}, {34, 44}, {34, 54}, {34, 37}, {34, 37}};

// 10..12: one of each air move.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -173, 7}, {36, -173, 7}, {-36, -173, 7}, {0, 0, 7}, {0, 0, 7}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};

// 13..17: a lower arc of its own.
constexpr JumpRow AIR_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -129, 7}, {36, -129, 7}, {-36, -129, 7}, {0, 0, 7}, {0, 0, 7}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
};

// 18..20: the high jump leaves after-images and keeps its air dash, not the air jump.
constexpr JumpRow HIGH_JUMP = {
    .move = JumpMove(CROUCHED, 4, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -216, 8}, {72, -216, 8}, {-72, -216, 8}, {0, 0, 8}, {0, 0, 8}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {0, 1, 1, 1},
    .counts = {0, 1, 1, 1},
    .after_image_frames = 30,
};
// clang-format on

// ---- falling and landing ----

constexpr MoveRow FallWithoutCommandNormals() {
    MoveRow row = FallMove(LANDING);
    row.windows = WINDOWS_AIR_PLAIN;
    return row;
}

// clang-format off
// Columns 0 and 8 flicker with 1 and 9; no column is ever chosen as 1 or 9 itself.
constexpr FallRow FALL = {
    .move = FallWithoutCommandNormals(),
    .columns = 10,
    //          column:  0     1     2    3    4   5   6    7    8      (9: never)
    .vy_top =         {-135, -135, -50, -25, -1, 24, 49, 134, 32767},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{34, 35, 36, 36, 37, 37, 38, 38, 39, 40},
                {34, 35, 41, 42, 43, 44, 45, 46, 39, 40},
                {34, 35, 47, 48, 49, 50, 51, 52, 39, 40}},
    .boxes =   {{37, 38, 39, 39, 40, 40, 41, 41, 42, 43},
                {44, 45, 46, 47, 48, 49, 50, 51, 52, 53},
                {54, 55, 56, 57, 58, 59, 60, 61, 62, 63}},
    .guard_needs_air_normal = 0,
    .alternating = (1u << 0) | (1u << 8),
};
// clang-format on

// 22: two steps of 3 frames; walking and jumping come back with the second.
constexpr MoveRow LandMove() {
    MoveRow row = LandingMove(LANDING, 3);
    row.steps = Steps(LAYER_KEEP, NO_LOOP, {{3, 31, 64}, {3, 30, 65}});
    return row;
}
constexpr MoveRow LAND = LandMove();

// ---- dashes ----

// clang-format off
// 23: six steps of 6 frames, cycling; dust every 12 frames; walking and the
// attacks (not the dash attacks, open from the start) from its 11th frame.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 0, {
        {6, 53, 66}, {6, 54, 67}, {6, 55, 68}, {6, 56, 69}, {6, 57, 70}, {6, 58, 71},
    }), 116),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 12,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE) | KindRange(ACTION_KIND_A, ACTION_KIND_AIR_COMMAND_NORMAL),
    .late_from = 10,
};
// clang-format on

// 24: 12 frames in which the normals, the command normals and the specials may cancel it.
constexpr MoveRow DashStop() {
    MoveRow row = DashStopMove({25, 72}, 12);
    row.windows = KindRange(ACTION_KIND_A, ACTION_KIND_COMMAND_NORMAL_2) | WINDOWS_SPECIALS;
    return row;
}
constexpr MoveRow DASH_STOP = DashStop();

// 25: a hop back from step 1 (step 0 holds the height), landing dust on step 5.
constexpr uint8_t BACK_DASH_LAND_STEP = 5;
constexpr uint8_t BACK_DASH_STRIKE_PROOF_STEPS = 3;  // its first 11 frames
constexpr MoveRow BackHop() {
    MoveRow row = BackHopMove(
        Steps(LAYER_KEEP, NO_LOOP, {{1, 59, 73}, {5, 60, 74}, {5, 61, 75}, {5, 60, 74}, {2, 61, 75}, {2, 59, 76}}), 1,
        BACK_DASH_LAND_STEP, {-79, -43, 5});
    row.motion[0] = MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY);
    return row;
}
constexpr BackDashRow BACK_DASH = {
    .move = BackHop(),
    .airborne_first = 0,
    .airborne_last = BACK_DASH_LAND_STEP - 1,
    .air_move_first = 0,
    .air_move_last = BACK_DASH_LAND_STEP - 1,
};

// ---- air dashes ----

// The sparkle left behind every level frame: strength 3, out of reach of
// fighters' attacks, clashes and reflectors.
constexpr uint8_t SPARKLE_ARG = 3;
constexpr int32_t SPARKLE_PARAM = 7;
constexpr int16_t SPARKLE_DY = -640;

// clang-format off
// 26, 27: one frame that launches the dash; 28 flies level for 15 frames,
// then drops at a quarter of the speed, gravity 7.
constexpr DashFallRow AIR_DASH = {
    .flights = {
        {201, {41, 77}, {{62, 78}, {63, 79}}, {{39, 52}, {40, 53}}},    // variant 0: 26, toward the opponent
        {-121, {47, 80}, {{60, 81}, {61, 82}}, {{39, 62}, {40, 63}}},   // variant 1: 27, away
    },
    .level_frames = 15,
    .gravity = 7,
    .fall = DashFallMove(LANDING),
    .closed_frames = 5,
    .windows = WINDOWS_AIR_PLAIN,
    .trail_kind = FAN_OBJ_SPARKLE,
    .trail_arg = SPARKLE_ARG,
    .trail_param = SPARKLE_PARAM,
    .trail_dy = SPARKLE_DY,
    .trail_every = 1,
};
// clang-format on

}  // namespace

void fan_RunIntro(Fighter* f, StateRecord* s) {
    const int32_t opponent = f->opponent->player->fighter_id;
    const bool long_intro = opponent >= 0 && opponent < FIGHTER_IDS && ((LONG_INTRO_OPPONENTS >> opponent) & 1) != 0;
    RunMove(f, s, long_intro ? &INTRO_LONG : &INTRO_SHORT);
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

void fan_RunBackDash(Fighter* f, StateRecord* s) {
    const int32_t step = s->step;
    RunBackDashRow(f, s, &BACK_DASH);
    if (step < BACK_DASH_STRIKE_PROOF_STEPS) SetDefenceState(f, 1, 0, 0, 0, 0);
}

void fan_RunAirDash(Fighter* f, StateRecord* s) { RunDashFlightRow(f, s, &AIR_DASH); }
void fan_RunAirDashFall(Fighter* f, StateRecord* s) { RunDashFallRow(f, s, &AIR_DASH); }

void fan_RunWin(Fighter* f, StateRecord* s) {
    // Above three quarters of the maximum life the fresh pose.
    const bool fresh = f->life > MaxLifeTable[FIGHTER_FAN] * 3 / 4;
    RunMove(f, s, fresh ? &WIN_FRESH : &WIN_WORN);
}
