// lit's basic moves: round intro, standing, walking, crouching and turning,
// jumps and high jumps, falling and landing, dashes, air dashes and the
// victory pose, on the basic moves' plan of the fighter kit. Only landing
// lets lit guard on its own; the absorb stance is its defence.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

constexpr Picture CROUCHED = {78, 63};  // before a jump
constexpr Picture LANDING = {88, 73};

// clang-format off
// Steps: {frames, sprite, box frame}.
// 2 stand: twelve steps of 5 frames, looping.
constexpr MoveRow STAND = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 14, 0,
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), POSTURE_STANDING, STATE_NONE);

// 3 turn, 9 crouch turn: 6 frames.
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 26, 104}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{6, 77, 105}}), POSTURE_CROUCHING, STATE_CROUCH);

// 4 walk forward, 5 walk back: eighteen steps of 5 frames each.
constexpr uint16_t WALK_FRAMES[] = {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5};
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 27, 12, WALK_FRAMES),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 45, 30, WALK_FRAMES),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (standing already).
constexpr MoveRow CROUCH_DOWN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 63, 48}, {3, 64, 49}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 65, 50,
    {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 64, 49}, {3, 63, 48}}), POSTURE_STANDING, STATE_STAND);

// 1 round intro: forty steps of 5 frames on box frame 188.
constexpr int16_t INTRO_SPRITES[] = {0, 1, 2, 3, 4, 5, 2, 3, 4, 5, 6, 7, 8, 9, 8, 9, 2, 3, 4, 5,
                                     2, 3, 10, 11, 12, 13, 2, 3, 4, 5, 10, 11, 12, 13, 2, 3, 4, 5, 1, 0};
// clang-format on
constexpr StepTable IntroSteps() {
    StepTable steps = {40, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 40; ++i) steps.rows[i] = {5, INTRO_SPRITES[i], 188};
    return steps;
}
constexpr MoveRow INTRO =
    PresentationMove(IntroSteps(), {.voice = 0, .choices = 2, .priority = 1, .step = 1}, STATE_STAND);

// 136 victory pose: nine steps of 10 frames, the last held until the round ends.
constexpr StepTable WinSteps() {
    StepTable steps = {10, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 10; ++i) steps.rows[i] = {(uint16_t)(i == 9 ? 65535 : 10), (int16_t)(354 + i), 189};
    return steps;
}
// Not invulnerable in the victory pose.
constexpr MoveRow WIN =
    PresentationMove(WinSteps(), {.voice = 2, .choices = 2, .priority = 1}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps. The take-off and air-jump pictures by variant.
constexpr Picture LIFT_OFF[JUMP_VARIANTS] = {{79, 64}, {90, 75}, {97, 84}, {79, 64}, {79, 64}};

// 10..12, and 13..17 on the same arcs: one air jump, one air dash, one air
// normal, one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, TAKE_OFF_WINDOWS),
    .arcs = {{0, -128, 5}, {41, -128, 5}, {-41, -128, 5}, {0, 0, 5}, {0, 0, 5}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};

// 18..20: higher, leaving after-images; no air jump after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 4, TAKE_OFF_WINDOWS),
    .arcs = {{0, -148, 6}, {41, -148, 6}, {-41, -148, 6}, {0, 0, 6}, {0, -20, 6}},
    .lift_off = {LIFT_OFF[0], LIFT_OFF[1], LIFT_OFF[2], LIFT_OFF[3], LIFT_OFF[4]},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// 21: the picture by vertical speed; from vy 50 down two pictures take turns
// every 5 frames (column 8 is never chosen by speed).
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 9,
    //          column:  0    1    2    3   4   5   6     7      (8: never)
    .vy_top =         {-70, -50, -30, -10, 9, 29, 49, 32767},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 read row 0
    .sprites = {{79, 80, 81, 82, 83, 84, 85, 86, 87},
                {90, 90, 91, 92, 93, 94, 94, 90, 95},
                {97, 97, 94, 93, 92, 91, 91, 90, 95}},
    .boxes =   {{64, 65, 66, 67, 68, 69, 70, 71, 72},
                {75, 75, 76, 77, 78, 79, 79, 80, 81},
                {84, 84, 85, 86, 87, 88, 88, 89, 90}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,
};
// clang-format on

// 26, 27: one frame on the jump's arc, {vx forward, vy, gravity} by variant
// (0 toward the opponent, 1 away); the fall after it offers nothing for its
// first 20 frames.
constexpr MoveRow AIR_DASH = AirDashMove(STATE_FALL);
constexpr JumpArc AIR_DASH_ARCS[2] = {{81, -64, 5}, {-71, -64, 5}};
constexpr int32_t AIR_DASH_FALL_FIRST = 5;  // the fall's variant after 26 (6 after 27)
constexpr int32_t AIR_DASH_FALL_SHUT_FRAMES = 20;

constexpr FallRow ShutFall() {
    FallRow row = FALL;
    row.move.windows = WINDOWS_NONE;
    return row;
}
constexpr FallRow SHUT_FALL = ShutFall();

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// 23 and 25: six pictures of 3 frames, cycling every 18 frames.
// clang-format off
constexpr DashRow DASH = {
    .move = DashMove(CountingSteps(LAYER_KEEP, 0, 98, 92, {3, 3, 3, 3, 3, 3}), 90),
    .dust = {.kind = 1, .dx = -640},
    .dust_sound = 1,
    .dust_every = 9,
    .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
    .late_windows = KindBit(ACTION_KIND_MOVE),
    .late_from = 10,
};
// The back dash's dust faces away, ahead of lit.
constexpr DashRow BACK_DASH = {
    .move = DashMove(CountingSteps(LAYER_KEEP, 0, 104, 98, {3, 3, 3, 3, 3, 3}), -93),
    .dust = {.kind = 1, .dx = 640},
    .dust_sound = 1,
    .dust_every = 9,
    .windows = KindRange(ACTION_KIND_MOVE, ACTION_KIND_JUMP) | WINDOWS_SPECIALS,
    .dust_faces_back = 1,
};
// clang-format on

// 24: 8 frames, every window shut until the last.
constexpr MoveRow DASH_STOP = DashStopMove({63, 48}, 8);

}  // namespace

void lit_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void lit_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void lit_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void lit_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void lit_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void lit_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void lit_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void lit_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void lit_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void lit_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void lit_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void lit_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void lit_RunFall(Fighter* f, StateRecord* s) {
    const int32_t variant = s->variant;
    if (variant < AIR_DASH_FALL_FIRST) {
        RunFallRow(f, s, &FALL);
        return;
    }
    // After an air dash: the forward or back pictures, shut for a while.
    s->variant = variant - AIR_DASH_FALL_FIRST + 1;
    RunFallRow(f, s, s->step_frame < AIR_DASH_FALL_SHUT_FRAMES ? &SHUT_FALL : &FALL);
    s->variant = variant;
}
void lit_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void lit_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void lit_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }

void lit_RunBackDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &BACK_DASH); }

void lit_RunAirDash(Fighter* f, StateRecord* s) {
    const int32_t variant = s->variant == 1 ? 1 : 0;
    UseAirMoves(f, 0, 1, 0, 0);
    RunMove(f, s, &AIR_DASH);
    StartJumpArc(f, &AIR_DASH_ARCS[variant]);
    SetSprite(f, LIFT_OFF[variant + 1].sprite, LAYER_KEEP, LIFT_OFF[variant + 1].box);
    s->variant = variant + AIR_DASH_FALL_FIRST;
}

void lit_RunWin(Fighter* f, StateRecord* s) { RunMove(f, s, &WIN); }
