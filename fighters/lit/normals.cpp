// lit's normal moves: the standing, crouching, air and dash attacks and the
// two throw attempts, each one row. Stand B and air B strike several times,
// arming the attack anew before each hit.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/lit/lit.h"
#include "fighters/lit/lit_states.h"

namespace {

constexpr int32_t SPARK_VARIANT = LIT_SPARK_VARIANT;

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Voices with two choices are voice + rand() % 2.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = ShotLungeAttackSteps(149, 190, {2, 2, 2, 2, 1, 2, 2, 2, 4}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = SHOT_LUNGE_MID, .damage = 350, .strength = 2, .spark = 16, .power = 2,
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindBit(1) | KindBit(3) | KindRange(5, 7) | SHOT_LUNGE_CANCELS,
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 4, .choices = 2, .chance = 50},
    .sounds = {{.sound = 16, .step = 3}},
}, STATE_STAND);

// 81 stand B: six hits, each armed anew on its step, sliding
// in from the first frame until the slide runs out, still from step 6.
constexpr AttackRow STAND_B_HIT = {
    .flags = SHOT_LUNGE_MID, .damage = 400, .strength = 4, .spark = 17,
    .spark_variant = SPARK_VARIANT,
    .on_hit = KindBit(1) | KindRange(6, 7) | SHOT_LUNGE_CANCELS,
    .active_first = 2, .active_last = 18, .counter_until = 19, .recovery_step = 19};
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP,
        {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10},
        {158, 159, 160, 161, 162, 163, 164, 165, 166, 167, 168, 169, 170, 165, 166, 167, 168, 169, 170, 165, 166, 171},
        {199, 200, 201, 202, 203, 204, 205, 206, 207, 208, 209, 210, 211, 206, 207, 208, 209, 210, 211, 212, 213, 214}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(0, 100, 0, 95, 0, MOTION_SLIDE), StopOn(6, TO_LAST_STEP)},
    .attack = FirstHitWithPower(STAND_B_HIT, 8),
    .voice = {.voice = 6, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}, {.sound = 17, .step = 5}, {.sound = 17, .step = 8},
               {.sound = 17, .step = 11}, {.sound = 17, .step = 14}, {.sound = 17, .step = 17}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = ShotLungeAttackSteps(172, 215, {4, 4, 5, 5, 5, 5, 5, 5, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = SHOT_LUNGE_MID, .damage = 3200, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 12, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 12, 4, 3}},
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindBit(7) | SHOT_LUNGE_CANCELS,
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 8, .choices = 2, .chance = 50, .step = 0, .frame = 1},
    .sounds = {{.sound = 18, .step = 0, .frame = 1}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = ShotLungeAttackSteps(182, 225, {3, 3, 2, 3, 3, 3, 3}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = SHOT_LUNGE_LOW, .damage = 320, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 7) | SHOT_LUNGE_CANCELS,
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 10, .chance = 50},
    .sounds = {{.sound = 16, .step = 2}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = ShotLungeAttackSteps(189, 232, {18, 5, 5, 5, 5, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = SHOT_LUNGE_MID, .damage = 700, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindBit(1) | KindBit(7) | SHOT_LUNGE_CANCELS,
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 11, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: from its third hit in one combo the repeat case.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {6, 6, 6, 5, 5, 5, 5, 5, 5, 5, 7, 7, 6},
        {195, 196, 197, 198, 199, 200, 201, 202, 203, 204, 63, 64, 65},
        {238, 239, 240, 241, 242, 243, 244, 245, 246, 247, 247, 247, 247}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = SHOT_LUNGE_MID, .damage = 2000, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 6, 2}, {HIT_CASE_COUNTER, 11, 6, 0, 8, 2},
                         {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .combo_percent = 50,
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindBit(1) | SHOT_LUNGE_CANCELS,
               .active_first = 3, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 13, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 3}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = ShotLungeAirNormal(MoveRow{
    .steps = ShotLungeAttackSteps(205, 272, {6, 3, 3, 3, 3, 3, 3, 8}),
    .attack = {.flags = SHOT_LUNGE_AIR_HIGH, .damage = 300, .strength = 2, .spark = 16, .power = 2,
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindBit(1) | KindRange(3, 4) | SHOT_LUNGE_AIR_CANCELS,
               .active_first = 1, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 15, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
});

// 88 air B: four hits, armed anew on their steps.
constexpr AttackRow AIR_B_HIT = {
    .flags = SHOT_LUNGE_AIR_HIGH, .damage = 640, .strength = 4, .spark = 17,
    .spark_variant = SPARK_VARIANT,
    .on_hit = KindBit(1) | KindBit(4) | SHOT_LUNGE_AIR_CANCELS,
    .active_first = 1, .active_last = 11, .counter_until = 12, .recovery_step = 12};
constexpr MoveRow AIR_B = ShotLungeAirNormal(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {10, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 10},
        {218, 213, 214, 215, 216, 217, 218, 213, 214, 215, 216, 217, 218, 219},
        {280, 281, 282, 283, 284, 285, 286, 281, 282, 283, 284, 285, 286, 287}),
    .attack = FirstHitWithPower(AIR_B_HIT, 8),
    .voice = {.voice = 16, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}, {.sound = 17, .step = 4}, {.sound = 17, .step = 7},
               {.sound = 17, .step = 10}},
});

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = ShotLungeAirNormal(MoveRow{
    .steps = ShotLungeAttackSteps(220, 288, {4, 4, 5, 5, 5, 5, 5, 5, 5}),
    .attack = {.flags = SHOT_LUNGE_AIR_HIGH, .damage = 2400, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 10, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 10, 4, 3}},
               .spark_variant = SPARK_VARIANT,
               .on_hit = SHOT_LUNGE_AIR_CANCELS,
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 18, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 3}},
});

// 91 dash A: stepping in over its first three steps.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = ShotLungeAttackSteps(229, 248, {8, 2, 3, 10}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 2, 20, 0, 1, 0, MOTION_STEP), StopOn(3, TO_LAST_STEP)},
    .attack = {.flags = SHOT_LUNGE_MID, .damage = 400, .strength = 4, .spark = 17, .power = 2,
               .on_hit = KindBit(1) | SHOT_LUNGE_AIR_CANCELS,
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 20},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 92 dash B: an overhead that knocks down.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = ShotLungeAttackSteps(233, 252, {8, 12, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 1, 50, 0, 1, 0, MOTION_STEP), StopOn(2, TO_LAST_STEP)},
    .attack = {.flags = SHOT_LUNGE_OVERHEAD, .damage = 700, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 4, -4, 4}, {HIT_CASE_COUNTER, 22, 4, 4, -8, 3}},
               .combo_percent = 50,
               .spark_variant = SPARK_VARIANT,
               .on_hit = KindRange(17, 20),
               .active_first = 2, .active_last = 4, .counter_until = 11, .recovery_step = 5},
    .voice = {.voice = 21, .choices = 2},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 93 dash C: on the dash's run pictures, stepping on throughout.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 5, 5}, {98, 99, 100, 101, 102, 103},
                         {266, 267, 268, 269, 270, 271}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, TO_LAST_STEP, 80, 0, 1, 0, MOTION_STEP)},
    .attack = {.flags = SHOT_LUNGE_MID, .damage = 1500, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}, {HIT_CASE_COUNTER, 16, 6, 8, 4, 3}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 23, .choices = 2},
}, STATE_STAND);
// clang-format on

}  // namespace

constexpr ShotLungeNormals LIT_NORMALS = {
    .stand_a = STAND_A,
    .stand_b = STAND_B,
    .stand_b_hit = STAND_B_HIT,
    .stand_c = STAND_C,
    .crouch_a = CROUCH_A,
    .crouch_b = CROUCH_B,
    .crouch_c = CROUCH_C,
    .air_a = AIR_A,
    .air_b = AIR_B,
    .air_b_hit = AIR_B_HIT,
    .air_c = AIR_C,
    .dash_a = DASH_A,
    .dash_b = DASH_B,
    .dash_c = DASH_C,
};
