// dem's normal moves: the standing, crouching, air and dash attacks, the three
// command normals and the two throw attempts, each one row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/dem/dem.h"
#include "fighters/dem/dem_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t S = ATTACK_GUARD_STAND;
// A row flagged C alone is stopped only by a crouching guard; crouch A, crouch C and dash A are
// like this. A row flagged S | C is stopped by a standing or a crouching guard, and forward B,
// with S alone, only by a standing one.
constexpr uint32_t C = ATTACK_GUARD_CROUCH;
// Only the air normals, dash B and air down C include the air guard: air A, B and C carry S | A,
// and dash B and air down C carry S | C | A.
constexpr uint32_t A = ATTACK_GUARD_AIR;
// Passed as spark_variant by the stand, crouch, air and down-forward B rows. The dash attacks,
// forward B and air down C leave spark_variant unset.
constexpr int32_t SV = 8;  // the spark variant of dem's usual strikes

// The one landing picture that all four air rows pass to AirNormalMove through DemAirNormal, so
// editing it changes air A, B, C and air down C at once.
constexpr Picture LANDING = {50, 43};

// The attacks a landed normal opens, by kind.
constexpr uint32_t Kinds(int32_t first, int32_t last) { return KindRange(first, last); }
// K sets the bit of one kind and Kinds sets the bits from first to last, and a row's on_hit ORs
// them together. For stand A, K(1) | Kinds(3, 13) | Kinds(15, 20) opens kind 1, kinds 3 to 13 and
// kinds 15 to 20, leaving 0, 2, 14 and anything above 20 out. Dash B and air down C open only 15
// to 20.
constexpr uint32_t K(int32_t kind) { return KindBit(kind); }

// Builds a voice cue whose step defaults to 0. Only stand C and crouch C tie their voice to a
// later step, passing 1 and 2.
constexpr VoiceCue Voice(int16_t voice, uint8_t choices, uint8_t chance, uint8_t step = 0) {
    return {.voice = voice, .choices = choices, .chance = chance, .step = step};
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 123, 141, {5, 5, 4}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = S | C, .damage = 420, .strength = 2, .spark = 12, .power = 2, .spark_variant = SV,
               .on_hit = K(1) | Kinds(3, 13) | Kinds(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = Voice(48, 2, 50),
    .sounds = {{.sound = 13, .step = 1}},
}, STATE_STAND);

// 81 stand B: stepping in over steps 1..4.
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 126, 144, {3, 4, 2, 3, 7, 6, 6}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 4, 35, 0, 1, 0, MOTION_STEP), StopOn(5, TO_LAST_STEP)},
    .attack = {.flags = S | C, .damage = 600, .strength = 4, .spark = 13, .power = 8, .spark_variant = SV,
               .on_hit = K(1) | K(4) | Kinds(6, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = Voice(47, 2, 50),
    .sounds = {{.sound = 14}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it: the strike and
// the throw are both armed on step 1, after a step of wind-up.
constexpr uint8_t STAND_C_ARM_STEP = 1;
// The row's attack_step, its voice step and the throw arming in dem_RunStandC all read
// STAND_C_ARM_STEP, so moving the wind-up needs only this constant changed. The strike itself
// stays active later, on steps 4 and 5, as set by active_first and active_last.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 138, 156, {4, 5, 6, 2, 2, 4, 4, 4, 28, 6}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = S | C, .damage = 1200, .strength = 6, .spark = 13, .power = 16, .spark_variant = SV,
               .on_hit = K(1) | Kinds(7, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .attack_step = STAND_C_ARM_STEP,
    .voice = Voice(46, 1, 50, STAND_C_ARM_STEP),
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 148, 166, {5, 5, 7}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = C, .damage = 380, .strength = 2, .spark = 12, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}}, .spark_variant = SV,
               .on_hit = K(1) | K(3) | K(4) | Kinds(6, 13) | Kinds(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = Voice(34, 1, 50),
    .sounds = {{.sound = 13, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 151, 169, {5, 5, 3, 3, 3, 3, 15, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = S | C, .damage = 600, .strength = 4, .spark = 12, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}}, .spark_variant = SV,
               .on_hit = K(1) | K(4) | Kinds(7, 20),
               .active_first = 2, .active_last = 3, .counter_until = 5, .recovery_step = 5},
    .voice = Voice(32, 2, 50),
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_CROUCH);

// 86 crouch C
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 160, 186, {3, 5, 3, 3, 3, 3, 3, 23, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = C, .damage = 1100, .strength = 6, .spark = 12, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .spark_variant = SV,
               .on_hit = K(9) | Kinds(12, 20),
               .active_first = 4, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = Voice(30, 2, 50, 2),
    .sounds = {{.sound = 15, .step = 2}},
}, STATE_CROUCH);

// dem's air normals test for touching down from their first frame.
constexpr MoveRow DemAirNormal(const MoveRow& row, uint8_t landing_from = 0) {
    // Wraps AirNormalMove with the shared LANDING picture. landing_from is the step from which
    // touching down is tested: air A, B and C keep the default 0, and only air down C passes 1, so
    // its opening step cannot end in a landing.
    return AirNormalMove(row, landing_from, LANDING);
}

// 87 air A
constexpr MoveRow AIR_A = DemAirNormal(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 169, 210, {6, 5, 12}),
    .attack = {.flags = S | A, .damage = 380, .strength = 2, .spark = 12, .power = 2, .spark_variant = SV,
               .on_hit = K(1) | K(3) | K(4) | Kinds(8, 11) | Kinds(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = Voice(45, 1, 50),
    .sounds = {{.sound = 13, .step = 1}},
});

// 88 air B
constexpr MoveRow AIR_B = DemAirNormal(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 172, 213, {5, 5, 2, 4, 5, 5, 10}),
    .attack = {.flags = S | A, .damage = 600, .strength = 4, .spark = 14, .power = 8, .spark_variant = SV,
               .on_hit = K(1) | K(4) | Kinds(8, 11) | Kinds(15, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = Voice(43, 2, 50),
    .sounds = {{.sound = 14, .step = 2}},
});

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = DemAirNormal(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 179, 226, {5, 5, 3, 3, 3, 3, 3, 3, 3, 11, 6}),
    .attack = {.flags = S | A, .damage = 1100, .strength = 4, .spark = 15, .power = 16, .spark_variant = SV,
               .on_hit = K(1) | Kinds(8, 11) | Kinds(15, 20),
               .active_first = 3, .active_last = 5, .counter_until = 7, .recovery_step = 6},
    .voice = Voice(41, 2, 50),
    .sounds = {{.sound = 15, .step = 2}},
});

// 91 dash A: a low slide from step 1.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {2, 12, 25, 5}, {50, 190, 191, 50}, {195, 195, 196, 197}),
    .posture = POSTURE_CROUCHING,
    .motion = {StopOn(0, 0), StartAt(1, 120, 0, 95, 0, MOTION_SLIDE), StopOn(3, 3)},
    .attack = {.flags = C, .damage = 400, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 2, 2, 2, 3}},
               .on_hit = K(1) | Kinds(8, 11) | Kinds(15, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = Voice(38, 1, 100),
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 92 dash B: a hop, airborne on steps 1..6, out of reach of ground throws.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {2, 5, 5, 5, 5, 5, 15, 2}, {50, 192, 193, 194, 195, 196, 197, 50},
                         {203, 198, 199, 200, 201, 202, 203, 203}),
    .motion = {StopOn(0, 0), StartAt(1, 60, -100, 0, 5, MOTION_GRAVITY), StopOn(7, 7)},
    .attack = {.flags = S | C | A, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 2, -8, 3}, {HIT_CASE_COUNTER, 22, 4, 2, -8, 3}},
               .on_hit = Kinds(15, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = Voice(37, 1, 100),
    .sounds = {{.sound = 1, .step = 1}, {.sound = 17, .step = 1}},
    .effects = {{.kind = 1, .dx = -640, .step = 1}},
}, STATE_STAND, AIR_MOVE_INVULN);
// Has to match the steps that DASH_B's motion keeps in the air. Gravity motion starts at step 1
// and stops on step 7, so steps 1 to 6 get the airborne posture in dem_RunDashB. If the step list
// or the motion changes, this range must change with it.
constexpr StepMask DASH_B_AIRBORNE = StepRange(1, 6);

// 93 dash C: sliding on steps 1 and 2.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 198, 204, {5, 5, 20, 5, 5, 10}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 2, 140, 0, 90, 0, MOTION_SLIDE), StopOn(5, 5)},
    .attack = {.flags = S | C, .damage = 1000, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 8, 4, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 3,
               .on_hit = K(1) | Kinds(8, 11) | Kinds(15, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = Voice(35, 2, 100),
    .sounds = {{.sound = 1, .step = 1}, {.sound = 18, .step = 1}},
    .effects = {{.kind = 1, .dx = -640, .step = 1}},
}, STATE_STAND);

// 94 forward B: an overhead stepping in over steps 0..5.
constexpr MoveRow FORWARD_B = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {8, 8, 8, 3, 6, 9, 8}, {80, 81, 133, 134, 135, 136, 137},
                         {151, 151, 151, 152, 153, 154, 155}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 5, 40, 0, 1, 0, MOTION_STEP), StopOn(6, 6)},
    .attack = {.flags = S, .damage = 600, .strength = 4, .spark = 19, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = K(9) | K(13) | K(15) | K(16) | Kinds(18, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = Voice(39, 2, 100),
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 95 down-forward B
constexpr MoveRow DOWN_FORWARD_B = GroundNormalMove(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {5, 5, 13, 3, 3, 3, 3, 17, 5},
                         {151, 152, 152, 153, 154, 155, 156, 157, 158}, {177, 178, 179, 180, 181, 182, 183, 184, 185}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = S | C, .damage = 900, .strength = 6, .spark = 12, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 10, 4, 2}, {HIT_CASE_COUNTER, 17, 6, 10, 4, 3},
                         {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2, .spark_variant = SV,
               .on_hit = K(4) | Kinds(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = Voice(32, 2, 100),
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_CROUCH);

// 96 air down C: a hop from wherever dem is; the landing counts from step 1.
constexpr MoveRow AIR_DOWN_C = DemAirNormal(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 192, 198, {11, 3, 3, 3, 3, 25}),
    .motion = {StartAt(0, 30, -75, 0, 6, MOTION_GRAVITY)},
    .attack = {.flags = S | C | A, .damage = 600, .strength = 6, .spark = 18, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 10, 2, -12, 2}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = Kinds(15, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = Voice(37, 1, 50),
    .sounds = {{.sound = 18, .step = 1}},
}, 1);
// clang-format on

}  // namespace

// Rows that need no extra per-frame work hand their row to RunMove and ignore the MoveFrame it
// returns.
void dem_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void dem_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void dem_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    // At matches only frame 0 of step 1, so the throw attempt is armed once per move, on the step
    // the row also gives as its attack_step and voice step. k is taken from RunMove's result, so
    // it describes the frame just run.
    if (At(k, STAND_C_ARM_STEP, 0)) ArmThrowAttempt(f, s);
}

// The crouch rows and air A and B also run unchanged. Their landing handling comes entirely from
// the row built by DemAirNormal, not from code here.
void dem_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void dem_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void dem_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void dem_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void dem_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

void dem_RunAirC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_C);
    // k.first holds only on the move's opening frame, and k.landed holds when that frame touched
    // down. AIR_C keeps landing_from at 0, so landing is tested from that first frame, and an air
    // C that lands at once never arms the throw.
    if (k.first && !k.landed) ArmThrowAttempt(f, s);
}

// Dash A's slide and its stop on step 3 come entirely from the motion entries in its row.
void dem_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }

void dem_RunDashB(Fighter* f, StateRecord* s) {
    // The step is read before RunMove so that the posture set below follows the step this frame
    // began in, even if RunMove moves the state on to the next step during the frame.
    const int32_t step = s->step;
    // Zeroes the air-move flags and counts once, on entry, before the row's gravity motion first
    // runs.
    if (IsFirstFrame(s)) {
        SetAirMoveFlags(f, 0, 0, 0, 0);
        SetAirMoveCounts(f, 0, 0, 0, 0);
    }
    RunMove(f, s, &DASH_B);
    // Tests the saved step's bit against DASH_B_AIRBORNE: a frame that began on step 0 or step 7
    // passes 0, and one that began on any step from 1 to 6 passes 1.
    SetPosture(f, (DASH_B_AIRBORNE & StepBit(step)) != 0 ? 1 : 0, 0, 1);
}

// Dash C, forward B and down-forward B need nothing beyond their rows. Their repeat limits,
// counter cases and stepping motion are all handled through RunMove from the row data.
void dem_RunDashC(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_C); }
void dem_RunForwardB(Fighter* f, StateRecord* s) { RunMove(f, s, &FORWARD_B); }
void dem_RunDownForwardB(Fighter* f, StateRecord* s) { RunMove(f, s, &DOWN_FORWARD_B); }

void dem_RunAirDownC(Fighter* f, StateRecord* s) {
    // The air-move flags are zeroed on the first frame before the row runs, and again after
    // RunMove on the move's last frame, so the move always leaves them cleared when it ends.
    if (IsFirstFrame(s)) SetAirMoveFlags(f, 0, 0, 0, 0);
    const MoveFrame k = RunMove(f, s, &AIR_DOWN_C);
    if (k.last) SetAirMoveFlags(f, 0, 0, 0, 0);
}
