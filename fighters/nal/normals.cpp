// nal's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals, on the dancers' rows of the
// fighter kit with nal's pictures and strikes. The standing attacks and
// forward + A add a flash in front of nal.

#include "battle/services.h"
#include "engine/objects.h"
#include "fighters/kit/dancer.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

constexpr Picture LANDING = {23, 64};
constexpr int32_t FLASH_SPARK_VARIANT = 10;  // the standing attacks' and forward + A's sparks
constexpr int16_t AIR_THROW_REACH = 600;      // 90 reaches further than the usual air throw

// clang-format off
// 80 stand A: its flash (252) with the strike.
constexpr MoveRow STAND_A = DancerStandA(DancerStrikeSteps(166, {4, 5, 5}, {37, 38, 39}), 12, FLASH_SPARK_VARIANT,
                                         KindBit(1) | KindRange(3, 7) | KindRange(12, 20), {.sound = 13, .step = 1});
constexpr int32_t STAND_A_FLASH_STEP = 1;
// 81 stand B: its flash (253) over nal's head.
constexpr MoveRow STAND_B = DancerStandB(DancerStrikePicture(37, 169, {2, 5, 1, 3, 3, 14, 4}), FLASH_SPARK_VARIANT);
constexpr int32_t STAND_B_FLASH_STEP = 2;
// 82 stand C and 83; its flash (254) turns.
constexpr MoveRow STAND_C = DancerStandC(
    DancerStrikeSteps(176, {3, 3, 3, 1, 2, 2, 2, 31, 5}, {40, 41, 42, 42, 42, 42, 42, 42, 42}), FLASH_SPARK_VARIANT);
constexpr int32_t STAND_C_FLASH_STEP = 2;

// 84..86 crouch A, B, C
constexpr MoveRow CROUCH_A = DancerCrouchA(DancerStrikeSteps(185, {4, 5, 5}, {37, 38, 39}));
constexpr MoveRow CROUCH_B = DancerCrouchB(DancerStrikePicture(37, 188, {2, 6, 1, 1, 3, 3, 16, 5}));
constexpr MoveRow CROUCH_C = DancerCrouchC(DancerStrikePicture(37, 196, {5, 3, 3, 10, 2, 2, 2, 2, 2, 21, 5}));

// 87..89 air A, B, C (and 90)
constexpr MoveRow AIR_A = DancerAirA(DancerStrikePicture(43, 207, {4, 1, 5, 11}), LANDING);
constexpr MoveRow AIR_B =
    DancerAirB(DancerStrikeSteps(211, {2, 5, 1, 3, 2, 2, 5, 15, 5}, {43, 44, 45, 45, 45, 45, 45, 45, 45}), LANDING);
constexpr MoveRow AIR_C = DancerAirC(DancerStrikePicture(45, 220, {2, 5, 5, 3, 3, 3, 3, 24, 5}), LANDING);

// 91 dash A
constexpr MoveRow DASH_A = DancerDashA(DancerStrikePicture(37, 229, {15, 3, 5, 3, 3}));

// 92 dash B
constexpr uint32_t DASH_B_ON_HIT = KindRange(17, 20);
constexpr AttackRow DASH_B_SECOND = DancerDashBSecond(DASH_B_ON_HIT);
constexpr MoveRow DASH_B = DancerDashB(DancerStrikePicture(37, 234, {4, 4, 4, 1, 2, 2, 4, 6, 1, 2, 2, 5, 10, 4}),
                                       DASH_B_ON_HIT, &DASH_B_SECOND);

// 93 dash C: a hopping launcher.
constexpr MoveRow DASH_C = DancerDashC({43, 43, 43, 43, 43, 43, 43, 43, 43, 43, 43});

// 94 forward + A: its flash (261) with the strike.
constexpr MoveRow FORWARD_A = DancerForwardA(
    DancerStrikeSteps(258, {3, 3, 3, 3, 20, 5}, {46, 47, 48, 48, 48, 48}),
    {.spark = 13, .cases = {{HIT_CASES_ALL_HEIGHTS, 12, 4, 4, 4, 4}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
     .repeat_limit = 2, .spark_variant = FLASH_SPARK_VARIANT, .on_hit = KindRange(15, 20)},
    {.sound = 14, .step = 2});
constexpr int32_t FORWARD_A_FLASH_STEP = 2;

// 95 forward + C out of the dash stop, and 96 the same overhead from
// anywhere else, which also throws.
constexpr MoveRow FORWARD_C = DancerForwardC(DancerStrikePicture(40, 264, {6, 8, 8, 2, 2, 2, 20, 5, 5}), {});
// clang-format on

// The flashes in front of nal: 800 ahead, 800 up.
constexpr int16_t FLASH_DX = 800;
constexpr int16_t FLASH_DY = -800;
void SpawnFlash(Fighter* f, int32_t kind) {
    SpawnObject(f, kind, NAL_OBJECT_ARG, NAL_OBJECT_PARAM, (int16_t)(f->pos_x + f->facing * FLASH_DX),
                (int16_t)(f->pos_y + FLASH_DY), f->facing);
}

// A standing attack with its flash on the first frame of `flash_step`.
MoveFrame RunFlashing(Fighter* f, StateRecord* s, const MoveRow* row, int32_t flash_step, int32_t kind) {
    const MoveFrame k = RunMove(f, s, row);
    if (At(k, flash_step, 0)) SpawnFlash(f, kind);
    return k;
}

}  // namespace

void nal_RunStandA(Fighter* f, StateRecord* s) { RunFlashing(f, s, &STAND_A, STAND_A_FLASH_STEP, NAL_OBJ_FLASH_A); }
void nal_RunStandB(Fighter* f, StateRecord* s) { RunFlashing(f, s, &STAND_B, STAND_B_FLASH_STEP, NAL_OBJ_FLASH_B); }

void nal_RunStandC(Fighter* f, StateRecord* s) {
    if (RunFlashing(f, s, &STAND_C, STAND_C_FLASH_STEP, NAL_OBJ_FLASH_C).first) ArmThrowAttempt(f, s);
}

void nal_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void nal_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void nal_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void nal_RunAirA(Fighter* f, StateRecord* s) { RunDancerAirNormal(f, s, &AIR_A, AIR_THROW_REACH); }
void nal_RunAirB(Fighter* f, StateRecord* s) { RunDancerAirNormal(f, s, &AIR_B, AIR_THROW_REACH); }
void nal_RunAirC(Fighter* f, StateRecord* s) { RunDancerAirNormal(f, s, &AIR_C, AIR_THROW_REACH); }
void nal_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }
void nal_RunDashB(Fighter* f, StateRecord* s) { RunDancerDashB(f, s, &DASH_B); }
void nal_RunDashC(Fighter* f, StateRecord* s) { RunDancerDashC(f, s, &DASH_C); }

void nal_RunForwardA(Fighter* f, StateRecord* s) {
    RunFlashing(f, s, &FORWARD_A, FORWARD_A_FLASH_STEP, NAL_OBJ_FLASH_FORWARD);
}

void nal_RunDashStopForwardC(Fighter* f, StateRecord* s) { RunMove(f, s, &FORWARD_C); }

// Not out of a normal: a throw attempt cancelled out of a strike only strikes.
void nal_RunForwardC(Fighter* f, StateRecord* s) { RunDancerForwardCThrow(f, s, &FORWARD_C); }
