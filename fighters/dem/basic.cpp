// dem's basic moves: round intro, standing, walking, crouching and turning,
// jumps, high jumps and air jumps, falling (with the drift after an air dash)
// and landing, the dashes, the air dashes and the victory pose. The neutral
// states may start a parry.

#include "fighters/kit/basic.h"
#include "fighters/kit/summoner_basic.h"

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/dem/dem.h"
#include "fighters/dem/dem_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

constexpr Picture LANDING = {50, 43};

// clang-format off
// Steps: {frames, sprite, box frame}.
// 2 stand: steps 0..3 once, then 4..8 looping.
constexpr MoveRow STAND = NeutralMove(CountingSteps(LAYER_KEEP, 4, 20, 0, {5, 5, 5, 5, 5, 5, 5, 5, 5}),
    POSTURE_STANDING, STATE_NONE);
// 3 turn, 9 crouch turn: 5 frames.
constexpr MoveRow TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 29, 78}}), POSTURE_STANDING, STATE_STAND);
constexpr MoveRow CROUCH_TURN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 57, 79}}), POSTURE_CROUCHING, STATE_CROUCH);
// 4 walk forward, 5 walk back: ten steps of 8 frames, cycling.
constexpr uint16_t WALK_FRAMES[] = {8, 8, 8, 8, 8, 8, 8, 8, 8, 8};
constexpr MoveRow WALK_FORWARD = NeutralMove(CountingSteps(LAYER_KEEP, 0, 30, 9, WALK_FRAMES),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, 41, 0, 1, 0, MOTION_STEP));
constexpr MoveRow WALK_BACK = NeutralMove(CountingSteps(LAYER_KEEP, 0, 40, 19, WALK_FRAMES),
    POSTURE_STANDING, STATE_NONE, MoveOn(0, TO_LAST_STEP, -32, 0, 1, 0, MOTION_STEP));
// 6 crouch down, 7 crouch, 8 stand up.
constexpr MoveRow CROUCH_DOWN = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 50, 29}}), POSTURE_CROUCHING, STATE_CROUCH);
constexpr MoveRow CROUCH = NeutralMove(CountingSteps(LAYER_KEEP, 0, 51, 30, {5, 5, 5, 5, 5}), POSTURE_CROUCHING,
    STATE_NONE);
constexpr MoveRow STAND_UP = NeutralMove(Steps(LAYER_KEEP, NO_LOOP, {{5, 56, 35}}), POSTURE_STANDING, STATE_STAND);

// 1 round intro, by the opponent's fighter id: against an even id 210 frames,
// against an odd one 205, all on box frame 138.
constexpr int16_t INTRO_BOX = 138;
constexpr StepTable IntroEvenSteps() {
    constexpr uint16_t frames[] = {30, 150, 5, 5, 5, 5, 5, 5};
    StepTable steps = {8, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 8; ++i) steps.rows[i] = {frames[i], (int16_t)i, INTRO_BOX};
    return steps;
}
constexpr int16_t INTRO_ODD_SPRITES[] = {8, 9, 10, 11, 12, 9, 10, 11, 12,
                                         13, 14, 15, 16, 13, 14, 15, 16, 13, 14, 15, 16,
                                         13, 14, 15, 16, 13, 14, 15, 16, 13, 14, 15, 16,
                                         17, 18, 19, 16, 5, 6, 7};
constexpr StepTable IntroOddSteps() {
    StepTable steps = {40, NO_LOOP, LAYER_KEEP, {}};
    for (int i = 0; i < 40; ++i) steps.rows[i] = {(uint16_t)(i == 0 ? 10 : 5), INTRO_ODD_SPRITES[i], INTRO_BOX};
    return steps;
}
// clang-format on
constexpr VoiceCue INTRO_VOICE = {.voice = 25, .priority = 1, .step = 1};
constexpr MoveRow INTRO_EVEN = PresentationMove(IntroEvenSteps(), INTRO_VOICE, STATE_STAND);
constexpr MoveRow INTRO_ODD = PresentationMove(IntroOddSteps(), INTRO_VOICE, STATE_STAND);

// 136 victory pose: twelve steps of 5 frames, 8..11 looping until the round ends.
constexpr StepTable WinSteps() {
    StepTable steps = {12, 8, LAYER_KEEP, {}};
    for (int i = 0; i < 12; ++i) steps.rows[i] = {5, (int16_t)(274 + i), 140};
    return steps;
}
constexpr MoveRow WIN = PresentationMove(WinSteps(), {.voice = 27, .priority = 1, .step = 1}, STATE_NONE);

// ---- jumps ----

constexpr int16_t CROUCHED_SPRITE = 50;
// The crouch before the take-off, by variant.
constexpr int16_t CROUCHED_BOX[JUMP_VARIANTS] = {36, 44, 54, 36, 44};

// clang-format off
// 10..12: one air jump, air dash, air normal and air special.
constexpr JumpRow JUMP = {
    .move = JumpMove({CROUCHED_SPRITE, 36}, 3, SUMMONER_TAKE_OFF_WINDOWS),
    .arcs = {{0, -148, 6}, {50, -148, 6}, {-50, -148, 6}, {0, 0, 6}, {41, -192, 6}},
    .lift_off = {{58, 37}, {64, 45}, {72, 55}, {58, 37}, {64, 45}},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};
// 13..17: the jump's arcs, with the straight drop's picture of its own.
constexpr JumpRow AIR_JUMP = {
    .move = JUMP.move,
    .arcs = {{0, -148, 6}, {50, -148, 6}, {-50, -148, 6}, {0, 0, 6}, {41, -192, 6}},
    .lift_off = {{58, 37}, {64, 45}, {72, 55}, {61, 37}, {64, 45}},
    .enabled = {1, 1, 1, 1},
    .counts = {1, 1, 1, 1},
};
// 18..20: forward and back at 100.
constexpr Picture SUPER_LIFT_OFF[JUMP_VARIANTS] = {{58, 37}, {64, 45}, {72, 55}, {58, 37}, {64, 45}};
constexpr JumpRow SUPER_JUMP = SummonerSuperJump({CROUCHED_SPRITE, 36}, 100, SUPER_LIFT_OFF);

// ---- falling and landing ----

// 21: rows straight, forward, back.
constexpr int16_t FALL_SPRITES[3][8] = {{58, 58, 59, 60, 61, 62, 63, 63},
                                        {64, 65, 68, 69, 70, 71, 66, 67},
                                        {72, 73, 71, 70, 69, 68, 74, 75}};
constexpr int16_t FALL_BOXES[3][8] = {{37, 37, 38, 39, 40, 41, 42, 42},
                                      {45, 46, 47, 48, 49, 50, 51, 52},
                                      {55, 56, 57, 58, 59, 60, 61, 62}};
constexpr FallRow FALL = SummonerFall(LANDING, FALL_SPRITES, FALL_BOXES);

// 26, 27 and the drift of the fall after them (variants 5 and 6): 11 level
// frames, then the straight fall's pictures (variant 3).
constexpr AirDashRow AIR_DASH = {
    .glides = {{123, 50, {82, 74}}, {-79, -50, {84, 76}}},
    .glide_frames = 11,
    .drop_gravity = 6,
    .drop_variant = 3,
};
// clang-format on

// 22: seven frames; walking and jumping come back on the fourth.
constexpr MoveRow LAND = LandingMove(LANDING, 7);

// ---- dashes ----

// clang-format off
constexpr DashRow DASH = SummonerDash(CountingSteps(LAYER_KEEP, 0, 76, 64, {6, 6, 6, 6, 6, 6}));
constexpr MoveRow DASH_STOP = DashStopMove({50, 29}, 8);
constexpr BackDashRow BACK_DASH = SummonerBackDash(
    StepColumns(LAYER_KEEP, NO_LOOP, {1, 5, 3, 5, 3, 5}, {50, 72, 73, 74, 75, 50}, {70, 71, 71, 72, 72, 73}));
// clang-format on

}  // namespace

void dem_RunIntro(Fighter* f, StateRecord* s) {
    const bool odd = (f->opponent->player->fighter_id & 1) != 0;
    RunChosenPose(f, s, odd, &INTRO_EVEN, &INTRO_ODD);
}

void dem_RunStand(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND); }
void dem_RunTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &TURN); }
void dem_RunWalkForward(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_FORWARD); }
void dem_RunWalkBack(Fighter* f, StateRecord* s) { RunMove(f, s, &WALK_BACK); }
void dem_RunCrouchDown(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_DOWN); }
void dem_RunCrouch(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH); }
void dem_RunStandUp(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_UP); }
void dem_RunCrouchTurn(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_TURN); }

namespace {

// The crouch before the take-off leans the way of the jump.
void RunTakeOff(Fighter* f, StateRecord* s, const JumpRow* row) {
    const int32_t variant = JumpVariant(s);
    const bool crouched = s->step == 0;
    RunJumpRow(f, s, row);
    if (crouched) SetSprite(f, CROUCHED_SPRITE, LAYER_KEEP, CROUCHED_BOX[variant]);
}

}  // namespace

void dem_RunJump(Fighter* f, StateRecord* s) { RunTakeOff(f, s, &JUMP); }
void dem_RunSuperJump(Fighter* f, StateRecord* s) { RunTakeOff(f, s, &SUPER_JUMP); }
void dem_RunAirJump(Fighter* f, StateRecord* s) { RunAirJumpRow(f, s, &AIR_JUMP); }

void dem_RunFall(Fighter* f, StateRecord* s) {
    // The landing comes first, during the drift too; a fall entered with a
    // variant the rows do not know reads the straight row.
    if (Gliding(s) && f->motion.mode != MOTION_CLEARED) RunGlideRow(f, s, &AIR_DASH);
    else RunFallRow(f, s, &FALL);
}

void dem_RunLand(Fighter* f, StateRecord* s) { RunLanding(f, s, &LAND); }
void dem_RunDash(Fighter* f, StateRecord* s) { RunDashRow(f, s, &DASH); }
void dem_RunDashStop(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_STOP); }
void dem_RunBackDash(Fighter* f, StateRecord* s) { RunBackDashRow(f, s, &BACK_DASH); }
void dem_RunAirDash(Fighter* f, StateRecord* s) { RunAirDashRow(f, s, &AIR_DASH); }

void dem_RunWin(Fighter* f, StateRecord* s) { RunMove(f, s, &WIN); }
