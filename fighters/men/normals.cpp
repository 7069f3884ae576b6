// men's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals (B again after stand B, an air
// forward + A that strikes until it lands, B again after air B). Each is one
// row; the few states with something of their own add it after running it.

#include "engine/declare.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men.h"
#include "fighters/men/men_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

constexpr Picture LANDING = {21, 23};

// Attacks are drawn on the attack layer and run once.
template <size_t N>
consteval StepTable AttackSteps(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    return CountingSteps(LAYER_ATTACK, NO_LOOP, sprite, box, frames);
}
template <size_t N>
consteval StepTable AttackStepsFromBox(int16_t box, const uint16_t (&frames)[N], const int16_t (&sprites)[N]) {
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}

// Air normals test for touching down from their first frame on.
constexpr MoveRow MenAirNormal(const MoveRow& row) { return AirNormalMove(row, 0, LANDING); }

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Voices with two choices are voice + rand() % 2.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(81, 136, {5, 5, 4, 3}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 320, .strength = 2, .spark = 12, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 7) | KindRange(13, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 8, .chance = 50},
    .sounds = {{.sound = 13, .step = 1}},
}, STATE_STAND);

// 81 stand B: two steps forward, slowing; a hit opens B again (94).
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = AttackSteps(85, 140, {6, 2, 3, 3, 3, 13, 3, 3}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), StepForwardOn(1, 130, -10), StepForwardOn(2, 100, -10), StopOn(3, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 380, .strength = 4, .spark = 13, .power = 8,
               .on_hit = KindBit(4) | KindRange(7, 8) | KindRange(13, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 9, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 1}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = AttackSteps(93, 157, {3, 3, 6, 3, 3, 3, 3, 15, 6, 6, 6}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 700, .strength = 6, .spark = 13, .power = 16,
               .on_hit = KindBit(1) | KindBit(7) | KindRange(13, 14) | KindRange(17, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 11, .chance = 50, .step = 1},
    .sounds = {{.sound = 15, .step = 4}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(104, 168, {4, 5, 7}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 160, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindRange(1, 7) | KindRange(13, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 12, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B: a slide forward on its strike.
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = AttackStepsFromBox(171, {7, 20, 15}, {106, 107, 106}),
    .posture = POSTURE_CROUCHING,
    .motion = {StopOn(0, 0), StepForwardOn(1, 40, 0), StopOn(2, 2)},
    .attack = {.flags = LOW, .damage = 240, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 4, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(7) | KindRange(13, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 13, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: sweeps a standing or crouching opponent, launches one in the air.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = AttackSteps(108, 174, {3, 10, 3, 3, 3, 20, 3, 3}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 780, .strength = 6, .spark = 12, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(13, 14) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 15, .chance = 50},
    .sounds = {{.sound = 15, .step = 2}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = MenAirNormal(MoveRow{
    .steps = AttackStepsFromBox(213, {5, 3, 3, 11}, {116, 117, 118, 116}),
    .attack = {.flags = AIR_HIGH, .damage = 250, .strength = 2, .spark = 15, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(9) | KindRange(17, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 16, .chance = 50},
    .sounds = {{.sound = 13, .step = 1}},
});

// 88 air B: a hit opens B again (96).
constexpr MoveRow AIR_B = MenAirNormal(MoveRow{
    .steps = AttackSteps(119, 220, {3, 6, 3, 3, 3, 15, 4}),
    .attack = {.flags = AIR_HIGH, .damage = 320, .strength = 4, .spark = 12, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindBit(10) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 17, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 2}},
});

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = MenAirNormal(MoveRow{
    .steps = AttackSteps(126, 233, {3, 3, 6, 3, 3, 3, 20, 4}),
    .attack = {.flags = AIR_HIGH, .damage = 600, .strength = 4, .spark = 15, .power = 16,
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 19, .chance = 50, .step = 3},
    .sounds = {{.sound = 15, .step = 3}},
});

// The dash attacks keep the dash's slide as the saved motion: their own
// motion is declared on the frames their rows name, and a stop only while
// nothing else moves them (DashAttack below).

// 91 dash A: two steps in and a strike, a slide and a second strike.
constexpr AttackRow DASH_A_SECOND = {.flags = MID, .damage = 320, .strength = 4, .spark = 14,
                                     .on_hit = KindBit(4) | KindBit(7) | KindRange(13, 20),
                                     .active_first = 7, .active_last = 8};
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = AttackStepsFromBox(182, {7, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 15, 3, 3},
                                {85, 86, 87, 88, 89, 151, 152, 153, 154, 155, 156, 157, 158, 103}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(1, 350, 0, 1, 0, MOTION_STEP), StartAt(2, 350, 0, 1, 0, MOTION_STEP),
               StartAt(5, 100, 0, 90, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 240, .strength = 4, .spark = 13, .power = 2,
               .on_hit = KindRange(13, 20),
               .active_first = 1, .active_last = 2, .counter_until = 9, .recovery_step = 9},
    .more_hits = {{7, 7, &DASH_A_SECOND}},
    .voice = {.voice = 20},
    .sounds = {{.sound = 14, .step = 1}, {.sound = 14, .step = 7}},
}, STATE_STAND);

// 92 dash B: a slide into a strike that knocks down.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = AttackSteps(134, 196, {7, 3, 3, 3, 3, 15, 4}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(1, 300, 0, 90, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 500, .strength = 4, .spark = 12, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 17, 8, 8, 4, 2}, {HIT_CASE_COUNTER, 17, 8, 8, 4, 3}},
               .on_hit = KindBit(1) | KindRange(15, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 21},
    .sounds = {{.sound = 14, .step = 1}},
}, STATE_STAND);

// 93 dash C: sliding from its first frame into a launching strike.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = AttackSteps(142, 204, {5, 5, 5, 3, 3, 3, 25, 3, 3}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(0, 150, 0, 95, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 800, .strength = 6, .spark = 12, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 22},
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_STAND);

// 94 B again after stand B
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = AttackStepsFromBox(148, {3, 3, 3, 3, 3, 3, 15, 3, 3}, {151, 152, 153, 154, 155, 156, 157, 158, 103}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 400, .strength = 4, .spark = 15, .power = 8,
               .on_hit = KindBit(4) | KindBit(7) | KindRange(14, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 23, .chance = 50},
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_STAND);

// 95 forward + A in the air: its second step strikes until men touches down
// (65535 frames never run out in a jump); a hit opens it again.
constexpr MoveRow COMMAND_NORMAL_2 = MenAirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 116, 217}, {65535, 159, 218}}),
    .attack = {.flags = AIR_HIGH, .damage = 120, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(9) | KindRange(17, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2},
    .voice = {.voice = 24, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
});

// 96 B again after air B
constexpr MoveRow COMMAND_NORMAL_3 = MenAirNormal(MoveRow{
    .steps = AttackSteps(160, 227, {5, 3, 3, 3, 15, 4}),
    .attack = {.flags = AIR_HIGH, .damage = 320, .strength = 4, .spark = 12, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(17, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 25, .chance = 50},
    .sounds = {{.sound = 14, .step = 1}},
});
// clang-format on

// The dash's slide goes on under a dash attack as the saved motion: the
// attack stops its own motion only while that has nothing to do.
void RunDashAttack(Fighter* f, StateRecord* s, const MoveRow* row) {
    RunMove(f, s, row);
    if (f->motion.mode == MOTION_CLEARED) StopMotion(f);
}

// A C attack arms its throw attempt (83, 90) on its first frame.
void RunThrowingC(Fighter* f, StateRecord* s, const MoveRow* row) {
    const MoveFrame k = RunMove(f, s, row);
    if (k.first && !k.landed) ArmThrowAttempt(f, s);
}

}  // namespace

void men_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void men_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }
void men_RunStandC(Fighter* f, StateRecord* s) { RunThrowingC(f, s, &STAND_C); }
void men_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void men_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void men_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void men_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void men_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }
void men_RunAirC(Fighter* f, StateRecord* s) { RunThrowingC(f, s, &AIR_C); }
void men_RunDashA(Fighter* f, StateRecord* s) { RunDashAttack(f, s, &DASH_A); }
void men_RunDashB(Fighter* f, StateRecord* s) { RunDashAttack(f, s, &DASH_B); }
void men_RunDashC(Fighter* f, StateRecord* s) { RunDashAttack(f, s, &DASH_C); }
void men_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }
void men_RunCommandNormal2(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_2); }
void men_RunCommandNormal3(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_3); }
