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
#include "fighters/kit/fighter_kit.h"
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
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{4, 0, 19}}), POSTURE_STANDING, STATE_STAND);

// 5 walk back: six steps of 8, cycling, on the standing picture.
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(StepsFromBox(LAYER_KEEP, 0, {8, 8, 8, 8, 8, 8}, {0, 0, 0, 0, 0, 0}, 26),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 23, 32}, {2, 24, 33}, {2, 25, 33}}),
    POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 26, 34}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{2, 24, 33}, {2, 23, 32}, {2, 23, 32}}),
    POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{4, 26, 35}}), POSTURE_CROUCHING, STATE_CROUCH);

// 1 round intro, by the opponent, on the standing picture and box frame 0.
constexpr StepTable INTRO_LONG_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {120, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {5, 0, 0}, {25, 0, 0}, {5, 0, 0},
});
constexpr StepTable INTRO_SHORT_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{170, 0, 0}, {10, 0, 0}, {10, 0, 0}});

// 136 victory pose by the life left; the last step holds until the round ends.
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 0, 573}, {5, 0, 573}, {20, 0, 573}, {8, 0, 573}, {8, 0, 573}, {8, 0, 573},
    {8, 0, 573}, {8, 0, 573}, {8, 0, 573}, {65535, 0, 573},
});
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 0, 573}, {10, 0, 573}, {65535, 0, 573}});
// clang-format on

constexpr MoveRow INTRO_LONG = PresentationMove(INTRO_LONG_STEPS, {.voice = 2, .priority = 1}, STATE_STAND);
constexpr MoveRow INTRO_SHORT =
    PresentationMove(INTRO_SHORT_STEPS, {.voice = 0, .choices = 2, .priority = 1}, STATE_STAND);
constexpr MoveRow WIN_FRESH = PresentationMove(WIN_FRESH_STEPS, {.voice = 50, .priority = 1, .step = 3}, STATE_NONE);
constexpr MoveRow WIN_WORN = PresentationMove(WIN_WORN_STEPS, {.voice = 49, .priority = 1}, STATE_NONE);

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

// clang-format off
// Take-off box frames by variant: 0 up, 1 forward, 2 back, 3 and 4 the extra air jumps.
constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{0, 37}, {0, 44}, {0, 54}, {0, 37}, {0, 37}};

// 10..12: one of each air move.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -188, 8}, {32, -188, 8}, {-32, -188, 8}, {0, 0, 8}, {0, 0, 8}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};

// 13..17: a lower arc of its own.
constexpr JumpRow AIR_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -141, 8}, {32, -141, 8}, {-32, -141, 8}, {0, 0, 8}, {0, 0, 8}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
};

// 18..20: the super jump leaves after-images and keeps the air dash, not the air jump.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 4, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -235, 10}, {64, -235, 10}, {-64, -235, 10}, {0, 0, 10}, {0, 0, 10}},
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
    .sprites = {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
                {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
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
    row.steps = Steps(LAYER_KEEP, NO_LOOP, {{3, 24, 64}, {3, 23, 65}});
    return row;
}
constexpr MoveRow LAND = LandMove();

// ---- dashes ----

// clang-format off
// 23: four steps of 7 frames, cycling, its sound on the first frame; the
// dust comes from nal's own lines. Walking and the attacks (not the dash
// attacks, open from the start) from its 11th frame; no D or power-up.
constexpr DashRow DASH = {
    .move = DashMove(CountingSteps(LAYER_KEEP, 0, 27, 66, {7, 7, 7, 7}), 176),
    .dust = {.kind = -1},
    .dust_sound = 6,
    .dust_every = 0,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE) | KindRange(ACTION_KIND_A, ACTION_KIND_AIR_COMMAND_NORMAL),
    .late_from = 10,
};
// clang-format on
constexpr int32_t DUST_FRAMES_LOCAL = 2;  // frame_locals[2]: frames of the dash or the air-dash fall so far

// 24: 12 frames in which the normals, forward + A or C and the specials may cancel it.
constexpr MoveRow DashStop() {
    MoveRow row = DashStopMove({26, 72}, 12);
    row.windows = KindRange(ACTION_KIND_A, ACTION_KIND_COMMAND_NORMAL_2) | WINDOWS_SPECIALS;
    return row;
}
constexpr MoveRow DASH_STOP = DashStop();

// 25: a hop back from step 1 (step 0 holds the height), landing dust on step 5.
constexpr uint8_t BACK_DASH_LAND_STEP = 5;
constexpr uint8_t BACK_DASH_STRIKE_PROOF_STEPS = 3;  // its first 11 frames
constexpr MoveRow BackHop() {
    MoveRow row = BackHopMove(
        Steps(LAYER_KEEP, NO_LOOP, {{1, 0, 73}, {5, 0, 74}, {5, 0, 75}, {5, 0, 74}, {2, 0, 75}, {2, 0, 76}}), 1,
        BACK_DASH_LAND_STEP, {-64, -43, 5});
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

// clang-format off
// 26, 27: one frame that launches the dash; 28 flies level for 15 frames
// raising dust every third, then drops at a quarter of the speed, gravity 8.
constexpr DashFallRow AIR_DASH = {
    .flights = {
        {224, {0, 77}, {{27, 78}, {28, 79}}, {{0, 52}, {0, 53}}},   // variant 0: 26, toward the opponent
        {-114, {0, 80}, {{0, 81}, {0, 82}}, {{0, 62}, {0, 63}}},    // variant 1: 27, away
    },
    .level_frames = 15,
    .gravity = 8,
    .fall = DashFallMove(LANDING),
    .closed_frames = 5,
    .windows = WINDOWS_AIR_PLAIN,
    .trail_kind = NAL_OBJ_DUST,
    .trail_arg = NAL_OBJECT_ARG,
    .trail_param = NAL_OBJECT_PARAM,
    .trail_dy = DUST_DY,
    .trail_every = DUST_EVERY,
};
// clang-format on

// The victory pose's rows: above three quarters of the maximum life the fresh one.
constexpr uint16_t FRESH_LIFE_ABOVE = 7500;

}  // namespace

void nal_RunIntro(Fighter* f, StateRecord* s) {
    const bool mirror = f->opponent->player->fighter_id == FIGHTER_NAL;
    RunMove(f, s, mirror ? &INTRO_LONG : &INTRO_SHORT);
}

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

void nal_RunBackDash(Fighter* f, StateRecord* s) {
    const int32_t step = s->step;
    RunBackDashRow(f, s, &BACK_DASH);
    if (step < BACK_DASH_STRIKE_PROOF_STEPS) SetDefenceState(f, 1, 0, 0, 0, 0);
}

void nal_RunAirDash(Fighter* f, StateRecord* s) { RunDashFlightRow(f, s, &AIR_DASH); }
void nal_RunAirDashFall(Fighter* f, StateRecord* s) { RunDashFallRow(f, s, &AIR_DASH); }

void nal_RunWin(Fighter* f, StateRecord* s) {
    // Chosen on the first frame: a late change of life cannot send the step
    // past the end of the shorter row.
    RunChosenPose(f, s, f->life <= FRESH_LIFE_ABOVE, &WIN_FRESH, &WIN_WORN);
}
