// tig's basic moves: round intro, standing, walking, crouching and turning,
// jumps, falling and landing, dashes and the victory pose, all on the basic
// moves' plan of the fighter kit.

#include "fighters/kit/basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"
#include "shell/game_state.h"

namespace {

// Steps: {frames, sprite, box frame}.
constexpr Picture LANDING = {31, 30};
constexpr int16_t CROUCHED_SPRITE = 31;  // before a jump
constexpr int16_t AIRBORNE_SPRITE = 35;  // the take-off frame and the air jump

// clang-format off
// 2 stand: six steps, looping.
constexpr MoveRow STAND = NeutralMove(Steps(LAYER_KEEP, 0, {
    {30, 10, 0}, {10, 11, 1}, {10, 12, 2}, {30, 13, 3}, {10, 12, 2}, {10, 11, 1},
}), POSTURE_STANDING, STATE_NONE);

// 3 turn: five frames.
constexpr MoveRow TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 14, 63}}), POSTURE_STANDING, STATE_STAND);

// 4 walk forward, 5 walk back: eight steps of 4 frames, cycling.
constexpr MoveRow WALK_FORWARD = NeutralMove(CountingSteps(LAYER_KEEP, 0, 15, 4, {4, 4, 4, 4, 4, 4, 4, 4}),
                                             POSTURE_STANDING, STATE_NONE,
                                             MoveOn(0, TO_LAST_STEP, 34, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = NeutralMove(CountingSteps(LAYER_KEEP, 0, 23, 12, {4, 4, 4, 4, 4, 4, 4, 4}),
                                          POSTURE_STANDING, STATE_NONE,
                                          MoveOn(0, TO_LAST_STEP, -24, 0, 1, 0, MOTION_STEP));

// 6 crouch down, 7 crouch, 8 stand up (crouching to its end), 9 crouch turn
constexpr MoveRow CROUCH_DOWN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 31, 20}, {3, 32, 21}}),
                                            POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = NeutralMove(Steps(LAYER_KEEP, 0, {{1, 33, 22}}), POSTURE_CROUCHING, STATE_NONE);
constexpr MoveRow STAND_UP = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{3, 32, 21}, {3, 31, 20}}),
                                         POSTURE_CROUCHING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 34, 64}}), POSTURE_CROUCHING,
                                            STATE_CROUCH);

// 1 round intro, by the stage; box frame 126 throughout.
constexpr int32_t LONG_INTRO_STAGE = 12;
constexpr StepTable INTRO_LONG_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {110, 0, 126}, {3, 1, 126}, {3, 2, 126}, {3, 3, 126}, {3, 4, 126}, {3, 5, 126}, {3, 6, 126},
    {60, 7, 126}, {5, 8, 126},
});
constexpr StepTable INTRO_SHORT_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{200, 9, 126}, {5, 8, 126}});

// 136 victory pose by the parity of tig's life; the last step holds until the
// round ends. Box frame 127.
constexpr StepTable WIN_EVEN_STEPS = Steps(LAYER_KEEP, NO_LOOP, {{5, 268, 127}, {5, 269, 127}, {65535, 270, 127}});
constexpr StepTable WIN_ODD_STEPS = Steps(LAYER_KEEP, NO_LOOP, {
    {5, 271, 127}, {5, 272, 127}, {5, 273, 127}, {65535, 274, 127},
});
// clang-format on

constexpr MoveRow INTRO_LONG =
    PresentationMove(INTRO_LONG_STEPS, {.voice = 0, .priority = 1}, STATE_STAND, FULL_INVULN, WINDOWS_NONE);
constexpr MoveRow INTRO_SHORT =
    PresentationMove(INTRO_SHORT_STEPS, {.voice = 1, .priority = 1}, STATE_STAND, FULL_INVULN, WINDOWS_NONE);
constexpr MoveRow WIN_EVEN = PresentationMove(WIN_EVEN_STEPS, {.voice = 2, .priority = 1}, STATE_NONE);
constexpr MoveRow WIN_ODD = PresentationMove(WIN_ODD_STEPS, {.voice = 3, .priority = 1}, STATE_NONE);

// ---- jumps ----

// The crouch before the take-off shows the box frame of the jump's direction.
constexpr int16_t TAKE_OFF_BOX[JUMP_VARIANTS] = {23, 31, 42, 23, 31};

// clang-format off
// Arcs by variant, {vx forward, vy, gravity}: 0 up, 1 forward, 2 back, 3 and 4
// the extra air jumps. The air jump takes the jump's.
// 10..12: one air jump, no air dash, one air normal and one air special.
constexpr JumpRow JUMP = {
    .move = JumpMove({CROUCHED_SPRITE, 23}, 3, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -153, 7}, {61, -153, 7}, {-61, -153, 7}, {0, 0, 7}, {61, -153, 7}},
    .lift_off = {{35, 24}, {35, 32}, {35, 43}, {35, 24}, {35, 32}},
    .enabled = {1, 0, 1, 1},
    .counts = {1, 0, 1, 1},
};

// 18..20: higher, leaving after-images, and no air jump after it.
constexpr JumpRow SUPER_JUMP = {
    .move = JumpMove({CROUCHED_SPRITE, 23}, 3, WINDOWS_AIR_PLAIN),
    .arcs = {{0, -191, 8}, {61, -191, 8}, {-61, -191, 8}, {0, 0, 8}, {61, -191, 8}},
    .lift_off = {{35, 24}, {35, 32}, {35, 43}, {35, 24}, {35, 32}},
    .enabled = {0, 0, 1, 1},
    .counts = {0, 0, 1, 1},
    .after_image_frames = 30,
};
// clang-format on

void RunJumpFamily(Fighter* f, StateRecord* s, const JumpRow* row) {
    const bool crouched = s->step == 0;
    RunJumpRow(f, s, row);
    if (crouched) SetSprite(f, CROUCHED_SPRITE, LAYER_KEEP, TAKE_OFF_BOX[JumpVariant(s)]);
}

// ---- falling and landing ----

// clang-format off
// Columns 1 and 8 are the second pictures of a fast rise (column 0) and a
// fast drop (column 7), shown in turns every 5 frames.
constexpr FallRow FALL = {
    .move = FallMove(LANDING),
    .columns = 8,
    //          column:  0     1     2    3    4   5   6   (7: the rest)
    .vy_top =         {-80,  -80,  -40, -20,  -1, 19, 39},
    .picture_row = {0, 1, 2, 0, 1},
    .sprites = {{35, 36, 37, 38, 38, 38, 37, 39, 40},
                {35, 36, 41, 42, 43, 44, 45, 39, 40},
                {35, 36, 46, 47, 48, 49, 50, 39, 40}},
    .boxes =   {{24, 25, 26, 27, 27, 27, 26, 28, 29},
                {32, 33, 34, 35, 36, 37, 38, 39, 40},
                {43, 44, 45, 46, 47, 48, 49, 50, 51}},
    .guard_needs_air_normal = 1,
    .alternating = (1u << 0) | (1u << 7),
};
// clang-format on

// 22: nine frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 9);

// ---- dashes ----

// 23: six steps, looping.
constexpr DashRow DASH = ForwardDash(CountingSteps(LAYER_KEEP, 0, 51, 53, {3, 3, 3, 3, 3, 3}), 139);

constexpr MoveRow DASH_STOP = DashStopMove({31, 20}, 8);

// 25: a hop back on steps 1..3, landing dust on step 4.
constexpr BackDashRow BACK_DASH =
    HopBackDash(Steps(LAYER_KEEP, NO_LOOP, {{1, 31, 59}, {5, 57, 60}, {5, 58, 61}, {5, 57, 60}, {5, 31, 62}}), 1, 4, {-70, -38, 5});

}  // namespace

void tig_RunIntro(Fighter* f, StateRecord* s) {
    RunMove(f, s, Game.stage == LONG_INTRO_STAGE ? &INTRO_LONG : &INTRO_SHORT);
}

void tig_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void tig_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void tig_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void tig_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void tig_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void tig_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void tig_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void tig_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }
void tig_RunJump(Fighter* f, StateRecord* s) { RunJumpFamily(f, s, &JUMP); }
void tig_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &JUMP); }
void tig_RunSuperJump(Fighter* f, StateRecord* s) { RunJumpFamily(f, s, &SUPER_JUMP); }
void tig_RunFall(Fighter* f, StateRecord* s) { RunFallRow(f, s, &FALL); }
void tig_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void tig_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void tig_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void tig_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }

void tig_RunWin(Fighter* f, StateRecord* s) { RunChosenPose(f, s, (f->life & 1) != 0, &WIN_EVEN, &WIN_ODD); }
