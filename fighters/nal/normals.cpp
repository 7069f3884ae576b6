// nal's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals. Each is one row; the states
// with something of their own (a flash in front of the standing attacks, a
// throw attempt, the dash C's hop) add it after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/nal/nal.h"
#include "fighters/nal/nal_states.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                                                // 2: crouching only
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                                            // 1: standing only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

constexpr Picture LANDING = {23, 64};
constexpr int32_t FLASH_SPARK_VARIANT = 10;  // the standing attacks' and forward + A's sparks
constexpr int16_t AIR_THROW_REACH = 600;      // 90 reaches further than the usual air throw

// Attacks are drawn on the attack layer and run once; box frames count up.
template <size_t N>
consteval StepTable AttackSteps(int16_t box, const uint16_t (&frames)[N], const int16_t (&sprites)[N]) {
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}
template <size_t N>
consteval StepTable OnePicture(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    int16_t sprites[N] = {};
    for (size_t i = 0; i < N; ++i) sprites[i] = sprite;
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}

// nal's air normals end on the plain air windows.
constexpr MoveRow NalAirNormal(const MoveRow& row) {
    MoveRow air = AirNormalMove(row, 0, LANDING);
    air.end_windows = WINDOWS_AIR_PLAIN;
    return air;
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Voices with two choices are voice + rand() % 2.

// clang-format off
// 80 stand A: its flash (252) with the strike.
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(166, {4, 5, 5}, {37, 38, 39}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 181, .strength = 2, .spark = 12, .power = 2,
               .spark_variant = FLASH_SPARK_VARIANT,
               .on_hit = KindBit(1) | KindRange(3, 7) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 20, .choices = 2, .chance = 25},
    .sounds = {{.sound = 13, .step = 1}},
}, STATE_STAND);
constexpr int32_t STAND_A_FLASH_STEP = 1;

// 81 stand B: its flash (253) over nal's head.
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = OnePicture(37, 169, {2, 5, 1, 3, 3, 14, 4}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 636, .strength = 4, .spark = 13, .power = 8,
               .spark_variant = FLASH_SPARK_VARIANT,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 9) | KindRange(12, 20),
               .active_first = 3, .active_last = 3, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 22, .choices = 2, .chance = 50, .step = 2},
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_STAND);
constexpr int32_t STAND_B_FLASH_STEP = 2;

// 82 stand C, and 83, the throw attempt that strikes like it; its flash (254) turns.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = AttackSteps(176, {3, 3, 3, 1, 2, 2, 2, 31, 5}, {40, 41, 42, 42, 42, 42, 42, 42, 42}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 840, .strength = 5, .spark = 13, .power = 16,
               .spark_variant = FLASH_SPARK_VARIANT,
               .on_hit = KindBit(7) | KindRange(12, 20),
               .active_first = 4, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 24, .choices = 2, .step = 2},
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_STAND);
constexpr int32_t STAND_C_FLASH_STEP = 2;

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(185, {4, 5, 5}, {37, 38, 39}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 181, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindRange(1, 9) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 20, .choices = 2, .chance = 25},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = OnePicture(37, 188, {2, 6, 1, 1, 3, 3, 16, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 568, .strength = 4, .spark = 12, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 9) | KindRange(12, 20),
               .active_first = 4, .active_last = 4, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 22, .choices = 2, .chance = 50, .step = 2},
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_CROUCH);

// 86 crouch C: a low hit, then one that launches, three times a combo at most.
constexpr AttackRow CROUCH_C_LAUNCH = {
    .flags = LOW, .damage = 681, .strength = 4, .spark = 12,
    .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2},
              {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
    .repeat_limit = 3,
    .on_hit = KindBit(1) | KindRange(12, 20),
    .active_first = 5, .active_last = 5};
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = OnePicture(37, 196, {5, 3, 3, 10, 2, 2, 2, 2, 2, 21, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 68, .strength = 4, .spark = 17, .power = 16,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(1) | KindRange(12, 20),
               .active_first = 2, .active_last = 2, .counter_until = 9, .recovery_step = 9},
    .more_hits = {{4, 4, &CROUCH_C_LAUNCH}},
    .voice = {.voice = 24, .choices = 2, .step = 1},
    .sounds = {{.sound = 17, .step = 1}, {.sound = 14, .step = 4}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = NalAirNormal(MoveRow{
    .steps = OnePicture(43, 207, {4, 1, 5, 11}),
    .attack = {.flags = AIR_HIGH, .damage = 272, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindRange(1, 4) | KindRange(17, 18) | KindBit(20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 20, .choices = 2, .chance = 25, .step = 1},
    .sounds = {{.sound = 16, .step = 1}},
});

// 88 air B
constexpr MoveRow AIR_B = NalAirNormal(MoveRow{
    .steps = AttackSteps(211, {2, 5, 1, 3, 2, 2, 5, 15, 5}, {43, 44, 45, 45, 45, 45, 45, 45, 45}),
    .attack = {.flags = AIR_HIGH, .damage = 590, .strength = 4, .spark = 12, .power = 8,
               .on_hit = KindRange(1, 2) | KindBit(4) | KindRange(17, 18) | KindBit(20),
               .active_first = 3, .active_last = 3, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 22, .choices = 2, .chance = 50, .step = 2},
    .sounds = {{.sound = 14, .step = 2}},
});

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = NalAirNormal(MoveRow{
    .steps = OnePicture(45, 220, {2, 5, 5, 3, 3, 3, 3, 24, 5}),
    .attack = {.flags = AIR_HIGH, .damage = 863, .strength = 4, .spark = 14, .power = 16,
               .on_hit = KindBit(1) | KindRange(17, 18) | KindBit(20),
               .active_first = 4, .active_last = 5, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 24, .choices = 2, .step = 3},
    .sounds = {{.sound = 14, .step = 3}},
});

// 91 dash A: two steps forward, then the strike.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = OnePicture(37, 229, {15, 3, 5, 3, 3}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 1, 40, 0, 1, 0, MOTION_STEP), StopOn(2, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 568, .strength = 4, .spark = 17, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 2}},
               .on_hit = KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 26, .chance = 25, .step = 1},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_STAND);

// 92 dash B: stepping in, a hit on step 4 and the same again on step 9.
constexpr uint32_t DASH_B_ON_HIT = KindRange(17, 20);
constexpr AttackRow DASH_B_SECOND = {.flags = MID, .damage = 454, .strength = 4, .spark = 12,
                                     .on_hit = DASH_B_ON_HIT, .active_first = 9, .active_last = 9};
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = OnePicture(37, 234, {4, 4, 4, 1, 2, 2, 4, 6, 1, 2, 2, 5, 10, 4}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 10, 55, 0, 1, 0, MOTION_STEP), StopOn(11, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 454, .strength = 4, .spark = 12, .power = 8,
               .on_hit = DASH_B_ON_HIT,
               .active_first = 4, .active_last = 4, .counter_until = 11, .recovery_step = 5},
    .more_hits = {{8, 8, &DASH_B_SECOND}},
    .voice = {.voice = 27, .chance = 50, .step = 3},
    .sounds = {{.sound = 14, .step = 3}, {.sound = 14, .step = 8}},
}, STATE_STAND);
constexpr int32_t DASH_B_SECOND_RECOVERY = 10;

// 93 dash C: a hopping launcher, twice a combo; after it one air special only.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {5, 43, 257}, {5, 43, 248}, {5, 43, 249}, {5, 43, 250}, {3, 43, 251}, {3, 43, 252},
        {3, 43, 253}, {3, 43, 254}, {5, 43, 255}, {8, 43, 256}, {5, 43, 257}}),
    .motion = {StopOn(0, 0), StartAt(1, 65, -81, 0, 4, MOTION_GRAVITY), StopOn(10, 10)},
    .attack = {.flags = ANY_GUARD, .damage = 681, .strength = 6, .spark = 14, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 12, 5, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2, .combo_percent = 80,
               .on_hit = KindBit(20),
               .active_first = 5, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 28, .step = 4},
    .sounds = {{.sound = 3, .step = 1}, {.sound = 15, .step = 4}},
    .effects = {{.kind = 2, .dx = -140, .step = 1}},  // dust behind the feet
}, STATE_STAND, Invulnerability{});
constexpr int32_t DASH_C_HOP_FIRST = 1;
constexpr int32_t DASH_C_HOP_LAST = 9;

// 94 forward + A: its flash (261) with the strike.
constexpr MoveRow FORWARD_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(258, {3, 3, 3, 3, 20, 5}, {46, 47, 48, 48, 48, 48}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 681, .strength = 4, .spark = 13, .power = 2,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 12, 4, 4, 4, 4}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2, .spark_variant = FLASH_SPARK_VARIANT,
               .on_hit = KindRange(15, 20),
               .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 26, .chance = 25, .step = 2},
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_STAND);
constexpr int32_t FORWARD_A_FLASH_STEP = 2;

// 95 forward + C out of the dash stop, and 96 the same overhead from
// anywhere else, which also throws.
constexpr MoveRow FORWARD_C = GroundNormalMove(MoveRow{
    .steps = OnePicture(40, 264, {6, 8, 8, 2, 2, 2, 20, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = OVERHEAD, .damage = 1250, .strength = 6, .spark = 14, .power = 16,
               .on_hit = KindBit(20),
               .active_first = 4, .active_last = 4, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 28, .step = 4},
    .sounds = {{.sound = 15, .step = 4}},
}, STATE_STAND);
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

// An air normal that runs to its end out of an air dash falls on as the
// dash's fall; the row asked for the plain fall.
void RunAirNormal(Fighter* f, StateRecord* s, const MoveRow* row) {
    const MoveFrame k = RunMove(f, s, row);
    if (k.last && f->motion.mode == MOTION_DASH_FALL) RequestStateB(STATE_AIR_DASH_FALL, f);
    if (k.first && !k.landed && s->current == STATE_AIR_THROW_ATTEMPT) ArmAirThrow(f, s, AIR_THROW_REACH);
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
void nal_RunAirA(Fighter* f, StateRecord* s) { RunAirNormal(f, s, &AIR_A); }
void nal_RunAirB(Fighter* f, StateRecord* s) { RunAirNormal(f, s, &AIR_B); }
void nal_RunAirC(Fighter* f, StateRecord* s) { RunAirNormal(f, s, &AIR_C); }
void nal_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }

void nal_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (At(k, DASH_B_SECOND_RECOVERY, 0)) ClearAttack(f);
}

void nal_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 0, 1);  // one air special may follow the hop
        SetAirMoveCounts(f, 0, 0, 0, 1);
    }
    const bool hopping = k.step >= DASH_C_HOP_FIRST && k.step <= DASH_C_HOP_LAST;
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, &DASH_C, k, hopping);
}

void nal_RunForwardA(Fighter* f, StateRecord* s) {
    RunFlashing(f, s, &FORWARD_A, FORWARD_A_FLASH_STEP, NAL_OBJ_FLASH_FORWARD);
}

void nal_RunDashStopForwardC(Fighter* f, StateRecord* s) { RunMove(f, s, &FORWARD_C); }

// Not out of a normal: a throw attempt cancelled out of a strike only strikes.
void nal_RunForwardC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &FORWARD_C).first) ArmGroundThrow(f, s, GROUND_THROW_REACH_X);
}
