// men's basic moves: round intro, standing, walking, crouching and turning,
// jumps and super jumps, falling and landing, dashes and the victory pose, on
// the basic moves' plan of the fighter kit. men's neutral states offer no
// guard of their own: the push guard takes its input after the action scan.

#include "fighters/kit/basic.h"

#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"

namespace {

constexpr Picture CROUCHED = {21, 15};  // before a jump
constexpr Picture LANDING = {21, 23};

// clang-format off
// Steps: {frames, sprite, box frame}.
// 2 stand: six steps of 10 frames, looping.
constexpr MoveRow STAND = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {10, 8, 0}, {10, 9, 1}, {10, 10, 2}, {10, 11, 3}, {10, 12, 4}, {10, 9, 5},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn, 9 crouch turn: 5 frames.
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 14, 56}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 24, 57}}), POSTURE_CROUCHING, STATE_CROUCH);

// 4 walk forward, 5 walk back: six steps of 8 frames, cycling, back through the same pictures.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 15, 6, {8, 8, 8, 8, 8, 8}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 49, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {8, 20, 11}, {8, 19, 10}, {8, 18, 9}, {8, 17, 8}, {8, 16, 7}, {8, 15, 6},
}), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -33, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up
constexpr MoveRow CROUCH_DOWN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 21, 12}, {3, 22, 13}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 23, 14}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 22, 13}, {3, 21, 12}}), POSTURE_STANDING, STATE_STAND);

// 1 round intro, by the opponent; box frame 0 throughout, the voice on step 1.
constexpr MoveRow INTRO_SHORT = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {40, 5, 0}, {5, 6, 0}, {5, 7, 0}, {5, 6, 0}, {5, 5, 0}, {5, 2, 0}, {5, 3, 0}, {5, 4, 0},
}), {.voice = 2, .priority = 1, .step = 1}, STATE_STAND);
constexpr MoveRow INTRO_LONG = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {130, 0, 0}, {5, 1, 0}, {5, 0, 0}, {5, 1, 0}, {5, 0, 0}, {5, 1, 0}, {5, 0, 0},
    {5, 1, 0}, {5, 0, 0}, {5, 1, 0}, {5, 0, 0}, {5, 2, 0}, {5, 3, 0}, {5, 4, 0},
}), {.voice = 0, .choices = 2, .priority = 1, .step = 1}, STATE_STAND);

// The opponents against whom men plays the shorter intro.
constexpr uint32_t SHORT_INTRO_OPPONENTS = FighterBit(FIGHTER_RAN) | FighterBit(FIGHTER_PAT) |
                                           FighterBit(FIGHTER_MAR) | FighterBit(FIGHTER_SHI) | FighterBit(FIGHTER_MIK);

// 136 victory pose by the life left on entry; the last step holds until the
// round ends; box frame 0.
constexpr MoveRow WIN_LONG = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {5, 43, 0}, {5, 318, 0}, {5, 319, 0}, {5, 320, 0}, {5, 321, 0}, {5, 322, 0}, {5, 321, 0},
    {5, 322, 0}, {5, 321, 0}, {5, 322, 0}, {5, 321, 0}, {5, 322, 0}, {65535, 323, 0},
}), {.voice = 6, .choices = 2, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_SHORT = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {5, 309, 0}, {5, 310, 0}, {5, 311, 0}, {5, 312, 0}, {5, 313, 0}, {5, 314, 0}, {5, 315, 0},
    {5, 316, 0}, {65535, 317, 0},
}), {.voice = 3, .choices = 3, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps, which nothing of men's asks for.
constexpr Picture LIFT_OFF = {25, 16};
// 10..12: one air jump, one air normal, one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -178, 7}, {49, -178, 7}, {-49, -178, 7}, {0, 0, 7}, {0, 88, 7}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};
// 13..17: the jump's arcs, with the box frame of the direction.
constexpr JumpRow AIR_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -178, 7}, {49, -178, 7}, {-49, -178, 7}, {0, 0, 7}, {0, 88, 7}},
    .lift_off = {{25, 16}, {25, 25}, {25, 36}, {25, 16}, {25, 16}},
};
// 18..20: higher, leaving after-images; no air jump after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 4, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -222, 8}, {49, -222, 8}, {-49, -222, 8}, {0, 0, 8}, {0, 110, 8}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// From vy 50 on, columns 7 and 8 take turns every 5 frames.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 8,
    //          column:  0    1    2    3   4   5   6   (7: the rest)
    .vy_top =         {-70, -50, -30, -10,  9, 29, 49},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{25, 26, 27, 27, 28, 29, 29, 30, 31}, {25, 26, 32, 33, 34, 35, 36, 30, 31},
                {25, 26, 36, 35, 34, 33, 32, 30, 31}},
    .boxes =   {{16, 17, 18, 18, 19, 20, 20, 21, 22}, {25, 26, 27, 28, 29, 30, 31, 32, 33},
                {36, 37, 38, 39, 40, 41, 42, 43, 44}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,
};

constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// 23: sprite 37 for 6 frames, then 38..40 repeating; dust every 10 frames;
// walking out of it from its 11th frame.
constexpr DashRow DASH = {
    .move = DashMove(Steps(LAYER_KEEP, 1, {{6, 37, 46}, {6, 38, 47}, {6, 39, 48}, {6, 40, 49}}), 147),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 10,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};

constexpr MoveRow DASH_STOP = DashStopMove({21, 12}, 8);

// 25: a hop back whose arc (vy -45, gravity 5) lasts 18 frames, 44 and 45
// taking turns every 3, then 5 frames on the floor.
constexpr uint8_t BACK_DASH_LAND_STEP = 6;
constexpr BackDashRow BACK_DASH = {
    .move = BackHopMove(Steps(LAYER_KEEP, NO_LOOP, {
        {3, 44, 53}, {3, 45, 54}, {3, 44, 53}, {3, 45, 54}, {3, 44, 53}, {3, 45, 54}, {5, 43, 54},
    }), 0, BACK_DASH_LAND_STEP, {-63, -45, 5}),
    .airborne_first = 0,
    .airborne_last = BACK_DASH_LAND_STEP - 1,
    .air_move_first = 0,
    .air_move_last = BACK_DASH_LAND_STEP - 1,
};
// clang-format on

}  // namespace

void men_RunIntro(Fighter* f, StateRecord* s) {
    const bool short_intro = InFighterSet(SHORT_INTRO_OPPONENTS, f->opponent->player->fighter_id);
    RunMove(f, s, short_intro ? &INTRO_SHORT : &INTRO_LONG);
}

void men_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void men_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void men_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void men_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void men_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void men_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void men_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void men_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void men_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void men_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &AIR_JUMP); }
void men_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void men_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void men_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void men_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void men_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void men_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void men_RunWin(Fighter* f, StateRecord* s) {
    // Above three quarters of the maximum life on entry, the long pose.
    RunChosenPose(f, s, f->life > MaxLifeTable[FIGHTER_MEN] * 3 / 4, &WIN_SHORT, &WIN_LONG);
}
