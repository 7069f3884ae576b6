// hat's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the two air command normals. Each is one row; the few
// states with something of their own add it after running the row.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/hat/hat.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// The same sprite and box pair that hat_TouchdownMove writes into every step, so an air normal
// that lands here matches an air special that touches down.
constexpr Picture LANDING = {29, 37};

// Every ground row below passes the end state matching its posture: STATE_STAND for the standing
// and dash normals, STATE_CROUCH for the crouching ones.
constexpr MoveRow GroundNormal(MoveRow row, int32_t end_state) { return GroundNormalMove(row, end_state); }
// hat's air normals look for the floor from their first frame.
constexpr MoveRow AirNormal(MoveRow row) { return AirNormalMove(row, 0, LANDING); }

// A dash attack slides in on its first frame and stands once the slide has run out.
constexpr MotionRow DashSlide(int16_t vx) { return StartAt(0, vx, 0, 90, 0, MOTION_SLIDE); }

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A: steps in while it jabs.
constexpr MoveRow STAND_A = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 110, 126}, {2, 111, 127}, {5, 112, 128}, {5, 110, 129}}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 2, 20, 0, 1, 0, MOTION_STEP), StopOn(3, 3)},
    .attack = {.flags = MID, .damage = 200, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindBit(2) | KindBit(7) | KindRange(12, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 5, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B
constexpr MoveRow STAND_B = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{7, 113, 130}, {3, 114, 131}, {2, 115, 132}, {2, 116, 133},
                                           {9, 117, 134}, {3, 118, 135}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 4, 40, 0, 1, 0, MOTION_STEP), StopOn(5, 5)},
    .attack = {.flags = MID, .damage = 800, .strength = 4, .spark = 13, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 7) | KindRange(12, 20),
               .active_first = 1, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 6, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 1}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it: two hits, on
// steps 2 and 4.
constexpr MoveRow STAND_C = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 119, 136}, {5, 120, 137}, {8, 121, 138}, {3, 122, 139},
                                           {12, 123, 140}, {8, 124, 141}, {8, 125, 142}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 700, .strength = 5, .spark = 18, .power = 16,
               .cases = {{HIT_CASE_STAND, 8, 5, -5, 0, 1}, {HIT_CASE_CROUCH, 10, 5, -5, 0, 1},
                         {HIT_CASE_AIR, 11, 5, -4, 4, 2}},
               .on_hit = KindBit(1) | KindBit(7) | KindBit(14) | KindRange(17, 20),
               .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 8, .chance = 50, .step = 1},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_STAND);
// Stand C's second hit, defined on frame 0 of step 4: 520 damage and strength 4 against the first
// hit's 700 and 5, with one less stun and knock-back in each case and no power set. Its on_hit
// list also takes kinds 12, 13, 15 and 16, which the first hit's list leaves out.
constexpr AttackRow STAND_C_SECOND = {
    .flags = MID, .damage = 520, .strength = 4, .spark = 17,
    .cases = {{HIT_CASE_STAND, 8, 4, -4, 0, 1}, {HIT_CASE_CROUCH, 10, 4, -4, 0, 1}, {HIT_CASE_AIR, 11, 4, -4, 4, 2}},
    .on_hit = KindBit(1) | KindBit(7) | KindBit(12) | KindRange(14, 20),
};
// hat_RunStandC switches the attack off on every frame of this step, so the first hit's window
// (steps 2 to 4 in the row) reaches the opponent only on step 2 before the second hit takes step
// 4.
constexpr int32_t STAND_C_PAUSE_STEP = 3;   // between the two hits
constexpr int32_t STAND_C_SECOND_STEP = 4;

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 126, 143}, {5, 127, 144}, {5, 126, 145}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 240, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 7) | KindRange(12, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 9, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 128, 146}, {5, 129, 147}, {3, 130, 148}, {3, 131, 149},
                                           {15, 132, 150}, {5, 118, 151}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 780, .strength = 4, .spark = 13, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 1, 4, 2}},
               .on_hit = KindBit(1) | KindBit(4) | KindBit(7) | KindRange(12, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 10, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: three hits, the third launching.
constexpr AttackRow CROUCH_C_HIT = {
    .flags = LOW, .damage = 350, .strength = 4, .spark = 17,
    .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 2}},
    .on_hit = KindBit(1) | KindRange(12, 20),
};
// The third crouch C hit, defined on frame 0 of step 4: a standing or crouching opponent gets
// reaction 12 with launch 3 and recovery 4, while an airborne one gets reaction 11.
constexpr AttackRow CROUCH_C_LAUNCHER = {
    .flags = LOW, .damage = 350, .strength = 4, .spark = 17,
    .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
    .on_hit = KindBit(1) | KindRange(12, 20),
};
// Returns a copy with only the power changed. Crouch C's first hit gets power 16 this way, while
// the rows that hat_RunCrouchC defines on steps 3 and 4 are the bare ones, which set no power.
constexpr AttackRow WithPower(AttackRow attack, uint16_t power) {
    attack.power = power;
    return attack;
}
// Returns a copy with the active window, counter window and recovery step replaced, so one hit row
// can serve both as a move's opening attack and as a mid-move redefinition.
constexpr AttackRow Active(AttackRow attack, uint8_t first, uint8_t last, uint8_t counter_until, uint8_t recovery) {
    attack.active_first = first;
    attack.active_last = last;
    attack.counter_until = counter_until;
    attack.recovery_step = recovery;
    return attack;
}
// The first hit is active from step 1. The redefinitions on steps 3 and 4 land inside the same
// 1..4 window, so all three hits share the row's counter and recovery steps, 5 and 5.
constexpr MoveRow CROUCH_C = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{7, 133, 152}, {6, 134, 153}, {6, 135, 154}, {6, 136, 155},
                                           {9, 137, 156}, {10, 134, 157}, {7, 133, 158}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = Active(WithPower(CROUCH_C_HIT, 16), 1, 4, 5, 5),
    .voice = {.voice = 12, .chance = 50},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_CROUCH);
// Both steps must stay inside the row's active window, 1..4, or their redefined hits would never
// be active.
constexpr int32_t CROUCH_C_SECOND_STEP = 3;
constexpr int32_t CROUCH_C_LAUNCH_STEP = 4;

// 87 air A
constexpr MoveRow AIR_A = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 138, 181}, {5, 139, 182}, {11, 138, 183}}),
    .attack = {.flags = AIR_HIGH, .damage = 250, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(9) | KindRange(17, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 17, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
});

// 88 air B; B again while it runs is the command normal 94.
constexpr MoveRow AIR_B = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 140, 184}, {5, 141, 185}, {3, 142, 186}, {8, 143, 187},
                                           {8, 144, 188}}),
    .attack = {.flags = AIR_HIGH, .damage = 280, .strength = 4, .spark = 12, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(8, 9) | KindRange(17, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 18, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 1}},
});

// 89 air C, and 90, the air throw attempt that strikes like it: up to four
// hits, the attack defined again on steps 4, 5 and 6.
constexpr AttackRow AIR_C_HIT = {
    .flags = AIR_HIGH, .damage = 360, .strength = 3, .spark = 13,
    .cases = {{HIT_CASE_STAND, 8, 3, -3, 0, 1}, {HIT_CASE_CROUCH, 10, 3, -3, 0, 1}, {HIT_CASE_AIR, 11, 3, -4, 4, 2}},
    .on_hit = KindBit(1) | KindBit(9) | KindRange(17, 20),
};
// Active on steps 3 to 6; hat_RunAirC defines the hit again on steps 4, 5 and 6. Those steps last
// 2 frames each, so fresh hits can come two frames apart.
constexpr MoveRow AIR_C = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 145, 193}, {5, 146, 194}, {5, 147, 195}, {2, 148, 196},
                                           {2, 149, 197}, {2, 150, 198}, {2, 151, 199}, {8, 152, 200},
                                           {8, 145, 201}}),
    .attack = Active(WithPower(AIR_C_HIT, 16), 3, 6, 7, 7),
    .voice = {.voice = 20, .chance = 50},
    .sounds = {{.sound = 15, .step = 1}},
});
// Frame 0 of each of steps 4, 5 and 6 defines AIR_C_HIT anew; step 3 keeps the row's own first
// definition.
constexpr int32_t AIR_C_AGAIN_FIRST = 4;
constexpr int32_t AIR_C_AGAIN_LAST = 6;

// 91 dash A: a forward hop without any attack; the counter window never closes.
constexpr MoveRow DASH_A = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 29, 26}, {3, 40, 41}, {3, 41, 42}, {3, 42, 43}, {3, 43, 44}}),
    .invuln = AIR_MOVE_INVULN,
    .motion = {StopOn(0, 0), StartAt(1, 30, -110, 0, 6, MOTION_GRAVITY)},
    .attack = {.counter_until = 255},
    .voice = {.voice = 17, .step = 1},
    .windows = WINDOWS_NONE,
    .end_windows = WINDOWS_AIR,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
// Added on every frame of step 0. That step lasts 3 frames, so one dash A gives 6 power before the
// hop starts.
constexpr uint16_t DASH_A_POWER_PER_FRAME = 2;
// Set on dash A's last frame. Because the row keeps its variant into STATE_FALL, the fall that
// follows starts with this value.
constexpr int32_t DASH_A_FALL_VARIANT = 1;

// 92 dash B
constexpr MoveRow DASH_B = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 153, 164}, {6, 154, 165}, {6, 155, 166}, {3, 156, 167},
                                           {3, 157, 168}, {3, 158, 169}, {30, 159, 170}, {5, 118, 171}}),
    .posture = POSTURE_STANDING,
    .motion = {DashSlide(200)},
    .attack = {.flags = MID, .damage = 1000, .strength = 5, .spark = 13, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 17, 8, 8, 4, 2}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 6, .recovery_step = 4},
    .voice = {.voice = 13, .choices = 2},
    .sounds = {{.sound = 15, .step = 1}},
}, STATE_STAND);

// 93 dash C: two hits, the second on step 4.
constexpr MoveRow DASH_C = GroundNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 63, 172}, {3, 160, 173}, {3, 161, 174}, {5, 162, 175},
                                           {8, 163, 176}, {5, 164, 177}, {3, 165, 178}, {3, 166, 179},
                                           {15, 5, 180}}),
    .posture = POSTURE_STANDING,
    .motion = {DashSlide(300)},
    .attack = {.flags = MID, .damage = 400, .strength = 6, .spark = 18, .power = 16,
               .on_hit = KindRange(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 6, .recovery_step = 5},
    .voice = {.voice = 15, .choices = 2},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_STAND);
// The second dash C hit, defined on frame 0 of step 4: twice the first hit's damage, 800 against
// 400, with no hit cases or power of its own.
constexpr AttackRow DASH_C_SECOND = {
    .flags = MID, .damage = 800, .strength = 6, .spark = 18, .on_hit = KindRange(17, 20),
};
constexpr int32_t DASH_C_SECOND_STEP = 4;

// 94 air B, B again
constexpr MoveRow COMMAND_NORMAL_1 = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 167, 189}, {4, 168, 190}, {3, 169, 191}, {12, 117, 192}}),
    .attack = {.flags = AIR_HIGH, .damage = 280, .strength = 4, .spark = 14, .power = 8,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(9) | KindRange(17, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 18, .choices = 2, .chance = 50},
    .sounds = {{.sound = 14, .step = 1}},
});

// 95 air down-forward + C: twice per combo with its own reaction.
constexpr MoveRow COMMAND_NORMAL_2 = AirNormal(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{9, 170, 202}, {5, 171, 203}, {3, 172, 204}, {3, 173, 205},
                                           {3, 172, 206}, {5, 171, 207}, {25, 170, 208}}),
    .attack = {.flags = AIR_HIGH, .damage = 1000, .strength = 6, .spark = 13, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 8, 4, -8, 2}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 20, .chance = 50},
    .sounds = {{.sound = 15, .step = 1}},
});
// clang-format on

}  // namespace

// These normals need nothing beyond their row; RunMove drives the steps, motion, attack, voice and
// sounds.
void hat_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void hat_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void hat_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    // Done on the first frame only, for both 82 and the throw attempt 83 that shares this
    // function.
    if (k.first) ArmThrowAttempt(f, s);
    // Tested on every frame of step 3, not just frame 0, so nothing that reactivates the attack
    // during the step can let the first hit strike again.
    if (k.step == STAND_C_PAUSE_STEP) SetAttackActive(f, 0);
    // Redefining on frame 0 only makes the second hit a single new attack rather than one
    // redefined on every frame of step 4.
    if (At(k, STAND_C_SECOND_STEP, 0)) DefineAttack(f, &STAND_C_SECOND);
}

void hat_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void hat_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }

void hat_RunCrouchC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &CROUCH_C);
    // The order of these two checks is free, since they fire on different steps (3 and 4).
    if (At(k, CROUCH_C_SECOND_STEP, 0)) DefineAttack(f, &CROUCH_C_HIT);
    if (At(k, CROUCH_C_LAUNCH_STEP, 0)) DefineAttack(f, &CROUCH_C_LAUNCHER);
}

void hat_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void hat_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

void hat_RunAirC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_C);
    // Once the air normal touches down, nothing below runs, so a landing frame neither arms the
    // throw nor redefines the hit.
    if (k.landed) return;
    if (k.first) ArmThrowAttempt(f, s);
    // Limited to frame 0 so each of steps 4, 5 and 6 defines the hit exactly once.
    if (k.frame == 0 && k.step >= AIR_C_AGAIN_FIRST && k.step <= AIR_C_AGAIN_LAST) DefineAttack(f, &AIR_C_HIT);
}

void hat_RunDashA(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_A);
    // Step 0 is the standing wind-up before the gravity hop that starts on step 1.
    if (k.step == 0) AddPower(f, DASH_A_POWER_PER_FRAME);
    // The first argument goes from 0 to 1 as the hop begins on step 1, matching the motion row's
    // switch to gravity there.
    SetPosture(f, k.step == 0 ? 0 : 1, 0, 1);
    // One air attack and one air special, no air jump or air dash.
    if (At(k, 1, 0) || k.last) SetAirMoveFlags(f, 0, 0, 1, 1);
    // Counts are set once, as the hop starts. The flags are set again on the last frame so they
    // still hold when the state passes to STATE_FALL.
    if (At(k, 1, 0)) SetAirMoveCounts(f, 0, 0, 1, 1);
    if (k.last) s->variant = DASH_A_FALL_VARIANT;
}

// The frame from RunMove goes straight to StopOnceSlideEnds, which halts the slide started by
// DashSlide(200).
void hat_RunDashB(Fighter* f, StateRecord* s) { StopOnceSlideEnds(f, RunMove(f, s, &DASH_B)); }

void hat_RunDashC(Fighter* f, StateRecord* s) {
    // The slide check and the redefinition both use the same frame from this one RunMove call.
    const MoveFrame k = RunMove(f, s, &DASH_C);
    StopOnceSlideEnds(f, k);
    // Step 4 is the row's last active step, 3..4, so the stronger second hit has only step 4 to
    // land.
    if (At(k, DASH_C_SECOND_STEP, 0)) DefineAttack(f, &DASH_C_SECOND);
}

void hat_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }

void hat_RunCommandNormal2(Fighter* f, StateRecord* s) {
    // COMMAND_NORMAL_2's repeat case gives its second use in a combo reaction 11, and its
    // repeat_limit caps it at two; this function itself only handles the air-move flags.
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_2);
    // A landing skips both flag changes, so the first-frame setting of the flags stays in place
    // after touchdown.
    if (k.landed) return;
    if (k.first) SetAirMoveFlags(f, 0, 0, 0, 1);  // from now on only an air special
    // All four flags go to 0 on the last frame, leaving none of them set as the move ends.
    if (k.last) SetAirMoveFlags(f, 0, 0, 0, 0);
}

// State 96 runs no row, so nothing drives its steps, motion or attack from here.
void hat_RunCommandNormal3(Fighter* f, StateRecord* s) {}
