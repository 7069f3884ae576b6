// mak's basic moves: round intro, standing, walking, crouching and turning,
// jumps and super jumps, falling and landing, the dashes and the victory pose,
// on the basic moves' plan of the fighter kit. Only falling and landing let
// mak guard on its own; no other basic move allows it. mak has no air dash.

#include "fighters/kit/basic.h"

#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge_moves.h"
#include "fighters/mak/mak.h"
#include "fighters/mak/mak_states.h"

namespace {

constexpr Picture CROUCHED = {36, 24};  // before a jump
constexpr Picture LANDING = {36, 32};   // touching down

// clang-format off
// Steps: {frames, sprite, box frame}.
// 2 stand: four pictures five times over, then four more; 120 frames a cycle.
constexpr MoveRow STAND = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {
    {5, 15, 0}, {5, 16, 1}, {5, 17, 2}, {5, 18, 3},   //  0..3
    {5, 15, 0}, {5, 16, 1}, {5, 17, 2}, {5, 18, 3},   //  4..7
    {5, 15, 0}, {5, 16, 1}, {5, 17, 2}, {5, 18, 3},   //  8..11
    {5, 15, 0}, {5, 16, 1}, {5, 17, 2}, {5, 18, 3},   // 12..15
    {5, 15, 0}, {5, 16, 1}, {5, 17, 2}, {5, 18, 3},   // 16..19
    {5, 19, 4}, {5, 20, 5}, {5, 21, 6}, {5, 22, 7},   // 20..23
}), POSTURE_STANDING, STATE_NONE);

// 3 turn, 9 crouch turn: 5 frames.
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 23, 54}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN =
    UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 40, 55}}), POSTURE_CROUCHING, STATE_CROUCH);

// 4 walk forward, 5 walk back: six steps of 5 frames, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 24, 8, {5, 5, 5, 5, 5, 5}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 30, 14, {5, 5, 5, 5, 5, 5}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -30, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up: 9 frames each way.
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, NO_LOOP, 36, 20, {3, 3, 3}),
    POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 39, 23}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {
    {3, 38, 22}, {3, 37, 21}, {3, 36, 20},
}), POSTURE_STANDING, STATE_STAND);

// 1 round intro, by the opponent's fighter id: 175 frames against an even
// id, 201 against an odd one.
constexpr StepTable INTRO_EVEN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {120, 0, 121}, {5, 1, 121}, {5, 2, 121}, {5, 3, 121}, {5, 4, 121}, {5, 5, 121},
    {5, 6, 121}, {5, 7, 121}, {5, 8, 121}, {5, 9, 121}, {5, 10, 121}, {5, 11, 121},
});
constexpr StepTable INTRO_ODD_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {180, 200, 122}, {2, 201, 122}, {2, 202, 122}, {2, 203, 122}, {5, 12, 122}, {5, 13, 122}, {5, 14, 122},
});

// 136 victory pose by the life left; the last step holds until the round ends.
constexpr StepTable WIN_FRESH_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 297, 124}, {30, 298, 124}, {65535, 299, 124}});
constexpr StepTable WIN_WORN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{10, 294, 123}, {5, 295, 123}, {65535, 296, 123}});
// clang-format on

constexpr VoiceCue INTRO_VOICE = {.voice = 0, .choices = 2, .priority = 1, .step = 1};
constexpr MoveRow INTRO_EVEN = PresentationMove(INTRO_EVEN_STEPS, INTRO_VOICE, STATE_STAND);
constexpr MoveRow INTRO_ODD = PresentationMove(INTRO_ODD_STEPS, INTRO_VOICE, STATE_STAND);
// Not invulnerable in the victory pose: only air throws miss it.
constexpr VoiceCue WIN_VOICE = {.voice = 2, .choices = 2, .priority = 1};
constexpr MoveRow WIN_FRESH = PresentationMove(WIN_FRESH_STEPS, WIN_VOICE, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_WORN = PresentationMove(WIN_WORN_STEPS, WIN_VOICE, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// The take-off frame offers the jump, the three buttons and the specials.
constexpr uint32_t TAKE_OFF_WINDOWS =
    KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_A, ACTION_KIND_C) | WINDOWS_SPECIALS;
constexpr Picture LIFT_OFF_UP = {41, 25};    // variants 0, 3 and 4
constexpr Picture LIFT_OFF_SIDE = {41, 34};  // variants 1 and 2

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps, which nothing asks of mak. The air jump takes the jump's.
// 10..12: one air jump, one air normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 3, TAKE_OFF_WINDOWS),
    .arcs = {{0, -158, 6}, {31, -158, 6}, {-31, -158, 6}, {0, 0, 6}, {0, 0, 6}},
    .lift_off = {LIFT_OFF_UP, LIFT_OFF_SIDE, LIFT_OFF_SIDE, LIFT_OFF_UP, LIFT_OFF_UP},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};

// 18..20: higher, leaving after-images; no air jump after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 6, TAKE_OFF_WINDOWS),
    .arcs = {{0, -178, 7}, {31, -178, 7}, {-31, -178, 7}, {0, 0, 7}, {0, -20, 7}},
    .lift_off = {LIFT_OFF_UP, LIFT_OFF_SIDE, LIFT_OFF_SIDE, LIFT_OFF_UP, LIFT_OFF_UP},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// 21: the picture by vertical speed (column 7 takes turns with 8, which no
// speed chooses by itself).
constexpr int16_t FALL_SPRITES[3][9] = {{41, 42, 43, 43, 44, 43, 43, 42, 41},
                                        {41, 42, 45, 46, 47, 48, 49, 42, 41},
                                        {41, 42, 49, 48, 47, 46, 45, 42, 41}};
constexpr int16_t FALL_BOXES[3][9] = {{25, 26, 27, 27, 28, 29, 29, 30, 31},
                                      {34, 35, 36, 37, 38, 39, 40, 41, 42},
                                      {34, 35, 40, 39, 38, 37, 36, 41, 42}};
// clang-format on
constexpr FallRow FALL = FallBySpeed(LANDING, FALL_SPRITES, FALL_BOXES);

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// 23: sliding on, six pictures of 3 frames.
constexpr DashRow DASH = ForwardDash(CountingSteps(LAYER_KEEP, 0, 50, 44, {3, 3, 3, 3, 3, 3}), 110);

// 24: 8 frames shut, then standing.
constexpr MoveRow DASH_STOP = DashStopMove({36, 20}, 8);

// 25: a hop back from step 1, landing dust on step 5.
constexpr uint8_t BACK_DASH_LAND_STEP = 5;
constexpr BackDashRow BACK_DASH = {
    .move = BackHopMove(
        Steps(LAYER_KEEP, NO_LOOP, {{1, 36, 50}, {5, 56, 51}, {5, 57, 52}, {5, 56, 51}, {1, 57, 52}, {5, 36, 53}}), 1,
        BACK_DASH_LAND_STEP, {-49, -40, 5}),
    .airborne_first = 1,
    .airborne_last = BACK_DASH_LAND_STEP - 1,
    .air_move_first = 0,
    .air_move_last = BACK_DASH_LAND_STEP - 1,
};

// The victory pose's line: three quarters of the maximum life, rounded down.
uint16_t FreshLife() { return (uint16_t)(MaxLifeTable[FIGHTER_MAK] * 3 / 4); }

}  // namespace

void mak_RunIntro(Fighter* f, StateRecord* s) {
    const int32_t opponent = f->opponent->player->fighter_id;
    RunMove(f, s, opponent % 2 == 0 ? &INTRO_EVEN : &INTRO_ODD);
}

void mak_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void mak_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void mak_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void mak_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void mak_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void mak_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void mak_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void mak_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void mak_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void mak_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void mak_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void mak_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void mak_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void mak_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void mak_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void mak_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void mak_RunWin(Fighter* f, StateRecord* s) {
    // At or below three quarters of the maximum life (7875) the worn pose.
    RunChosenPose(f, s, f->life <= FreshLife(), &WIN_FRESH, &WIN_WORN);
}
