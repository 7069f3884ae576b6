// tad's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts, the sliding kick of down-forward + C and the dive of down +
// C in the air. Each is one row; states with something of their own add it
// after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                     // 1: standing only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

constexpr Picture LANDING = {22, 24};

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 81, 155, {4, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 400, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 8) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 3, .choices = 2, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 84, 158, {2, 2, 3, 3, 3, 3, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 700, .strength = 4, .spark = 17, .power = 8, .spark_variant = 6,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 8) | KindRange(12, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 5, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it: two hits.
constexpr uint32_t STAND_C_ON_HIT = KindBit(1) | KindRange(7, 8) | KindRange(12, 20);
constexpr AttackRow STAND_C_SECOND = {.flags = MID, .damage = 800, .strength = 6, .spark = 18, .spark_variant = 5,
                                      .on_hit = STAND_C_ON_HIT, .active_first = 9, .active_last = 10};
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {2, 2, 2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 10},
                          {84, 85, 92, 93, 94, 95, 96, 97, 93, 94, 95, 96, 98, 99, 100}, 167),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 800, .strength = 4, .spark = 17, .power = 16, .spark_variant = 5,
               .on_hit = STAND_C_ON_HIT,
               .active_first = 4, .active_last = 5, .counter_until = 14, .recovery_step = 11},
    .more_hits = {{9, 9, &STAND_C_SECOND}},
    .voice = {.voice = 7, .choices = 2, .chance = 50},
    .sounds = {{.sound = 26, .step = 4, .frame = 1}, {.sound = 26, .step = 9, .frame = 1}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 101, 182, {4, 5, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 320, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindRange(1, 8) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 9, .choices = 2, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {8, 3, 3, 3, 5, 5}, {104, 105, 106, 107, 108, 104}, 185),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 700, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}}, .spark_variant = 6,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 8) | KindRange(12, 20),
               .active_first = 1, .active_last = 2, .counter_until = 4, .recovery_step = 3},
    .voice = {.voice = 11, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C and 94 down-forward + C: a sliding low kick, crouching, in two
// versions that differ in the length of the slide and their reactions.
constexpr uint8_t SLIDE_FIRST_STEP = 3;
constexpr uint8_t SLIDE_LAST_STEP = 4;
constexpr uint8_t SLIDE_RUNS_ON_FRAMES = 4;  // step 5 sets no motion on its first 4 frames
constexpr uint8_t SLIDE_DUST_EVERY = 10;
constexpr int16_t SLIDE_DUST_DX = -320;  // behind the feet
consteval MoveRow SlidingKick(const uint16_t (&frames)[7], const HitCaseRow (&cases)[2]) {
    return GroundNormalMove(MoveRow{
        .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, {109, 110, 111, 112, 113, 110, 109}, 191),
        .posture = POSTURE_CROUCHING,
        .motion = {StopOn(0, 2), MoveOn(SLIDE_FIRST_STEP, SLIDE_LAST_STEP, 160, 0, 50, 0, MOTION_SLIDE),
                   MoveOnFrames(5, SLIDE_RUNS_ON_FRAMES, 255, 0, 0, 0, 0, MOTION_STOP), StopOn(6, 6)},
        .attack = {.flags = LOW, .damage = 800, .strength = 6, .spark = 18, .power = 16,
                   .cases = {cases[0], cases[1]},
                   .on_hit = KindBit(1) | KindRange(12, 14) | KindRange(17, 20),
                   .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
        .voice = {.voice = 12, .chance = 50},
        .sounds = {{.sound = 18, .step = 2}},
    }, STATE_CROUCH);
}
constexpr MoveRow CROUCH_C = SlidingKick({5, 5, 5, 20, 10, 7, 7},
    {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}});
constexpr MoveRow COMMAND_NORMAL_1 = SlidingKick({5, 5, 5, 30, 10, 7, 7},
    {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 3}, {}});

// Air normals land with the landing's picture, or fall on with the jump's variant.
// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 114, 215, {5, 5, 11}),
    .attack = {.flags = AIR_HIGH, .damage = 320, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(9) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 13, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, 0, LANDING);

// 88 air B: two hits, the second defined on step 6.
constexpr uint32_t AIR_B_ON_HIT = KindBit(1) | KindBit(4) | KindBit(9) | KindRange(15, 20);
constexpr AttackRow AIR_B_SECOND = {.flags = AIR_HIGH, .damage = 400, .strength = 4, .spark = 12,
                                    .on_hit = AIR_B_ON_HIT, .active_first = 6, .active_last = 7};
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {4, 3, 3, 3, 3, 3, 3, 3, 3, 6},
                          {117, 118, 119, 120, 121, 118, 119, 120, 122, 123}, 218),
    .attack = {.flags = AIR_HIGH, .damage = 400, .strength = 4, .spark = 12, .power = 8,
               .on_hit = AIR_B_ON_HIT,
               .active_first = 2, .active_last = 4, .counter_until = 9, .recovery_step = 8},
    .more_hits = {{6, 6, &AIR_B_SECOND}},
    .voice = {.voice = 14, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}, {.sound = 17, .step = 6}},
}, 0, LANDING);

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = AirNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {3, 3, 2, 2, 2, 2, 4, 4, 4, 4, 10},
                          {85, 84, 124, 125, 126, 127, 128, 129, 130, 131, 116}, 228),
    .attack = {.flags = AIR_HIGH, .damage = 1200, .strength = 6, .spark = 18, .power = 16, .spark_variant = 5,
               .on_hit = KindBit(1) | KindBit(9) | KindRange(15, 20),
               .active_first = 6, .active_last = 6, .counter_until = 10, .recovery_step = 7},
    .voice = {.voice = 16, .choices = 2, .chance = 50},
    .sounds = {{.sound = 26, .step = 3}},
}, 0, LANDING);

// 91 dash A: stepping forward, struck again after each contact.
constexpr AttackRow DASH_A_HIT = {.flags = MID, .damage = 200, .strength = 2, .spark = 16,
                                  .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                                  .on_hit = KindBit(1) | KindRange(13, 20)};
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 73, 198, {5, 5, 5, 5, 5, 5, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 6, 50, 0, 1, 0, MOTION_STEP), StopOn(7, 7)},
    .attack = {.flags = MID, .damage = 200, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(13, 20),
               .active_first = 1, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 18},
    .sounds = {{.sound = 16}},
}, STATE_STAND);
constexpr uint8_t DASH_A_REARM_FIRST = 2;
constexpr uint8_t DASH_A_REARM_LAST = 6;
constexpr int32_t DASH_A_REARMS = 3;  // four hits at most

// 92 dash B: a hop from its first frame that strikes overhead, standing again
// on its last.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{19, 116, 206}, {3, 114, 207}, {5, 115, 208}, {6, 116, 209}}),
    .posture = POSTURE_AIRBORNE,
    .motion = {StartAt(0, 50, -130, 0, 8, MOTION_GRAVITY)},
    .attack = {.flags = OVERHEAD, .damage = 500, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 19, .choices = 2},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_STAND);

// 93 dash C: one strike, active in three bursts while tad stands still.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                         {132, 133, 134, 135, 136, 133, 134, 135, 136, 133, 134, 135, 136},
                         {210, 211, 212, 213, 214, 211, 212, 213, 214, 211, 212, 213, 214}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 320, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
               .on_hit = KindRange(15, 20),
               .active_first = 1, .active_last = 10, .counter_until = 11, .recovery_step = 11},
    .voice = {.voice = 21},
}, STATE_STAND);
constexpr StepMask DASH_C_BURSTS = StepRange(1, 2) | StepRange(5, 6) | StepRange(9, 10);

// 95 the dive: steps 1..3 again and again until it touches down (never
// before its first step is over); then a landing of its own that crouches.
constexpr MoveRow DIVE = {
    .steps = Steps(LAYER_ATTACK, 1, {{2, 142, 239}, {13, 142, 239}, {5, 143, 240}, {5, 144, 241}}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
    .motion = {StartAt(0, 0, -40, 0, 10, MOTION_GRAVITY)},
    .attack = {.flags = AIR_HIGH, .damage = 1700, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 6, 2, -8, 3}},
               .on_hit = KindBit(20),
               .active_first = 2, .active_last = 3, .counter_until = NO_STEP},  // open to counter hits throughout
    .sounds = {{.sound = 18}},
    .windows = WINDOWS_NONE,
};
constexpr MoveRow DIVE_LANDING = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 145, 242}, {3, 146, 243}, {3, 147, 244}, {3, 15, 245}}),
    .posture = POSTURE_STANDING,
    .invuln = GROUND_MOVE_INVULN,
    .motion = {STOP_EVERY_FRAME},
    .sounds = {{.sound = 10}},
    .effects = {{.kind = 8}},
    .windows = WINDOWS_NONE,
    .end_windows = WINDOWS_STANDARD,
    .next = STATE_CROUCH,
};
// clang-format on

}  // namespace

void tad_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void tad_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void tad_RunStandC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &STAND_C).first) ArmThrowAttempt(f, s);
}

void tad_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void tad_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }

void tad_RunCrouchC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &CROUCH_C);
    SpawnDustBehindSlide(f, k, SLIDE_FIRST_STEP, SLIDE_LAST_STEP, SLIDE_DUST_EVERY, SLIDE_DUST_DX);
}

void tad_RunCommandNormal1(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_1);
    SpawnDustBehindSlide(f, k, SLIDE_FIRST_STEP, SLIDE_LAST_STEP, SLIDE_DUST_EVERY, SLIDE_DUST_DX);
}

void tad_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void tad_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

void tad_RunAirC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &AIR_C).first) ArmThrowAttempt(f, s);
}

void tad_RunDashA(Fighter* f, StateRecord* s) {
    RearmAfterContact(f, s, DASH_A_REARM_FIRST, DASH_A_REARM_LAST, DASH_A_REARMS, &DASH_A_HIT);
    RunMove(f, s, &DASH_A);
}

void tad_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    if (k.last) {
        StopMotion(f);
        SetPosture(f, 0, 0, 1);
    }
}

void tad_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    SetAttackActive(f, (DASH_C_BURSTS & StepBit(k.step)) != 0 ? 1 : 0);
}

void tad_RunCommandNormal2(Fighter* f, StateRecord* s) { RunDiveAndLanding(f, s, &DIVE, &DIVE_LANDING); }
