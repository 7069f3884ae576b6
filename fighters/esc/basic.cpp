// esc's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes, air dashes and the victory pose, on the
// basic moves' plan of the fighter kit. The walk and the dash alone run
// quicker in esc's power-up; the neutral states offer no guard of their own
// (the push guard is taken by the check of kind 0).

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

constexpr Picture CROUCHED = {39, 22};  // before a jump
constexpr Picture LANDING = {39, 30};

constexpr MoveRow Neutral(const StepTable& steps, uint8_t posture, int32_t next, MotionRow motion = STOP_EVERY_FRAME) {
    return UnguardedNeutralMove(steps, posture, next, motion);
}

// clang-format off
// Steps: {frames, sprite, box frame}.
// 1 round intro: 190 frames, sprite = step, box frame 135 throughout.
constexpr MoveRow INTRO = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {60, 0, 135}, {3, 1, 135}, {3, 2, 135}, {3, 3, 135}, {3, 4, 135}, {3, 5, 135}, {3, 6, 135}, {3, 7, 135},
    {3, 8, 135}, {3, 9, 135}, {3, 10, 135}, {5, 11, 135}, {5, 12, 135}, {5, 13, 135}, {5, 14, 135}, {5, 15, 135},
    {5, 16, 135}, {65, 17, 135}, {5, 18, 135},
}), VoiceCue{.voice = 2, .priority = 1, .step = 1}, STATE_STAND);

// 2 stand: seven poses of 6 frames, cycling.
constexpr MoveRow STAND = Neutral(CountingSteps(LAYER_KEEP, 0, 19, 0, {6, 6, 6, 6, 6, 6, 6}), POSTURE_STANDING,
                                  STATE_NONE);
// 3 turn, 9 crouch turn: five frames.
constexpr MoveRow TURN = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{5, 26, 69}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{5, 42, 70}}), POSTURE_CROUCHING, STATE_CROUCH);

// 4 walk forward, 5 walk back: six steps of 8 frames, cycling; in the
// power-up 4 frames a step at twice the speed.
constexpr int16_t WALK_FORWARD_SPEED = 49;
constexpr int16_t WALK_BACK_SPEED = -33;
constexpr MoveRow Walk(const StepTable& steps, int16_t speed) {
    return Neutral(steps, POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, speed, 0, 1, 0, MOTION_STEP));
}
constexpr StepTable WALK_FORWARD_STEPS = CountingSteps(LAYER_KEEP, 0, 27, 7, {8, 8, 8, 8, 8, 8});
constexpr StepTable WALK_BACK_STEPS = CountingSteps(LAYER_KEEP, 0, 33, 13, {8, 8, 8, 8, 8, 8});
constexpr uint16_t QUICK_WALK[] = {4, 4, 4, 4, 4, 4};
constexpr QuickPair<MoveRow> WALK_FORWARD = {
    Walk(WALK_FORWARD_STEPS, WALK_FORWARD_SPEED),
    QuickMove(Walk(WALK_FORWARD_STEPS, 2 * WALK_FORWARD_SPEED), QUICK_WALK),
};
constexpr QuickPair<MoveRow> WALK_BACK = {
    Walk(WALK_BACK_STEPS, WALK_BACK_SPEED),
    QuickMove(Walk(WALK_BACK_STEPS, 2 * WALK_BACK_SPEED), QUICK_WALK),
};

// 6 crouch down, 8 stand up: two poses of 3 frames; 7 crouch holds.
constexpr MoveRow CROUCH_DOWN = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{3, 39, 19}, {3, 40, 20}}), POSTURE_CROUCHING,
                                        STATE_CROUCH);
constexpr MoveRow CROUCH = Neutral(Steps(LAYER_KEEP, 0, {{1, 41, 21}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = Neutral(Steps(LAYER_KEEP, NO_LOOP, {{3, 40, 20}, {3, 39, 19}}), POSTURE_STANDING,
                                     STATE_STAND);

// 136 victory pose by life: above three quarters of the maximum the fresh
// form; the last pose holds for the rest of the round.
constexpr MoveRow WinPose(int16_t first, int16_t voice, uint8_t choices) {
    StepTable steps = {13, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 13; ++i) {
        const int16_t sprite = i < 5 ? (int16_t)(first + i) : (int16_t)(first + 3 + (i - 5) % 2);
        steps.rows[i] = {(uint16_t)(i < 12 ? 5 : 65535), sprite, 136};
    }
    return PresentationMove(steps, VoiceCue{.voice = voice, .choices = choices, .priority = 1}, STATE_NONE,
                            GROUND_MOVE_INVULN);
}
constexpr MoveRow WIN_FRESH = WinPose(351, 6, 2);
constexpr MoveRow WIN_WORN = WinPose(356, 3, 3);

// ---- jumps ----

// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back; the
// extra air jumps are never asked for and rise straight.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -138, 5}, {49, -138, 5}, {-49, -138, 5}, {0, -138, 5}, {0, -138, 5}},
    .lift_off = {{43, 23}, {43, 23}, {43, 23}, {43, 23}, {43, 23}},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};
// The air jump leans its box frame by direction.
constexpr JumpRow AIR_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -138, 5}, {49, -138, 5}, {-49, -138, 5}, {0, -138, 5}, {0, -138, 5}},
    .lift_off = {{43, 23}, {43, 32}, {43, 43}, {43, 23}, {43, 23}},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};
// 18..20: routed though esc never asks for them.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 4, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -172, 6}, {49, -172, 6}, {-49, -172, 6}, {0, -172, 6}, {0, -172, 6}},
    .lift_off = {{43, 23}, {43, 23}, {43, 23}, {43, 23}, {43, 23}},
    .enabled = {0, 1, 1, 1},
    .counts = {0, 1, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// From vy 50 on, columns 7 and 8 take turns every 5 frames.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 8,
    //          column:  0    1    2    3   4   5   6   (7: the rest)
    .vy_top =         {-70, -50, -30, -10,  9, 29, 49},
    .picture_row = {0, 1, 2, 0, 0},  // variants 0, 3, 4 and any other read row 0
    .sprites = {{43, 44, 45, 45, 46, 47, 47, 48, 49}, {43, 44, 50, 51, 52, 53, 54, 48, 49},
                {43, 44, 54, 53, 52, 51, 50, 48, 49}},
    .boxes =   {{23, 24, 25, 25, 26, 27, 27, 28, 29}, {32, 33, 34, 35, 36, 37, 38, 39, 40},
                {43, 44, 45, 46, 47, 48, 49, 50, 51}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,  // with 8, every 5 frames
};
// clang-format on

// The fall after an air dash: the same landing, its windows by frame.
constexpr MoveRow DashDropMove() {
    MoveRow row = FallMove(LANDING);
    row.windows = WINDOWS_OWN;
    return row;
}
constexpr MoveRow DASH_DROP = DashDropMove();

constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// 23: six poses of 5 frames, dust every 10 frames from the first; walking
// out of it from its 11th frame. In the power-up twice as fast, 3-frame
// poses and dust every 5 frames.
constexpr int16_t DASH_SPEED = 147;
constexpr DashRow Dash(const StepTable& steps, int16_t speed, uint8_t dust_every) {
    return {
        .move = DashMove(steps, speed),
        .dust = {.kind = 1, .dx = -640},
        .dust_sound = 1,
        .dust_every = dust_every,
        .windows = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_DASH_A, ACTION_KIND_DASH_C) | WINDOWS_SPECIALS,
        .late_windows = KindBit(ACTION_KIND_MOVE),
        .late_from = 10,
    };
}
constexpr StepTable DASH_STEPS = CountingSteps(LAYER_KEEP, 0, 55, 53, {5, 5, 5, 5, 5, 5});
constexpr StepTable QUICK_DASH_STEPS = CountingSteps(LAYER_KEEP, 0, 55, 53, {3, 3, 3, 3, 3, 3});
constexpr QuickPair<DashRow> DASH = {Dash(DASH_STEPS, DASH_SPEED, 10), Dash(QUICK_DASH_STEPS, 2 * DASH_SPEED, 5)};

constexpr MoveRow DASH_STOP = DashStopMove({39, 19}, 8);

// 25: a hop back, hanging on its first step.
constexpr MoveRow BackHop() {
    MoveRow row = BackHopMove(
        Steps(LAYER_KEEP, NO_LOOP, {{2, 39, 59}, {5, 64, 60}, {5, 65, 61}, {5, 64, 60}, {5, 65, 61}, {2, 39, 62}}), 1,
        5, JumpArc{-88, -20, 2});
    row.motion[0] = MoveOn(0, 0, 0, -1, 0, 1, MOTION_GRAVITY);
    return row;
}
constexpr BackDashRow BACK_DASH = {
    .move = BackHop(),
    .airborne_first = 0,
    .airborne_last = 4,
    .air_move_first = 0,
    .air_move_last = 4,
};

// 26, 27 and the fall after them: no level flight, an arc from the dash's
// frame; three pictures in turn while it drops, nothing offered for 10 frames.
constexpr AirDashRow AIR_DASH = {
    .glides = {{125, 0, {61, 63}}, {-115, 0, {64, 66}}},
    .glide_frames = 10,
    .drop_gravity = 5,
    .drop_variant = 0,
    .drops_at_once = 1,
    .drop_vy = -48,
    .drop_pictures = 3,
    .drop_windows = WINDOWS_AIR,
};

// Three quarters of the maximum life: above it the fresh victory pose.
constexpr int32_t FRESH_LIFE_QUARTERS = 3;

}  // namespace

void esc_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void esc_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void esc_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void esc_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &WALK_FORWARD)); }
void esc_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &WALK_BACK)); }
void esc_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void esc_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void esc_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void esc_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void esc_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void esc_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &AIR_JUMP); }
void esc_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }

void esc_RunFall(Fighter* f, StateRecord* s) {
    if (Gliding(s)) RunDashDrop(f, s, &DASH_DROP, &AIR_DASH);
    else RunFallRow(f, s, &FALL);
}

void esc_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void esc_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &DASH)); }
void esc_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void esc_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }
void esc_RunAirDash(Fighter* f, StateRecord* s) { RunAirDashRow(f, s, &AIR_DASH); }

void esc_RunWin(Fighter* f, StateRecord* s) {
    const int32_t fresh_above = MaxLifeTable[FIGHTER_ESC] * FRESH_LIFE_QUARTERS / 4;
    RunChosenPose(f, s, f->life <= fresh_above, &WIN_FRESH, &WIN_WORN);
}
