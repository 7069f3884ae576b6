// han's basic moves: round intro, standing, walking, crouching and turning,
// jumps, air jumps and super jumps, falling and landing, the dashes, the air
// dashes with the flight after them, and the victory pose, on the basic
// moves' plan of the fighter kit. Only falling and landing let han guard on
// their own.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr Picture CROUCHED = {22, 16};  // before a jump
constexpr Picture LANDING = {22, 24};

// han's neutral states do not guard by themselves (UnguardedNeutralMove).

// clang-format off
// Steps: {frames, sprite, box frame}.
// 1 round intro: 190 frames; box frame 153 throughout, the voice on step 1.
constexpr StepTable INTRO_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {140, 44, 153}, {5, 0, 153}, {5, 1, 153}, {5, 2, 153}, {5, 3, 153}, {5, 4, 153},
    {5, 5, 153}, {5, 6, 153}, {5, 7, 153}, {5, 8, 153}, {5, 9, 153}, {5, 15, 153},
});

// 2 stand: five steps of 5 frames, looping.
constexpr MoveRow STAND =
    UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 10, 0, {5, 5, 5, 5, 5}), POSTURE_STANDING, STATE_NONE);

// 3 turn, 9 crouch turn: the standing turn's pose for 6 frames.
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 15, 71}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 15, 71}}), POSTURE_CROUCHING, STATE_CROUCH);

// 4 walk forward, 5 walk back: steps 0, 1, 2, 1, 2, ... of 5 frames.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 1, 16, 5, {5, 5, 5}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 49, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 1, 19, 9, {5, 5, 5}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -33, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (standing already): one pose each.
constexpr MoveRow CROUCH_DOWN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 22, 13}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 23, 14}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 22, 13}}), POSTURE_STANDING, STATE_STAND);

// 136 victory pose, one of two chosen by the life left; box frame 154 throughout.
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, 11, {
    {5, 286, 154}, {5, 279, 154}, {5, 280, 154}, {5, 84, 154}, {5, 191, 154}, {5, 192, 154}, {5, 193, 154},
    {5, 287, 154}, {5, 288, 154}, {5, 289, 154}, {5, 290, 154}, {5, 291, 154}, {5, 292, 154}, {5, 293, 154},
});  // after step 13 back to 11
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, 2, {
    {5, 279, 154}, {5, 280, 154}, {5, 281, 154}, {5, 282, 154}, {5, 283, 154}, {5, 15, 154},
    {5, 284, 154}, {5, 285, 154}, {5, 280, 154},
});  // after step 8 back to 2
// clang-format on

constexpr MoveRow INTRO = PresentationMove(INTRO_STEPS, {.voice = 0, .priority = 1, .step = 1}, STATE_STAND);
constexpr MoveRow WIN_FRESH =
    PresentationMove(WIN_FRESH_STEPS, {.voice = 1, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_WORN =
    PresentationMove(WIN_WORN_STEPS, {.voice = 2, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;
// The take-off and air-jump pictures by variant.
constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{24, 17}, {24, 26}, {24, 37}, {24, 17}, {24, 26}};

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps (which no check of han's asks for).
// 10..12 and the air jumps 13..17: one air jump, two air dashes, one air
// normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, TAKE_OFF_WINDOWS),
    .arcs = {{0, -258, 10}, {39, -258, 10}, {-39, -258, 10}, {0, 0, 10}, {39, -335, 10}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 2, 1, 1},
};

// 18..20: higher, leaving after-images; neither air jump nor air dash after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 4, TAKE_OFF_WINDOWS),
    .arcs = {{0, -278, 11}, {78, -278, 11}, {-78, -278, 11}, {0, 0, 11}, {78, -278, 11}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// 21: the picture by vertical speed: rising fast (vy -70 and below) in
// column 0, ..., falling at 50 and more in column 7, which takes turns with
// column 8 every 5 frames. Row by variant: 0 and 3 straight, 1 and 4
// forward, 2 back.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 8,
    //          column:  0    1    2    3   4   5   6   7      (8: with 7)
    .vy_top =         {-70, -50, -30, -10, 9, 29, 49, 32767},
    .picture_row = {0, 1, 2, 0, 1},
    .sprites = {{24, 25, 26, 26, 27, 28, 28, 29, 30},
                {24, 25, 31, 32, 33, 34, 35, 29, 30},
                {24, 25, 36, 37, 38, 39, 40, 29, 30}},
    .boxes =   {{17, 18, 19, 19, 20, 21, 21, 22, 23},
                {26, 27, 28, 29, 30, 31, 32, 33, 34},
                {37, 38, 39, 40, 41, 42, 43, 44, 45}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,
};
// clang-format on

// 22: six frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 6);

// ---- dashes ----

// clang-format off
// 23 dash, 25 back dash: twelve steps of 3 frames; on steps 2..9 it moves,
// cannot be struck and is not pushed.
constexpr StepTable DASH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {3, 12, 47}, {3, 13, 48}, {3, 41, 49}, {3, 42, 50}, {3, 43, 51}, {3, 44, 52},
    {3, 44, 53}, {3, 43, 54}, {3, 42, 55}, {3, 41, 56}, {3, 13, 57}, {3, 12, 58},
});
// clang-format on
constexpr uint8_t DASH_MOVING_FIRST = 2;
constexpr uint8_t DASH_MOVING_LAST = 9;
constexpr StepMasks DASH_MASKS = {
    .unpushable = StepRange(DASH_MOVING_FIRST, DASH_MOVING_LAST),
    .strike = StepRange(DASH_MOVING_FIRST, DASH_MOVING_LAST),
    .air_throw = EVERY_STEP,
};

constexpr MoveRow DashOf(MotionRow moving, uint32_t windows) {
    MoveRow row = {.steps = DASH_STEPS};
    row.motion[0] = StopOn(0, DASH_MOVING_FIRST - 1);
    row.motion[1] = moving;
    row.motion[2] = StopOn(DASH_MOVING_LAST + 1, TO_LAST_STEP);
    row.voice = {.voice = 24, .choices = 2, .priority = 1};
    row.windows = windows;
    row.next = STATE_STAND;
    return row;
}
// The dash may be cancelled into the specials throughout, into a jump or a
// dash attack on its first two steps.
constexpr MoveRow DASH =
    DashOf(MoveOn(DASH_MOVING_FIRST, DASH_MOVING_LAST, 98, 0, 1, 0, MOTION_STEP), WINDOWS_SPECIALS);
constexpr uint32_t DASH_START_WINDOWS = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C);
constexpr MoveRow BACK_DASH =
    DashOf(MoveOn(DASH_MOVING_FIRST, DASH_MOVING_LAST, -98, 0, 90, 0, MOTION_SLIDE), WINDOWS_SHUT);

// 24: 8 frames with every window shut.
constexpr MoveRow DASH_STOP = DashStopMove({22, 13}, 8);

// ---- air dashes ----

// 26, 27: one frame hanging where it is, then the flight (28) with the
// variant kept: 0 toward the opponent, 1 away.
constexpr MoveRow AirDashOfHan() {
    MoveRow row = AirDashMove(STATE_AIR_DASH_FALL);
    row.sounds[0] = {};  // han's air dash starts silently
    return row;
}
constexpr MoveRow AIR_DASH = AirDashOfHan();
constexpr Picture AIR_DASH_PICTURE = {12, 47};

// 28: the dash's steps on box frames 59..70, hovering; it flies on steps
// 2..9, out of reach of strikes and not pushed, and drops into the fall
// (variant 3) after its last.
constexpr StepTable AIR_DASH_FALL_STEPS = StepsFromBox(LAYER_KEEP, NO_LOOP, {3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3},
                                                       {12, 13, 41, 42, 43, 44, 44, 43, 42, 41, 13, 12}, 59);
constexpr MoveRow AIR_DASH_FALL = {
    .steps = AIR_DASH_FALL_STEPS,
    .windows = WINDOWS_SHUT,
    .end_windows = WINDOWS_AIR,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr StepMasks AIR_DASH_FALL_MASKS = {
    .airborne = EVERY_STEP,
    .unpushable = StepRange(DASH_MOVING_FIRST, DASH_MOVING_LAST),
    .strike = StepRange(DASH_MOVING_FIRST, DASH_MOVING_LAST),
    .ground_throw = EVERY_STEP,
};
// Toward the opponent after 26, away after 27; dropping at half the speed
// into the fall's straight pictures (variant 3).
constexpr LevelDashFlight AIR_DASH_FLIGHT = {
    .first = DASH_MOVING_FIRST,
    .last = DASH_MOVING_LAST,
    .speed = 98,
    .drop_vx = 49,
    .drop_gravity = 10,
    .drop_variant = 3,
};

}  // namespace

void han_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void han_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void han_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void han_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void han_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void han_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void han_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void han_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void han_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void han_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void han_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }

void han_RunAirJump(Fighter* f, StateRecord* s) {
    // Under the free power-up the air jump is not used up.
    const uint8_t air_jumps_left = f->air_move_counts[0];
    RunAirJumpRow(f, s, &JUMP);
    if (f->power_up_mode == POWER_UP_FREE) f->air_move_counts[0] = air_jumps_left;
}

void han_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void han_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }

void han_RunDash(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH);
    DeclareStepMasks(f, k.step, &DASH_MASKS);
    if (!k.last && k.step < DASH_MOVING_FIRST) DeclareWindows(f, DASH_START_WINDOWS);
}

void han_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }

void han_RunBackDash(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &BACK_DASH);
    DeclareStepMasks(f, k.step, &DASH_MASKS);
}

void han_RunAirDash(Fighter* f, StateRecord* s) {
    UseAirMoves(f, 0, 1, 0, 0);
    RunMove(f, s, &AIR_DASH);
    HoldInPlace(f);
    SetSprite(f, AIR_DASH_PICTURE.sprite, LAYER_KEEP, AIR_DASH_PICTURE.box);
}

void han_RunAirDashFall(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_DASH_FALL);
    DeclareStepMasks(f, k.step, &AIR_DASH_FALL_MASKS);
    FlyLevelAirDash(f, s, k, &AIR_DASH_FLIGHT);
}

void han_RunWin(Fighter* f, StateRecord* s) {
    // The pose is chosen on its first frame: above half the maximum life the fresh one.
    RunChosenPose(f, s, f->life <= MaxLifeTable[FIGHTER_HAN] / 2, &WIN_FRESH, &WIN_WORN);
}
