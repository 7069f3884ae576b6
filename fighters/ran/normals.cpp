// ran's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals. Each is one row; the few
// states with something of their own add it after running the row.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran.h"
#include "fighters/ran/ran_states.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
// A crouching guard is the only guard that stops LOW, so standing or airborne defenders are hit.
// CROUCH_A, CROUCH_C and DASH_A use it.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                                                // 2: crouching only
// A standing guard is the only guard that stops OVERHEAD, so a crouching defender is hit.
// COMMAND_NORMAL_1 is the one row that uses it.
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                                            // 1: standing only
// The stand and air bits add up to 5, which leaves the crouch bit (2) out. A crouching guard
// therefore does not stop AIR_A, AIR_B or AIR_C.
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
// All three guard bits (1 + 2 + 4 = 7) are set, so any guard stops it. DASH_B and COMMAND_NORMAL_3
// use it.
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

// AirNormal passes this pair to every air row. The same {47, 47} pair also appears as the first
// and last steps of DASH_A and DASH_B.
constexpr Picture LANDING = {47, 47};

// Every ground row ends in STATE_STAND or STATE_CROUCH. DASH_A is the exception among the
// crouching rows: it has a crouching posture but ends in STATE_STAND. DASH_B is the only row that
// passes an invulnerability other than the default, AIR_MOVE_INVULN.
constexpr MoveRow GroundNormal(MoveRow row, int32_t end_state, Invulnerability invuln = GROUND_MOVE_INVULN) {
    return GroundNormalMove(row, end_state, invuln);
}
// The air rows pass landing_from as 0, so touching down is tested from their first step.
// COMMAND_NORMAL_3 passes 1, so its step 0 hop is never cut short by a landing test. All air rows
// share LANDING.
constexpr MoveRow AirNormal(MoveRow row, uint8_t landing_from) { return AirNormalMove(row, landing_from, LANDING); }

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 112, 108}, {5, 113, 109}, {4, 114, 110}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 420, .strength = 2, .spark = 12, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 13) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 48, .choices = 2, .chance = 50},
    .sounds = {{.sound = 13}},
}, STATE_STAND);

// 81 stand B: steps forward while it swings.
constexpr MoveRow STAND_B = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 115, 111}, {4, 116, 112}, {2, 117, 113}, {3, 118, 114},
                                           {7, 119, 115}, {6, 120, 116}, {6, 121, 117}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 4, 35, 0, 1, 0, MOTION_STEP), StopOn(5, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 13, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 47, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow STAND_C = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 122, 118}, {5, 123, 119}, {26, 124, 120}, {2, 125, 121},
                                           {2, 126, 122}, {4, 127, 123}, {4, 128, 124}, {4, 129, 125},
                                           {28, 130, 126}, {6, 131, 126}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 2400, .strength = 7, .spark = 13, .power = 16,
               .on_hit = KindBit(1) | KindRange(7, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 46, .chance = 50, .frame = 1},
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 132, 127}, {5, 133, 128}, {7, 134, 129}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 380, .strength = 2, .spark = 12, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 13) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 34, .chance = 50},
    .sounds = {{.sound = 13}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 135, 130}, {5, 136, 131}, {2, 138, 132}, {2, 139, 133},
                                           {7, 140, 134}, {7, 141, 135}, {7, 142, 136}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 12, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 32, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14}},
}, STATE_CROUCH);

// 86 crouch C: a sweep.
constexpr MoveRow CROUCH_C = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 143, 138}, {6, 144, 139}, {3, 145, 140}, {3, 146, 141},
                                           {4, 147, 142}, {7, 148, 143}, {10, 149, 144}, {13, 150, 145}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 1100, .strength = 6, .spark = 12, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(9) | KindRange(12, 20),
               .active_first = 4, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 30, .choices = 2, .chance = 50},
    .sounds = {{.sound = 15}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 151, 146}, {5, 152, 147}, {12, 153, 148}}),
    .attack = {.flags = AIR_HIGH, .damage = 380, .strength = 2, .spark = 12, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 45, .chance = 50},
    .sounds = {{.sound = 13}},
}, 0);

// 88 air B
constexpr MoveRow AIR_B = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 154, 149}, {5, 155, 150}, {2, 156, 151}, {4, 157, 152},
                                           {5, 158, 153}, {5, 159, 154}, {10, 160, 155}}),
    .attack = {.flags = AIR_HIGH, .damage = 600, .strength = 4, .spark = 14, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 43, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14}},
}, 0);

// 89 air C, and 90, the air throw attempt that strikes like it. Its counter
// window runs one step into the recovery.
constexpr MoveRow AIR_C = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 161, 156}, {6, 162, 157}, {4, 163, 158}, {3, 164, 159},
                                           {3, 165, 160}, {3, 166, 161}, {3, 167, 162}, {3, 168, 163},
                                           {3, 169, 164}, {6, 170, 164}, {11, 171, 164}}),
    .attack = {.flags = AIR_HIGH, .damage = 1100, .strength = 4, .spark = 15, .power = 16,
               .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 3, .active_last = 5, .counter_until = 7, .recovery_step = 6},
    .voice = {.voice = 41, .choices = 2, .chance = 50},
    .sounds = {{.sound = 15}},
}, 0);

// 91 dash A: a low slide.
constexpr MoveRow DASH_A = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 47, 47}, {12, 172, 165}, {25, 173, 166}, {5, 172, 165}}),
    .posture = POSTURE_CROUCHING,
    .motion = {StopOn(0, 0), StartAt(1, 120, 0, 95, 0, MOTION_SLIDE), StopOn(3, 3)},
    .attack = {.flags = LOW, .damage = 400, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 2, 2, 2, 3}},
               .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 38},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 92 dash B: a hop kick, drawn in the air but defended as an air move.
constexpr MoveRow DASH_B = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 47, 47}, {5, 174, 167}, {5, 175, 168}, {5, 176, 169},
                                           {5, 177, 170}, {5, 178, 171}, {15, 179, 172}, {2, 47, 47}}),
    .posture = POSTURE_OWN,
    .motion = {StopOn(0, 0), StartAt(1, 60, -100, 0, 5, MOTION_GRAVITY), StopOn(7, 7)},
    .attack = {.flags = ANY_GUARD, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 2, -8, 3}, {HIT_CASE_COUNTER, 22, 4, 2, -8, 3}},
               .on_hit = KindRange(15, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 37},
    .sounds = {{.sound = 1, .step = 1}, {.sound = 17, .step = 1}},
    .effects = {{.kind = 1, .dx = -640, .step = 1}},  // dust behind
}, STATE_STAND, AIR_MOVE_INVULN);
// These two bounds mark the hop in DASH_B's steps. Steps 1 to 6 are the kick sprites 174 to 179,
// lasting 5 × 5 + 15 = 40 frames. Steps 0 and 7 are 2-frame ground pictures.
constexpr uint8_t DASH_B_AIRBORNE_FIRST = 1;
// This is the last airborne step, inclusive. Step 7 brings the posture back to 0 for the move's
// final 2 frames.
constexpr uint8_t DASH_B_AIRBORNE_LAST = 6;

// 93 dash C
constexpr MoveRow DASH_C = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 180, 173}, {5, 181, 174}, {5, 182, 175}, {5, 183, 176},
                                           {5, 184, 177}, {10, 185, 178}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), StartAt(1, 120, 0, 95, 0, MOTION_SLIDE), StopOn(5, 5)},
    .attack = {.flags = MID, .damage = 1000, .strength = 5, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 5, 6, 4, 2}},
               .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 35, .choices = 2},
    .sounds = {{.sound = 1, .step = 1}, {.sound = 18, .step = 1}},
    .effects = {{.kind = 1, .dx = -640, .step = 1}},
}, STATE_STAND);

// 94 forward + B: an overhead that walks in.
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 73, 69}, {8, 74, 70}, {8, 186, 179}, {3, 187, 180},
                                           {6, 188, 181}, {9, 189, 182}, {8, 190, 183}}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 5, 40, 0, 1, 0, MOTION_STEP), StopOn(6, 6)},
    .attack = {.flags = OVERHEAD, .damage = 600, .strength = 4, .spark = 19, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(9) | KindBit(13) | KindRange(15, 16) | KindRange(18, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 39, .choices = 2},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 95 down-forward + B: a launcher, twice per combo.
constexpr MoveRow COMMAND_NORMAL_2 = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 135, 130}, {5, 136, 131}, {13, 136, 131}, {3, 137, 132},
                                           {3, 138, 133}, {3, 139, 134}, {3, 140, 135}, {17, 141, 136},
                                           {5, 142, 137}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 900, .strength = 6, .spark = 12, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 10, 4, 2}, {HIT_CASE_COUNTER, 17, 6, 10, 4, 3},
                         {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindBit(4) | KindRange(17, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 32, .choices = 2},
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_CROUCH);

// 96 air down + C: hops up, then drives down. Entered with its motion
// stopped, so it tests for touching down only from step 1.
constexpr MoveRow COMMAND_NORMAL_3 = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{11, 174, 167}, {3, 175, 168}, {3, 176, 169}, {3, 177, 170},
                                           {3, 178, 171}, {25, 179, 172}}),
    .motion = {StartAt(0, 30, -75, 0, 6, MOTION_GRAVITY)},
    .attack = {.flags = ANY_GUARD, .damage = 600, .strength = 6, .spark = 18, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 10, 2, -12, 2}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindRange(15, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 37, .chance = 50},
    .sounds = {{.sound = 18, .step = 1}},
}, 1);
// clang-format on

}  // namespace

// The plain rows need nothing beyond RunMove, so its MoveFrame result is dropped.
void ran_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void ran_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

// STAND_C is the only standing normal that also arms a throw attempt.
void ran_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    // The attempt is armed only on the frame RunMove reports as first. RunMove has already run the
    // row for that frame. Each later frame of the swing leaves the attempt alone.
    if (k.first) ArmThrowAttempt(f, s);
}

// The crouching normals return to STATE_CROUCH when their rows end.
void ran_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void ran_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void ran_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
// The air normals test for touching down from step 0, so a landing may end them on any step.
void ran_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void ran_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

// AIR_C is the only air row with a counter window that outlasts its active steps. counter_until is
// 7, while recovery starts at step 6.
void ran_RunAirC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_C);
    // As with stand C, the air throw attempt is armed once, on the first frame RunMove reports.
    if (k.first) ArmThrowAttempt(f, s);
}

// DASH_A is a crouching slide with a low hit. Its row still ends in STATE_STAND.
void ran_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }

// DASH_B is a ground row whose posture is set by hand each frame, and it is defended as an air
// move through AIR_MOVE_INVULN.
void ran_RunDashB(Fighter* f, StateRecord* s) {
    // The row runs first, so the step number read below is the step for this frame.
    const MoveFrame k = RunMove(f, s, &DASH_B);
    // The hop lands by itself in between; the move ends only by its last step.
    const bool hopping = k.step >= DASH_B_AIRBORNE_FIRST && k.step <= DASH_B_AIRBORNE_LAST;
    // The posture is written every frame, not only on changes. For example, step 0 gives 0, steps
    // 1 through 6 give 1, and step 7 gives 0 again. This call comes after RunMove, so its value is
    // the one that holds for the frame.
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    // The air-move flags and counts are cleared only on the first frame of the dash, before the
    // hop leaves the ground at step 1.
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 0, 0);  // a later jump enables them again
        // The counts are zeroed along with the flags, so none are left over from before the dash.
        SetAirMoveCounts(f, 0, 0, 0, 0);
    }
}

// DASH_C slides like DASH_A, but it is a standing mid hit and has six steps.
void ran_RunDashC(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_C); }
// The overhead walks in from step 0 onward. Only a standing guard stops it.
void ran_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }
// Against a counter, the launcher uses reaction type 17 and recovery 3. Once repeat_limit (2) is
// reached, the repeat case applies, and its knock-back falls from 10 to 4.
void ran_RunCommandNormal2(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_2); }

// COMMAND_NORMAL_3 is the only air row whose motion starts inside the row, at step 0. That is the
// hop.
void ran_RunCommandNormal3(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_3);
    // Once the move has landed, nothing further is touched: neither the flags nor the variant.
    if (k.landed) return;
    // Touching down is tested only from step 1, so on the first frame this line is reached and the
    // flags are cleared.
    if (k.first) SetAirMoveFlags(f, 0, 0, 0, 0);
    // The flags are cleared a second time on the frame k.last reports, before the fall. Air moves
    // therefore stay off until the landing.
    if (k.last) {
        // Fall with the straight jump's pictures, still without air moves.
        SetAirMoveFlags(f, 0, 0, 0, 0);
        // Setting the variant to 0 is what switches the fall to the straight jump's pictures. It
        // happens only on the k.last frame, and only when the move has not landed.
        s->variant = 0;
    }
}
