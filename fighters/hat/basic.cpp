// hat's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling (with the glide after an air dash) and landing, the dashes,
// the air dashes and the victory pose.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "states/common.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture LANDING = {29, 37};  // touching down; also the jumps' take-off sprite

// hat's neutral states are dodge-system states: they never arm the guard
// timing of the other defence systems (UnguardedNeutralMove).

// clang-format off
// 2 stand: sixteen steps of 10 frames, looping.
constexpr MoveRow STAND = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {10, 7, 0}, {10, 8, 1}, {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {10, 8, 5}, {10, 7, 0}, {10, 8, 1},
    {10, 9, 2}, {10, 10, 3}, {10, 11, 4}, {10, 8, 5}, {10, 9, 6}, {10, 10, 7}, {10, 11, 8}, {10, 8, 9},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 12, 82}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: eight steps of 6 frames, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 13, 10, {6, 6, 6, 6, 6, 6, 6, 6}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 21, 18, {6, 6, 6, 6, 6, 6, 6, 6}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -23, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up, 9 crouch turn
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, NO_LOOP, 29, 26, {3, 3, 3}),
    POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 31, 28}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 31, 28}, {3, 30, 27}, {3, 29, 26}}),
    POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 32, 83}}), POSTURE_CROUCHING,
    STATE_CROUCH);

// 1 round intro: sprites 0..3 eight times, then 4, 5, 7, 6; box frame 0 throughout.
constexpr StepTable INTRO_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0}, {5, 0, 0}, {5, 1, 0}, {5, 2, 0}, {5, 3, 0},
    {5, 4, 0}, {5, 5, 0}, {5, 7, 0}, {5, 6, 0},
});

// 136 victory pose by the life left; the last step holds until the round ends.
constexpr StepTable WIN_HIGH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 354, 0}, {65535, 355, 0}});
constexpr StepTable WIN_LOW_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {10, 356, 0}, {10, 357, 0}, {10, 358, 0}, {10, 359, 0}, {65535, 360, 0},
});
constexpr StepTable WIN_MIDDLE_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 351, 0}, {10, 352, 0}, {65535, 353, 0}});
// clang-format on

constexpr MoveRow INTRO =
    PresentationMove(INTRO_STEPS, {.voice = 0, .choices = 2, .priority = 1}, STATE_STAND, FULL_INVULN);
constexpr MoveRow WIN_HIGH =
    PresentationMove(WIN_HIGH_STEPS, {.voice = 2, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_LOW =
    PresentationMove(WIN_LOW_STEPS, {.voice = 3, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_MIDDLE =
    PresentationMove(WIN_MIDDLE_STEPS, {.voice = 4, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

constexpr Picture LIFT_OFF = {33, 30};

// clang-format off
// Two take-off frames on the ground with only the specials open, then the
// lift-off frame. One air jump, air dash, air attack and air special per jump.
// Arcs by variant: 0 up, 1 forward, 2 back, 3 straight drop and 4 high
// forward (air jumps only).
constexpr JumpRow JUMP = {
    .move = JumpMove({LANDING.sprite, 29}, 2, WINDOWS_AIR),
    .arcs = {{0, -178, 6}, {38, -178, 6}, {-38, -178, 6}, {0, 0, 6}, {38, -231, 6}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};
// Built for the plan; no check of hat's requests it. Variants 3 and 4 are not entered.
constexpr JumpRow SUPER_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -205, 7}, {38, -205, 7}, {-38, -205, 7}, {0, 0, 7}, {38, -205, 7}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
    .after_image_frames = 30,
};

// ---- falling, the glide and landing ----

// 21: the picture by vertical speed (vy <= -120, -119..-60, -59..-30, -29..-1,
// 0..29, 30..59, 60..119, and from 120 two pictures taking turns every 5
// frames, counted from the fall's second frame; column 8 is never chosen by
// speed). The fall keeps whatever motion started it and ends only on touching
// down.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 9,
    //          column:  0     1    2    3   4   5   6     7      (8: never)
    .vy_top =         {-120, -60, -30, -1, 29, 59, 119, 32767},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{33, 34, 35, 35, 36, 37, 37, 38, 39},
                {33, 34, 40, 41, 42, 43, 44, 38, 39},
                {33, 34, 44, 43, 42, 41, 40, 38, 39}},
    .boxes =   {{30, 31, 32, 32, 33, 34, 34, 35, 36},
                {39, 40, 41, 42, 43, 44, 45, 46, 47},
                {51, 52, 53, 54, 55, 56, 57, 58, 59}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,
    .alternate_early = 1,
};
// clang-format on

// 26, 27 and the glide of the fall after them (variants 5 forward and 6
// back): 11 level frames, then the straight fall's pictures (variant 3).
constexpr AirDashRow AIR_DASH = {
    .glides = {{165, 38, {59, 78}}, {-155, -38, {61, 80}}},
    .glide_frames = 11,
    .drop_gravity = 6,
    .drop_variant = 3,
};

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// 23 and 25: seven steps of 3 frames, after the first pass steps 1..6 loop;
// the slide keeps 80% of its speed a frame. The sound on the first frame,
// walking from the 11th; the forward dash raises dust every 8 frames.
// clang-format off
constexpr DashRow DASH = {
    .move = DashMove(CountingSteps(LAYER_KEEP, 1, 45, 62, {3, 3, 3, 3, 3, 3, 3}), 135, 80),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 8,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
    .sound_first_only = 1,
};
constexpr DashRow BACK_DASH = {
    .move = DashMove(CountingSteps(LAYER_KEEP, 1, 52, 70, {3, 3, 3, 3, 3, 3, 3}), -113, 80),
    .dust = {.kind = -1},
    .dust_sound = 1,
    .dust_every = 0,
    .windows = KindBit(ACTION_KIND_JUMP) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// clang-format on

constexpr MoveRow DASH_STOP = DashStopMove({45, 69}, 8);

}  // namespace

void hat_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void hat_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void hat_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void hat_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void hat_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void hat_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void hat_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void hat_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void hat_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }

void hat_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void hat_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void hat_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }

void hat_RunFall(Fighter* f, StateRecord* s) {
    // The glide does not look for the floor: it holds its height.
    if (Gliding(s)) RunGlideRow(f, s, &AIR_DASH);
    else RunFallRow(f, s, &FALL);
}

void hat_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void hat_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void hat_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void hat_RunBackDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &BACK_DASH); }

void hat_RunAirDash(Fighter* f, StateRecord* s) { RunAirDashRow(f, s, &AIR_DASH); }

void hat_RunAirDashFall(Fighter* f, StateRecord* s) {}

void hat_RunWin(Fighter* f, StateRecord* s) {
    // Chosen again on every frame by the life left against the maximum.
    const int32_t max = MaxLifeTable[FIGHTER_HAT];
    const MoveRow* pose = &WIN_MIDDLE;
    if (f->life > max * 3 / 4) pose = &WIN_HIGH;
    else if (f->life < max / 4) pose = &WIN_LOW;
    RunMove(f, s, pose);
}
