// tig's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals. Each is one row; the few
// states with something of their own add it after running the row.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig.h"
#include "fighters/tig/tig_states.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
// Used by crouch A and the crouch C sweep: a standing guard does not stop them.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
// Used only by forward + A, so a crouching guard does not stop it.
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                     // 1: standing only
// The three air normals use this mask. It holds the stand and air bits but not the crouch bit, so
// a crouching guard does not stop them.
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5
// Both of dash B's hits use this mask, so any of the three guards stops them.
constexpr uint32_t ANY_HEIGHT = MID | ATTACK_GUARD_AIR;               // 7

// Shared by all three air normals as AirNormalMove's last argument. Changing it changes the
// landing of every one of them at once.
constexpr Picture LANDING = {31, 30};

// Special, EX special, super and power cancel: what a clean hit of any
// normal opens.
constexpr uint32_t SPECIALS_AND_CANCEL = KindRange(17, 20);

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 99, 128, {2, 3, 5, 4, 3}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 400, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 10) | KindRange(12, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 4, .choices = 3, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B: a step in on steps 1..6.
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {1, 2, 2, 2, 2, 3, 3, 2, 2, 2, 2, 2, 2},
                          {104, 105, 106, 107, 108, 109, 110, 111, 108, 107, 106, 105, 104}, 138),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 6, 20, 0, 1, 0, MOTION_STEP), StopOn(7, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 700, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 10) | KindRange(12, 20),
               .active_first = 5, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 7, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 4}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {1, 6, 2, 2, 3, 2, 25, 5},
                          {112, 113, 114, 115, 116, 117, 117, 118}, 158),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 1500, .strength = 6, .spark = 18, .power = 16,
               .on_hit = KindBit(1) | KindRange(7, 9) | KindRange(12, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 9, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 3}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 119, 166}, {5, 120, 167}, {7, 119, 166}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 320, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 10) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 4, .choices = 3, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {6, 3, 3, 5, 17, 5}, {121, 122, 123, 124, 122, 121}, 169),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 10) | KindRange(12, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 11, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: a low sweep that knocks down.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 125, 175, {2, 3, 3, 5, 3, 20}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 1000, .strength = 4, .spark = 17, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(9, 10) | KindRange(13, 20),
               .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 13, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 131, 220}, {5, 132, 221}, {12, 131, 222}}),
    .attack = {.flags = AIR_HIGH, .damage = 400, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | SPECIALS_AND_CANCEL,
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 15, .choices = 2, .chance = 50},
    .sounds = {{.sound = 16}},
}, 0, LANDING);

// 88 air B
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {2, 2, 3, 3, 2, 18}, {131, 133, 134, 135, 136, 137}, 223),
    .attack = {.flags = AIR_HIGH, .damage = 800, .strength = 4, .spark = 15, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | SPECIALS_AND_CANCEL,
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 17, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 2}},
}, 0, LANDING);

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = AirNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {3, 3, 3, 3, 3, 20}, {131, 133, 138, 139, 140, 131}, 229),
    .attack = {.flags = AIR_HIGH, .damage = 1300, .strength = 6, .spark = 14, .power = 16,
               .combo_percent = 80,
               .on_hit = KindBit(1) | SPECIALS_AND_CANCEL,
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 19, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 2}},
}, 0, LANDING);

// 91 dash A: two sliding hits, on steps 2 and 6.
constexpr uint32_t DASH_A_ON_HIT = KindBit(1) | KindBit(7) | KindRange(14, 20);
// The second hit of dash A, run through the row's more_hits entry {6, 6, ...}, so it is active on
// step 6 only. It shares DASH_A_ON_HIT with the first hit but has its own hit cases and a combo
// percent of 70. It leaves power, counter_until and recovery_step unset, so the row's own attack
// keeps the counter window and recovery.
constexpr AttackRow DASH_A_SECOND = {.flags = MID, .damage = 400, .strength = 4, .spark = 17,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 8, 4, 4, 2}}, .combo_percent = 70,
                                     .on_hit = DASH_A_ON_HIT, .active_first = 6, .active_last = 6};
// The steps sum to 46 frames. The slides start at steps 1 and 4, and movement stops on step 8.
// counter_until 6 covers the first hit on step 2 and the gap up to the second hit, and recovery
// begins on step 7, just after it.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 2, 2, 2, 5, 5, 15},
                          {141, 141, 142, 141, 99, 102, 143, 102, 144}, 188),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), StartAt(1, 100, 0, 90, 0, MOTION_SLIDE), StartAt(4, 100, 0, 90, 0, MOTION_SLIDE),
               StopOn(8, 8)},
    .attack = {.flags = MID, .damage = 320, .strength = 4, .spark = 17, .power = 2,
               .on_hit = DASH_A_ON_HIT,
               .active_first = 2, .active_last = 2, .counter_until = 6, .recovery_step = 7},
    .more_hits = {{6, 6, &DASH_A_SECOND}},
    .voice = {.voice = 21, .choices = 2},
    .sounds = {{.sound = 17, .step = 1}, {.sound = 17, .step = 5}},
}, STATE_STAND);

// 92 dash B: a hop with two hits, ending crouched. Posture and throw
// invulnerability follow the hop (steps 2..8), declared by the state.
constexpr AttackRow DASH_B_SECOND = {.flags = ANY_HEIGHT, .damage = 600, .strength = 5, .spark = 18, .power = 8,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 5, 8, 3, 2}},
                                     .on_hit = SPECIALS_AND_CANCEL, .active_first = 6, .active_last = 6};
// There is no .posture field here, because tig_RunDashB sets the posture itself on every frame.
// Gravity motion starts at step 2 and stops on step 9. The ten steps sum to 43 frames, and the
// move ends in STATE_CROUCH.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {3, 3, 3, 5, 3, 3, 3, 5, 10, 5},
                          {31, 99, 145, 146, 147, 148, 149, 150, 39, 31}, 197),
    .motion = {StopOn(0, 1), StartAt(2, 80, -32, 0, 2, MOTION_GRAVITY), StopOn(9, 9)},
    .attack = {.flags = ANY_HEIGHT, .damage = 480, .strength = 4, .spark = 17, .power = 8,
               .on_hit = SPECIALS_AND_CANCEL,
               .active_first = 3, .active_last = 3, .counter_until = 7, .recovery_step = 7},
    .more_hits = {{6, 6, &DASH_B_SECOND}},
    .voice = {.voice = 23, .choices = 2},
    .sounds = {{.sound = 17, .step = 2}, {.sound = 18, .step = 5}},
}, STATE_CROUCH, Invulnerability{});
// The hop runs from step 2, where DASH_B's motion starts its gravity arc. If that StartAt step
// changes, change this too, or the posture and defence will no longer match the movement.
constexpr uint8_t DASH_B_HOP_FIRST = 2;
// Step 9, the long landing step where the StopOn falls, is already outside the hop.
constexpr uint8_t DASH_B_HOP_LAST = 8;

// 93 dash C: a back hop out of reach of strikes and ground throws (steps
// 1..4), then a sliding lunge; twice per combo.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {2, 31, 207}, {5, 57, 208}, {5, 58, 209}, {5, 57, 208}, {1, 58, 209}, {1, 151, 210}, {1, 152, 211},
        {1, 158, 212}, {1, 153, 213}, {1, 154, 214}, {5, 155, 215}, {5, 156, 216}, {5, 155, 215},
        {5, 156, 216}, {5, 155, 215}, {10, 157, 217}, {5, 154, 218}, {5, 104, 219},
    }),
    .motion = {StopOn(0, 0), StartAt(1, -50, -41, 0, 5, MOTION_GRAVITY), StopOn(5, 9),
               StartAt(10, 300, 0, 90, 0, MOTION_SLIDE), StopOn(15, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 1600, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 17, 6, 10, 4, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2, .combo_percent = 70,
               .on_hit = KindRange(15, 20),
               .active_first = 10, .active_last = 14, .counter_until = 15, .recovery_step = 15},
    .voice = {.voice = 25, .choices = 2, .step = 9},
    .sounds = {{.sound = 17, .step = 9}},
}, STATE_STAND, Invulnerability{});
// The hop begins on step 1, where DASH_C's gravity motion starts. The lunge's slide starts at step
// 10, well after the hop.
constexpr uint8_t DASH_C_HOP_FIRST = 1;
// Step 5 is where the StopOn(5, 9) halts the hop's movement, so the hop window ends one step
// before it.
constexpr uint8_t DASH_C_HOP_LAST = 4;

// 94 forward + A: an overhead that slides in; a hit opens forward + B.
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{17, 158, 133}, {3, 159, 134}, {5, 160, 135}, {10, 160, 136},
                                           {5, 103, 137}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 2, 50, 0, 90, 0, MOTION_SLIDE), StopOn(4, 4)},
    .attack = {.flags = OVERHEAD, .damage = 600, .strength = 4, .spark = 17, .power = 2, .combo_percent = 70,
               .on_hit = KindBit(ACTION_KIND_COMMAND_NORMAL_2) | SPECIALS_AND_CANCEL,
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 27, .choices = 2},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_STAND);

// 95 forward + B
constexpr MoveRow COMMAND_NORMAL_2 = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {3, 3, 3, 3, 2, 15, 5}, {104, 105, 161, 162, 163, 163, 164}, 151),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2}},
               .on_hit = KindBit(1) | SPECIALS_AND_CANCEL,
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 29, .choices = 2},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 96 down-forward + C: a launcher, twice per combo; a hit opens D.
constexpr MoveRow COMMAND_NORMAL_3 = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {6, 1, 3, 2, 20, 5, 5}, {165, 166, 167, 168, 168, 166, 165}, 181),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 1200, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 8, 1, 5, 2}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindBit(1) | KindBit(ACTION_KIND_D) | SPECIALS_AND_CANCEL,
               .active_first = 1, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 31, .choices = 2},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_STAND);
// clang-format on

bool OnSteps(int32_t step, uint8_t first, uint8_t last) { return step >= first && step <= last; }

}  // namespace

// Rows with nothing of their own: RunMove does all the work, and its MoveFrame result is dropped.
void tig_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
// The step in on steps 1..6 comes entirely from STAND_B's motion entries.
void tig_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

// One row serves both stand C (82) and its throw attempt (83). Only the ArmThrowAttempt call is
// added on top.
void tig_RunStandC(Fighter* f, StateRecord* s) {
    // ArmThrowAttempt runs after RunMove, and only when the returned frame has first set. On every
    // other frame the state is plain stand C.
    if (RunMove(f, s, &STAND_C).first) ArmThrowAttempt(f, s);
}

// The crouch and air normals need nothing beyond their rows. Posture comes from .posture, and the
// air landing comes from LANDING.
void tig_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void tig_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void tig_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void tig_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void tig_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

// This is the air counterpart of tig_RunStandC: one row for air C (89) and its air throw attempt
// (90).
void tig_RunAirC(Fighter* f, StateRecord* s) {
    // As with stand C, the throw attempt is armed only when RunMove reports first.
    if (RunMove(f, s, &AIR_C).first) ArmThrowAttempt(f, s);
}

// Both slides and both hits, including DASH_A_SECOND, are driven by the row, so nothing is added
// here.
void tig_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }

// Runs the row first, then overrides posture and defence on every frame from the step RunMove
// reports.
void tig_RunDashB(Fighter* f, StateRecord* s) {
    // k is read three times: first for the one-time air-move setup, then its step for the hop
    // test, and then in full for DeclareAirborneDefence.
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 0, 1);  // an air special from the hop, nothing else
        // Set together with the flags, and only on the frame where first is set.
        SetAirMoveCounts(f, 0, 0, 0, 1);
    }
    // This is true on steps 2..8. For example, step 1 (the wind-up) and step 9 (the landing) both
    // give false.
    const bool hopping = OnSteps(k.step, DASH_B_HOP_FIRST, DASH_B_HOP_LAST);
    // The row has no posture of its own, so this call is the only thing that sets it. The first
    // argument is 1 during the hop and 0 outside it.
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    // Runs every frame after SetPosture with the same hopping value, so the airborne defence and
    // the posture always change on the same step.
    DeclareAirborneDefence(f, &DASH_B, k, hopping);
}

// Unlike dash B, dash C sets its defence directly with SetDefenceState instead of through
// DeclareAirborneDefence.
void tig_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    // This is true on steps 1..4, the back hop. Steps 10..14 are the lunge's active steps and fall
    // outside it.
    const bool hopping = OnSteps(k.step, DASH_C_HOP_FIRST, DASH_C_HOP_LAST);
    // The posture is 1 during the hop and 0 for the wind-up and the lunge.
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    // This reads the row's own counter_until (15), so moving it in DASH_C moves this window too.
    // For example, step 14, the last active step, gives 1, and step 15 gives 0.
    const int16_t counter = k.step < DASH_C.attack.counter_until ? 1 : 0;
    // On steps 1..4 the first two arguments are 1 and the third is 0. On every other step it is
    // the reverse. The fourth is the counter flag, and the last is always 0.
    SetDefenceState(f, hopping ? 1 : 0, hopping ? 1 : 0, hopping ? 0 : 1, counter, 0);
}

// The chain from forward + A into forward + B comes from the on_hit bit in COMMAND_NORMAL_1, not
// from code here.
void tig_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }
// Forward + B runs its row alone, with one hit case covering all heights.
void tig_RunCommandNormal2(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_2); }
// This launcher may be used twice per combo through repeat_limit, and a hit opens D through
// on_hit. Both are handled by RunMove.
void tig_RunCommandNormal3(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_3); }
