// esc's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the three command normals. Each is one row with a quick
// twin for states entered during esc's power-up; the states with something of
// their own (a throw attempt, a hop, a dive that rebounds) add it after
// running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t HIGH = ATTACK_GUARD_STAND;                         // 1: standing only
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// The sprite and box AirNormalMove is given for every air normal's landing.
constexpr Picture LANDING = {39, 30};

// One sprite per step, on the attack layer with no loop. consteval means the table is built at
// compile time.
template <size_t N>
consteval StepTable AttackSteps(int16_t box, const uint16_t (&frames)[N], const int16_t (&sprites)[N]) {
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}
// Takes one starting sprite and a box instead of a sprite list, with one frame count per step.
template <size_t N>
consteval StepTable CountingAttack(int16_t sprite, int16_t box, const uint16_t (&frames)[N]) {
    return CountingSteps(LAYER_ATTACK, NO_LOOP, sprite, box, frames);
}

// A hop declares its own throw invulnerability step by step (none in the row).
constexpr MoveRow Ground(MoveRow row, int32_t end_state, Invulnerability invuln = GROUND_MOVE_INVULN) {
    // Defaults to GROUND_MOVE_INVULN. DASH_A and FORWARD_B pass {} instead, and their states call
    // DeclareAirborneDefence on each frame.
    return GroundNormalMove(row, end_state, invuln);
}
// Every air normal lands on LANDING; the 0 is passed unchanged to AirNormalMove.
constexpr MoveRow Air(MoveRow row) { return AirNormalMove(row, 0, LANDING); }

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Voices with two choices are voice + rand() % 2. Each row's quick twin
// follows it.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = Ground(MoveRow{
    .steps = CountingAttack(108, 138, {4, 2, 3, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 280, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 7) | KindBit(9) | KindRange(12, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 8, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);
// QuickMove takes one frame count per step: four here, matching STAND_A. Each quick array below
// likewise has exactly as many counts as its row has steps.
constexpr QuickPair<MoveRow> STAND_A_ROWS = {STAND_A, QuickMove(STAND_A, {2, 1, 2, 3})};

// 81 stand B: a short slide on its active steps.
constexpr MoveRow STAND_B = Ground(MoveRow{
    .steps = CountingAttack(112, 149, {4, 3, 3, 3, 5, 11}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 3, 30, 0, 90, 0, MOTION_SLIDE), StopOn(5, 5)},
    .attack = {.flags = MID, .damage = 620, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 7) | KindBit(9) | KindRange(12, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 9, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);
// The slide on steps 1 to 3 covers the active steps 2 and 3, and StopOn halts it on step 5.
constexpr QuickPair<MoveRow> STAND_B_ROWS = {STAND_B, QuickMove(STAND_B, {2, 2, 2, 2, 3, 6})};

// 82 stand C, and 83, the throw attempt that strikes like it: two strikes.
constexpr uint32_t STAND_C_ON_HIT = KindBit(7) | KindBit(9) | KindRange(12, 14) | KindRange(17, 20);
// The second strike, out on steps 8 and 9. Standing and crouching opponents share one case with
// knock-back 3 and launch 3, while the air case has knock-back 4 and launch 4.
constexpr AttackRow STAND_C_SECOND = {
    .flags = MID, .damage = 600, .strength = 4, .spark = 14,
    .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
    .on_hit = STAND_C_ON_HIT,
    .active_first = 8, .active_last = 9};
// 17 steps. The first strike is out on steps 4 and 5 and pulls grounded opponents in with
// knock-back -5. more_hits attaches the second strike at step 8, recovery starts at step 10, and
// the sounds play on steps 1 and 7.
constexpr MoveRow STAND_C = Ground(MoveRow{
    .steps = CountingAttack(118, 168, {2, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 15, 5, 5}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 5, .spark = 15, .power = 16,
               .cases = {{HIT_CASE_STAND, 8, 5, -5, 0, 1}, {HIT_CASE_CROUCH, 10, 5, -5, 0, 1},
                         {HIT_CASE_AIR, 11, 5, -4, 4, 2}},
               .on_hit = STAND_C_ON_HIT,
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 10},
    .more_hits = {{8, 8, &STAND_C_SECOND}},
    .voice = {.voice = 11, .chance = 50, .step = 1},
    .sounds = {{.sound = 15, .step = 1}, {.sound = 15, .step = 7}},
}, STATE_STAND);
constexpr QuickPair<MoveRow> STAND_C_ROWS = {
    STAND_C, QuickMove(STAND_C, {1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 8, 3, 3})};
// Between the two strikes the first is no longer out.
constexpr int32_t STAND_C_GAP_FIRST = 6;
// esc_RunStandC tests this range inclusively, so both steps 6 and 7 have the attack off.
constexpr int32_t STAND_C_GAP_LAST = 7;

// 84 crouch A
constexpr MoveRow CROUCH_A = Ground(MoveRow{
    .steps = AttackSteps(185, {4, 3, 2, 5}, {135, 136, 137, 135}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 240, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 7) | KindBit(9) | KindRange(12, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 12, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);
// Guarded only crouching, with a single standing case. The quick twin shortens each step by one or
// two frames.
constexpr QuickPair<MoveRow> CROUCH_A_ROWS = {CROUCH_A, QuickMove(CROUCH_A, {2, 2, 1, 3})};

// 85 crouch B
constexpr MoveRow CROUCH_B = Ground(MoveRow{
    .steps = CountingAttack(138, 189, {6, 3, 3, 3, 7, 5, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 19, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindBit(7) | KindBit(9) | KindRange(12, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 13, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);
// Guarded standing or crouching, unlike the other two crouching normals, and out on steps 1 and 2.
constexpr QuickPair<MoveRow> CROUCH_B_ROWS = {CROUCH_B, QuickMove(CROUCH_B, {4, 2, 2, 2, 4, 3, 3})};

// 86 crouch C: a low sweep.
constexpr MoveRow CROUCH_C = Ground(MoveRow{
    .steps = AttackSteps(196, {1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 3, 3, 18, 5},
                         {145, 146, 147, 148, 149, 150, 151, 152, 153, 154, 155, 156, 157, 145}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 960, .strength = 4, .spark = 13, .power = 16,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(1) | KindBit(9) | KindRange(12, 20),
               .active_first = 6, .active_last = 8, .counter_until = 9, .recovery_step = 9},
    .voice = {.voice = 15, .chance = 50},
    .sounds = {{.sound = 15, .step = 4}},
}, STATE_CROUCH);
// The sweep is out on steps 6 to 8 and recovers from step 9 through the 18-frame step 12. Its one
// listed case is for standing opponents.
constexpr QuickPair<MoveRow> CROUCH_C_ROWS = {
    CROUCH_C, QuickMove(CROUCH_C, {1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 9, 3})};

// 87 air A, 88 air B, 89 air C and 90 the air throw attempt: overheads.
constexpr MoveRow AIR_A = Air(MoveRow{
    .steps = CountingAttack(158, 235, {5, 3, 2, 6, 5}),
    .attack = {.flags = OVERHEAD, .damage = 220, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindRange(1, 4) | KindBit(10) | KindRange(17, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 16, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
});
// Out on steps 1 and 2, with recovery from step 3.
constexpr QuickPair<MoveRow> AIR_A_ROWS = {AIR_A, QuickMove(AIR_A, {3, 2, 1, 3, 3})};

// Out on steps 3 and 4, ending on a 16-frame step.
constexpr MoveRow AIR_B = Air(MoveRow{
    .steps = CountingAttack(163, 240, {2, 3, 3, 5, 5, 16}),
    .attack = {.flags = OVERHEAD, .damage = 640, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindBit(10) | KindRange(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 17, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
});
constexpr QuickPair<MoveRow> AIR_B_ROWS = {AIR_B, QuickMove(AIR_B, {1, 2, 2, 3, 3, 8})};

// Out on steps 3 to 5, followed by a 23-frame step 8. esc_RunAirC also arms a throw attempt on
// entry.
constexpr MoveRow AIR_C = Air(MoveRow{
    .steps = CountingAttack(169, 259, {5, 3, 3, 3, 3, 3, 3, 3, 23, 5}),
    .attack = {.flags = OVERHEAD, .damage = 860, .strength = 4, .spark = 15, .power = 16,
               .on_hit = KindBit(1) | KindBit(10) | KindRange(17, 20),
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 19, .chance = 50, .step = 2},
    .sounds = {{.sound = 15, .step = 2}},
});
constexpr QuickPair<MoveRow> AIR_C_ROWS = {AIR_C, QuickMove(AIR_C, {3, 2, 2, 2, 2, 2, 2, 2, 12, 3})};

// 91 dash A: a hop that strikes coming down, between two standing frames.
constexpr MoveRow DASH_A = Ground(MoveRow{
    .steps = StepColumns(LAYER_ATTACK, NO_LOOP, {2, 16, 3, 6, 3, 3, 3}, {39, 45, 179, 180, 181, 182, 39},
                         {19, 210, 211, 212, 213, 214, 19}),
    .posture = POSTURE_OWN,
    .motion = {StopOn(0, 0), StartAt(1, 10, -95, 0, 6, MOTION_GRAVITY), StopOn(6, 6)},
    .attack = {.flags = OVERHEAD, .damage = 320, .strength = 3, .spark = 17, .power = 2,
               .on_hit = KindBit(20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 20, .chance = 100, .step = 2},
    .sounds = {{.sound = 3, .step = 1}, {.sound = 17, .step = 2}, {.sound = 4, .step = 6}},
    .effects = {{.kind = 2, .dx = -140, .step = 1}, {.kind = 3, .step = 6}},
}, STATE_STAND, {});
// In the quick twin only the first and last steps shorten; the 16-frame hop step and the middle
// steps keep their lengths.
constexpr QuickPair<MoveRow> DASH_A_ROWS = {DASH_A, QuickMove(DASH_A, {1, 16, 3, 6, 3, 3, 2})};
// Steps 1 to 5 count as airborne for posture and defence. Steps 0 and 6 are the standing frames
// with sprite 39 and box 19.
constexpr int32_t DASH_A_AIR_FIRST = 1;
constexpr int32_t DASH_A_AIR_LAST = 5;

// 92 dash B: a slide raising dust ahead of it.
constexpr MoveRow DASH_B = Ground(MoveRow{
    .steps = AttackSteps(215, {3, 3, 3, 3, 3, 3, 3, 18, 5, 5}, {183, 184, 185, 186, 187, 188, 189, 190, 184, 183}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 5, 70, 0, 70, 0, MOTION_SLIDE), StopOn(6, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 800, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 8, 8, 4, 3}, {HIT_CASE_COUNTER, 16, 8, 8, 4, 4},
                         {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindRange(15, 20),
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 21, .chance = 100},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);
constexpr QuickPair<MoveRow> DASH_B_ROWS = {DASH_B, QuickMove(DASH_B, {2, 2, 2, 2, 2, 2, 2, 9, 3, 3})};
// Dust spawns at frame 0 of each slide step from 1 to 5, DASH_B_DUST_DX ahead in the facing
// direction.
constexpr int32_t DASH_B_DUST_FIRST = 1;
constexpr int32_t DASH_B_DUST_LAST = 5;
// For example, with facing 1 at x 1000 the dust appears at 1640.
constexpr int16_t DASH_B_DUST_DX = 640;

// 93 dash C
constexpr MoveRow DASH_C = Ground(MoveRow{
    .steps = CountingAttack(191, 225, {2, 2, 3, 3, 3, 3, 3, 3, 5, 21}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 1), MoveOn(2, 7, 50, 0, 90, 0, MOTION_SLIDE), StopOn(8, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 900, .strength = 5, .spark = 13, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 5, 4, 6, 2}, {HIT_CASE_COUNTER, 11, 5, 4, 6, 3}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 22, .chance = 100},
    .sounds = {{.sound = 15, .step = 2}},
}, STATE_STAND);
// Two still steps come first, then a slide on steps 2 to 7 that covers the active steps 3 to 5.
constexpr QuickPair<MoveRow> DASH_C_ROWS = {DASH_C, QuickMove(DASH_C, {1, 1, 2, 2, 2, 2, 2, 2, 3, 11})};

// 94 forward A: guarded standing only.
constexpr MoveRow FORWARD_A = Ground(MoveRow{
    .steps = CountingAttack(201, 142, {5, 5, 13, 3, 3, 8, 4}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = HIGH, .damage = 200, .strength = 3, .spark = 17, .power = 2,
               .on_hit = KindBit(20),
               .active_first = 4, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 23, .chance = 50},
    .sounds = {{.sound = 17, .step = 3}},
}, STATE_STAND);
// Out on step 4 only, after a 13-frame step 2.
constexpr QuickPair<MoveRow> FORWARD_A_ROWS = {FORWARD_A, QuickMove(FORWARD_A, {3, 3, 7, 2, 2, 4, 2})};

// 95 forward B: a hop and a dive.
constexpr MoveRow FORWARD_B = Ground(MoveRow{
    .steps = AttackSteps(155, {2, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 2, 5},
                         {39, 43, 44, 45, 50, 51, 52, 53, 54, 208, 209, 54, 39}),
    .posture = POSTURE_OWN,
    .motion = {StopOn(0, 0), StartAt(1, 30, -90, 0, 3, MOTION_GRAVITY), StartAt(9, 100, 100, 0, 1, MOTION_GRAVITY),
               StopOn(12, 12)},
    .attack = {.flags = OVERHEAD, .damage = 1000, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindRange(17, 20),
               .active_first = 9, .active_last = 10, .counter_until = 11, .recovery_step = 11},
    .voice = {.voice = 23, .chance = 50},
    .sounds = {{.sound = 3, .step = 1}, {.sound = 17, .step = 8}},
    .effects = {{.kind = 2, .dx = -140, .step = 1}},
}, STATE_STAND, {});
// As with DASH_A, the quick twin shortens only the first and last steps.
constexpr QuickPair<MoveRow> FORWARD_B_ROWS = {
    FORWARD_B, QuickMove(FORWARD_B, {1, 3, 3, 3, 3, 3, 3, 3, 3, 5, 5, 2, 3})};
// Airborne from the hop on step 1 through step 11. The dive motion starts on step 9, the first
// active step, and step 12 uses sprite 39 again.
constexpr int32_t FORWARD_B_AIR_FIRST = 1;
constexpr int32_t FORWARD_B_AIR_LAST = 11;

// 96 air forward B: a dive that rebounds from whatever it meets; the same
// length in the power-up.
constexpr MoveRow AIR_FORWARD_B = {
    .steps = AttackSteps(246, {3, 3, 3, 3, 3, 5, 5, 3, 3, 3, 3, 3, 3},
                         {50, 51, 52, 53, 54, 208, 209, 54, 53, 52, 51, 50, 43}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
    .motion = {StartAt(0, 30, -90, 0, 3, MOTION_GRAVITY), StartAt(5, 100, 100, 0, 1, MOTION_GRAVITY),
               StartAt(7, -30, -110, 0, 5, MOTION_GRAVITY)},
    .attack = {.flags = OVERHEAD, .damage = 700, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindRange(17, 20),
               .active_first = 5, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 25, .chance = 50},
    .sounds = {{.sound = 17, .step = 4}},
    .windows = WINDOWS_NONE,
    .end_windows = WINDOWS_AIR,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr int32_t DIVE_FIRST = 5;  // steps 5 and 6 repeat until the dive meets something
constexpr int32_t DIVE_LAST = 6;
// The third motion of AIR_FORWARD_B starts here. esc_RunAirForwardB jumps to this step when the
// dive meets something.
constexpr int32_t REBOUND_STEP = 7;
constexpr int32_t AFTER_DIVE_VARIANT = 2;  // falls with the backward pictures
// clang-format on

void RunGroundPair(Fighter* f, StateRecord* s, const QuickPair<MoveRow>* rows) {
    // Used only by the states with nothing of their own, air normals included; the quick row is
    // picked by the entry rule.
    RunMove(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, rows));
}

}  // namespace

void esc_RunStandA(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &STAND_A_ROWS); }
void esc_RunStandB(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &STAND_B_ROWS); }

void esc_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &STAND_C_ROWS));
    // The attack is switched off after the row has run, so these steps never leave the first
    // strike out; the second strike starts at step 8.
    if (k.step >= STAND_C_GAP_FIRST && k.step <= STAND_C_GAP_LAST) SetAttackActive(f, 0);
    // Only on the entry frame, after the row has run.
    if (k.first) ArmThrowAttempt(f, s);
}

void esc_RunCrouchA(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &CROUCH_A_ROWS); }
void esc_RunCrouchB(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &CROUCH_B_ROWS); }
void esc_RunCrouchC(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &CROUCH_C_ROWS); }
void esc_RunAirA(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &AIR_A_ROWS); }
void esc_RunAirB(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &AIR_B_ROWS); }

void esc_RunAirC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &AIR_C_ROWS));
    // Skipped when that first frame has already landed.
    if (k.first && !k.landed) ArmThrowAttempt(f, s);
}

void esc_RunDashA(Fighter* f, StateRecord* s) {
    const MoveRow* row = ByEntryPowerUp(s, ESC_QUICK_MODE, &DASH_A_ROWS);
    const MoveFrame k = RunMove(f, s, row);
    // Runs once, on frame 0 of step 1, the hop's first airborne step. Flags and counts get the
    // same arguments.
    if (At(k, DASH_A_AIR_FIRST, 0)) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    const bool airborne = k.step >= DASH_A_AIR_FIRST && k.step <= DASH_A_AIR_LAST;
    // The first argument is 1 on steps 1 to 5 and 0 on the standing steps 0 and 6; the third is
    // always 1.
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    // Declared on every frame, because the row was given no invulnerability of its own.
    DeclareAirborneDefence(f, row, k, airborne);
}

void esc_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, ByEntryPowerUp(s, ESC_QUICK_MODE, &DASH_B_ROWS));
    // Limited to frame 0, so there is one dust per slide step, five in all.
    if (k.frame == 0 && k.step >= DASH_B_DUST_FIRST && k.step <= DASH_B_DUST_LAST) {
        SpawnEffect(1, f->facing, (int16_t)(f->pos_x + f->facing * DASH_B_DUST_DX), f->pos_y);
    }
}

void esc_RunDashC(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &DASH_C_ROWS); }
void esc_RunForwardA(Fighter* f, StateRecord* s) { RunGroundPair(f, s, &FORWARD_A_ROWS); }

void esc_RunForwardB(Fighter* f, StateRecord* s) {
    // Like DASH_A, this row was given no invulnerability, so defence is declared below on every
    // frame.
    const MoveRow* row = ByEntryPowerUp(s, ESC_QUICK_MODE, &FORWARD_B_ROWS);
    const MoveFrame k = RunMove(f, s, row);
    const bool airborne = k.step >= FORWARD_B_AIR_FIRST && k.step <= FORWARD_B_AIR_LAST;
    // The first argument is 1 on steps 1 to 11, and 0 on steps 0 and 12.
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, row, k, airborne);
}

void esc_RunAirForwardB(Fighter* f, StateRecord* s) {
    // The dive ends at the start of the frame it has landed or touched anything.
    const bool diving = s->step == DIVE_FIRST || s->step == DIVE_LAST;
    // Checked before RunMove, so contact seen on the previous frame sends the dive to frame 0 of
    // the rebound step on this one.
    if (diving && (f->motion.mode == MOTION_CLEARED || f->attack.result != HIT_RESULT_NONE)) {
        s->step = REBOUND_STEP;
        s->step_frame = 0;
    }
    // Only on the entry frame, before the row runs.
    if (s->step == 0 && s->step_frame == 0) SetAirMoveFlags(f, 0, 0, 0, 1);
    const MoveFrame k = RunMove(f, s, &AIR_FORWARD_B);
    // Out of the dive's last step the dive starts again; only the test above leaves it.
    if (k.step == DIVE_LAST && k.step_end) {
        s->step = DIVE_FIRST;
        s->step_frame = 0;
    }
    // STATE_FALL follows with next_keeps_variant set, so variant 2 carries into the fall.
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        s->variant = AFTER_DIVE_VARIANT;
    }
}
