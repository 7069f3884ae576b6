// fan's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals, on the dancers' rows of the
// fighter kit with fan's pictures and strikes. The standing C adds its trail.

#include "battle/services.h"
#include "fighters/fan/fan.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/dancer.h"

namespace {

constexpr Picture LANDING = {31, 64};

// Steps whose sprite and box frame both count up, step by step.
template <size_t N>
consteval StepTable AttackSteps(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    return CountingSteps(LAYER_ATTACK, NO_LOOP, sprite, box, frames);
}

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = DancerStandA(DancerStrikeSteps(166, {4, 5, 5}, {123, 124, 123}), 16, 0,
                                         KindRange(1, 9) | KindRange(12, 20), {.sound = 16});
// 81 stand B
constexpr MoveRow STAND_B = DancerStandB(AttackSteps(125, 169, {2, 5, 1, 3, 3, 14, 4}), 0);
// 82 stand C and 83; a trail over the swing (overlay sprites by step, -1 none).
constexpr MoveRow STAND_C = DancerStandC(AttackSteps(132, 176, {3, 3, 3, 1, 2, 2, 2, 21, 5}), 8);
constexpr int16_t STAND_C_TRAIL[9] = {-1, -1, 134, 350, 351, 352, 353, -1, -1};
constexpr int32_t TRAIL_BLEND = 1;  // alpha
constexpr uint8_t TRAIL_ALPHA = 192;

// 84..86 crouch A, B, C
constexpr MoveRow CROUCH_A = DancerCrouchA(DancerStrikeSteps(185, {4, 5, 5}, {141, 142, 141}));
constexpr MoveRow CROUCH_B = DancerCrouchB(AttackSteps(143, 188, {2, 6, 1, 1, 3, 3, 16, 5}));
constexpr MoveRow CROUCH_C = DancerCrouchC(AttackSteps(151, 196, {5, 3, 3, 10, 2, 2, 2, 2, 2, 11, 5}));

// 87..89 air A, B, C (and 90)
constexpr MoveRow AIR_A = DancerAirA(DancerStrikeSteps(207, {4, 1, 5, 11}, {162, 163, 164, 162}), LANDING);
constexpr MoveRow AIR_B = DancerAirB(AttackSteps(165, 211, {2, 5, 1, 3, 2, 2, 5, 15, 5}), LANDING);
constexpr MoveRow AIR_C = DancerAirC(AttackSteps(174, 220, {2, 5, 5, 3, 3, 3, 3, 19, 5}), LANDING);

// 91 dash A
constexpr MoveRow DASH_A = DancerDashA(DancerStrikeSteps(229, {15, 3, 5, 3, 3}, {123, 183, 184, 184, 123}));

// 92 dash B
constexpr uint32_t DASH_B_ON_HIT = KindBit(1) | KindBit(9) | KindRange(15, 20);
constexpr AttackRow DASH_B_SECOND = DancerDashBSecond(DASH_B_ON_HIT);
constexpr MoveRow DASH_B = DancerDashB(DancerStrikeSteps(234, {3, 3, 3, 1, 3, 2, 4, 6, 1, 3, 2, 5, 7, 4},
    {185, 186, 189, 190, 191, 192, 193, 189, 190, 191, 194, 195, 196, 131}), DASH_B_ON_HIT, &DASH_B_SECOND);

// 93 dash C: a leaping strike.
constexpr MoveRow DASH_C = DancerDashC({31, 41, 175, 176, 197, 198, 199, 200, 181, 46, 31});

// 94 forward + A: a counter hit that launches.
constexpr MoveRow COMMAND_NORMAL_1 = DancerForwardA(
    DancerStrikeSteps(258, {3, 3, 3, 3, 18, 5}, {185, 186, 187, 188, 188, 125}),
    {.spark = 19, .cases = {{HIT_CASE_COUNTER, 16, 6, 8, 3, 3}},
     .on_hit = KindRange(3, 4) | KindRange(6, 7) | KindBit(9) | KindRange(12, 20)},
    {.sound = 17, .step = 2});

// 95 forward + C out of the dash stop, and 96 the same strike from anywhere
// else, which also throws.
constexpr MoveRow COMMAND_NORMAL_2 =
    DancerForwardC(AttackSteps(201, 264, {6, 7, 7, 2, 2, 2, 16, 5, 5}), {HIT_CASE_COUNTER, 11, 6, 4, 6, 3});
// clang-format on

}  // namespace

void fan_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void fan_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void fan_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    if (k.first) ArmThrowAttempt(f, s);
    const int16_t trail = STAND_C_TRAIL[k.step < 9 ? k.step : 8];
    if (trail >= 0) SetOverlaySprite(f, trail, f->pos_x, f->pos_y, TRAIL_BLEND, TRAIL_ALPHA);
}

void fan_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void fan_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void fan_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void fan_RunAirA(Fighter* f, StateRecord* s) { RunDancerAirNormal(f, s, &AIR_A, AIR_THROW_REACH_X); }
void fan_RunAirB(Fighter* f, StateRecord* s) { RunDancerAirNormal(f, s, &AIR_B, AIR_THROW_REACH_X); }
void fan_RunAirC(Fighter* f, StateRecord* s) { RunDancerAirNormal(f, s, &AIR_C, AIR_THROW_REACH_X); }
void fan_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }
void fan_RunDashB(Fighter* f, StateRecord* s) { RunDancerDashB(f, s, &DASH_B); }
void fan_RunDashC(Fighter* f, StateRecord* s) { RunDancerDashC(f, s, &DASH_C); }
void fan_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }
void fan_RunCommandNormal2(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_2); }
void fan_RunCommandNormal3(Fighter* f, StateRecord* s) { RunDancerForwardCThrow(f, s, &COMMAND_NORMAL_2); }
