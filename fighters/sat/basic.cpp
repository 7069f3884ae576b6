// sat's basic moves: round intro, standing, walking, crouching and turning,
// jumps and super jumps, falling and landing, dashes and the win pose, all on
// the basic moves' plan of the fighter kit.

#include "fighters/kit/basic.h"

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "fighters/sat/sat_states.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture CROUCHED = {19, 21};  // before a jump
constexpr Picture LANDING = {19, 29};   // touching down
constexpr Picture LIFT_OFF = {23, 22};  // the take-off and the air jump, every variant

// sat's neutral states are dodge-system states: they never arm the guard
// timing of the other defence systems (UnguardedNeutralMove).

// clang-format off
// 2 stand: six steps of 7 frames, looping.
constexpr MoveRow STAND = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 6, 0, {7, 7, 7, 7, 7, 7}),
    POSTURE_STANDING, STATE_NONE);

// 3 turn: 5 frames
constexpr MoveRow TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 12, 62}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back (slower, its pictures backwards): six steps of 7 frames, cycling.
constexpr MoveRow WALK_FORWARD = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, 0, 13, 6, {7, 7, 7, 7, 7, 7}),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 30, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = UnguardedNeutralMove(StepsFromBox(LAYER_KEEP, 0, {7, 7, 7, 7, 7, 7},
    {18, 17, 16, 15, 14, 13}, 12), POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -23, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = UnguardedNeutralMove(CountingSteps(LAYER_KEEP, NO_LOOP, 19, 18, {3, 3, 3}),
    POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = UnguardedNeutralMove(Steps(LAYER_KEEP, 0, {{1, 21, 20}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 21, 20}, {3, 20, 19}, {3, 19, 18}}),
    POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = UnguardedNeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 22, 63}}), POSTURE_CROUCHING,
    STATE_CROUCH);

// 1 round intro: 200 frames on box frame 137, out of everyone's reach.
constexpr MoveRow INTRO = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {50, 0, 137}, {5, 1, 137}, {5, 2, 137}, {5, 1, 137}, {5, 0, 137}, {5, 1, 137},
    {5, 0, 137}, {100, 3, 137}, {5, 4, 137}, {5, 5, 137}, {5, 6, 137}, {5, 7, 137},
}), VoiceCue{}, STATE_STAND);

// 136 win pose, by the life left on entry; the last step holds until the round ends.
constexpr MoveRow WIN_FRESH = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {5, 226, 138}, {5, 227, 138}, {5, 228, 138}, {5, 0, 138}, {5, 2, 138}, {5, 1, 138},
    {5, 0, 138}, {5, 1, 138}, {65535, 0, 138},
}), VoiceCue{}, STATE_NONE, GROUND_MOVE_INVULN);
constexpr MoveRow WIN_WORN = PresentationMove(Steps(LAYER_KEEP, NO_LOOP, {
    {5, 229, 138}, {5, 230, 138}, {5, 231, 138}, {5, 230, 138}, {5, 231, 138}, {5, 230, 138},
    {65535, 232, 138},
}), VoiceCue{}, STATE_NONE, GROUND_MOVE_INVULN);

// ---- jumps ----

// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back; 3 and 4
// belong to air jumps nothing requests.
// 10..12: one air jump, no air dash, one air normal, one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR),
    .arcs = {{0, -158, 6}, {33, -158, 6}, {-33, -158, 6}, {0, 0, 6}, {38, -231, 6}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};

// 18..20: higher, with after-images, and no air jump after it. No check of
// sat's requests them.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove(CROUCHED, 2, WINDOWS_AIR),
    .arcs = {{0, -185, 7}, {33, -185, 7}, {-33, -185, 7}, {0, 0, 7}, {38, -258, 7}},
    .lift_off = {LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF, LIFT_OFF},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};

// ---- falling and landing ----

// Columns by vertical speed; the fastest drop (column 7) takes turns with
// column 8 every 5 frames, counted from the fall's first frame as 1.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 9,
    //          column:  0     1    2    3   4   5   6     7      (8: never chosen)
    .vy_top =         {-120, -60, -30, -1, 29, 59, 119, 32767, 32767},
    .picture_row = {0, 1, 2, 0, 0},
    .sprites = {{23, 24, 25, 25, 26, 27, 27, 28, 29},
                {23, 24, 30, 31, 32, 33, 34, 28, 29},
                {23, 24, 34, 33, 32, 31, 30, 28, 29}},
    .boxes =   {{22, 23, 24, 24, 25, 26, 26, 27, 28},
                {31, 32, 33, 34, 35, 36, 37, 38, 39},
                {42, 43, 44, 45, 46, 47, 48, 49, 50}},
    .guard_needs_air_normal = 0,
    .alternating = 1u << 7,
    .alternate_early = 1,
};

// 22: five frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 5);

// ---- dashes ----

// 23: six steps of 3 frames, cycling, sliding and keeping 80% of its speed a frame.
constexpr DashRow DASH = ForwardDash(CountingSteps(LAYER_KEEP, 0, 35, 52, {3, 3, 3, 3, 3, 3}), 95, 80);

// 24: 8 frames with every window shut.
constexpr MoveRow DASH_STOP = DashStopMove({19, 18}, 8);

// 25: a low hop backwards on steps 1..3, landing dust on step 4.
constexpr BackDashRow BACK_DASH =
    HopBackDash(Steps(LAYER_KEEP, NO_LOOP, {{1, 19, 58}, {5, 41, 59}, {5, 42, 60}, {5, 41, 59}, {5, 19, 61}}), 1, 4, {-70, -38, 5});
// clang-format on

}  // namespace

void sat_RunIntro(Fighter* f, StateRecord* s) { RunMove(f, s, &INTRO); }
void sat_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void sat_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void sat_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void sat_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void sat_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void sat_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void sat_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void sat_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void sat_RunJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &JUMP); }
void sat_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void sat_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpRow(f, s, &SUPER_JUMP); }
void sat_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void sat_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void sat_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void sat_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void sat_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void sat_RunWin(Fighter* f, StateRecord* s) {
    // Chosen on entry by the life left: above three quarters of the maximum
    // the fresh pose. Kept, as the two rows differ in length.
    const bool worn = f->life <= MaxLifeTable[FIGHTER_SAT] * 3 / 4;
    RunChosenPose(f, s, worn, &WIN_FRESH, &WIN_WORN);
}
