// mar's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the command normal that throws a shot. Each is one row;
// states with something of their own add it after running the row. Under
// mar's own power-up several guard on their first steps.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mar/mar.h"
#include "fighters/mar/mar_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                     // 1: standing only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// Guard points: guarded without guard stun on the first steps of a move
// begun under the power-up.
constexpr uint32_t GUARD_POINT_STAND = GUARD_NO_STUN | GUARD_AIR_ANY | GUARD_STAND;               // 0x405
constexpr uint32_t GUARD_POINT_CROUCH = GUARD_NO_STUN | GUARD_AIR_ANY | GUARD_CROUCH;             // 0x406
constexpr uint32_t GUARD_POINT_ALL = GUARD_NO_STUN | GUARD_AIR_ANY | GUARD_CROUCH | GUARD_STAND;  // 0x407

constexpr Picture LANDING = {20, 30};
constexpr int16_t LANDING_SOUND = 5;
constexpr int16_t GROUND_THROW_REACH = 550;
constexpr int16_t AIR_THROW_REACH = 600;

// Air normals land with mar's own picture and sound.
constexpr MoveRow MarAirNormalMove(MoveRow row) {
    row = AirNormalMove(row, 0, LANDING);
    row.landing_sound = LANDING_SOUND;
    return row;
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 63, 133}, {5, 64, 134}, {7, 63, 135}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 560, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 12) | KindRange(14, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 5, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_STAND);

// 81 stand B
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 65, 136}, {4, 66, 137}, {5, 67, 138}, {4, 68, 139},
                                           {4, 69, 140}, {4, 70, 141}, {4, 65, 142}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 920, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 6, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{10, 63, 143}, {5, 71, 144}, {3, 72, 145}, {5, 73, 146},
                                           {16, 74, 147}, {5, 75, 148}, {5, 71, 149}, {4, 63, 150}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 1720, .strength = 6, .spark = 13, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(6, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 8, .chance = 50, .step = 1},
    .sounds = {{.sound = 15, .step = 1}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 76, 151}, {5, 77, 152}, {7, 76, 153}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 440, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 10, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_CROUCH);

// 85 crouch B: three bursts left in front, on frames 8, 23 and 38; the
// steps only mark its frames, the picture stays.
constexpr MoveRow CrouchBMove() {
    MoveRow row = GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 78, 154},     // 0: frames 0..7
                                               {5, 78, 154},     // 1: 8..12, the first burst
                                               {6, 78, 154},     // 2: 13..18, the specials may cancel
                                               {4, 78, 154},     // 3: 19..22
                                               {15, 78, 154},    // 4: 23..37, the second burst
                                               {15, 78, 154},    // 5: 38..52, the third burst
                                               {10, 78, 154}}),  // 6: 53..62, recovery
        .posture = POSTURE_CROUCHING,
        .clear_attack = CLEAR_ATTACK_NEVER,  // the marker set on entry stays
        .motion = {STOP_EVERY_FRAME},
        .attack = {.counter_until = 6},
        .voice = {.voice = 11, .choices = 2, .chance = 50, .step = 1},
    }, STATE_CROUCH);
    return row;
}
constexpr MoveRow CROUCH_B = CrouchBMove();
constexpr uint32_t CROUCH_B_BURST_STEPS = (1u << 1) | (1u << 4) | (1u << 5);
constexpr int32_t CROUCH_B_CANCEL_STEP = 2;
constexpr int32_t CROUCH_B_RECOVERY_STEP = 6;

// 86 crouch C
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{9, 78, 164}, {6, 79, 165}, {5, 80, 166}, {5, 81, 167},
                                           {5, 82, 168}, {7, 80, 169}, {7, 79, 170}, {7, 78, 171}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 1360, .strength = 6, .spark = 12, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindBit(6) | KindRange(8, 12) | KindRange(14, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 13, .chance = 50},
    .sounds = {{.sound = 19, .step = 3}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = MarAirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 83, 193}, {5, 84, 194}, {12, 83, 195}}),
    .attack = {.flags = AIR_HIGH, .damage = 560, .strength = 3, .spark = 17, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 19, .chance = 50},
    .sounds = {{.sound = 17}},
});

// 88 air B: a hop up and back.
constexpr MoveRow AIR_B = MarAirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 85, 196}, {10, 86, 197}, {5, 87, 198}, {5, 88, 199},
                                           {10, 85, 200}}),
    .motion = {StartAt(1, -30, -120, 0, 8, MOTION_GRAVITY)},
    .attack = {.flags = AIR_HIGH, .damage = 620, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 4, -8, 4}, {HIT_CASE_COUNTER, 22, 4, 4, -8, 3}},
               .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 20, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
});
constexpr int32_t AIR_B_SPARK_VARIANT = 4;

// 89 air C, and 90, the air throw attempt that strikes like it: a hit on
// entry and one more on every second step from step 2, seven at most.
constexpr AttackRow AIR_C_HIT = {.flags = AIR_HIGH, .damage = 300, .strength = 4, .spark = 17,
                                 .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20)};
constexpr MoveRow AIR_C = MarAirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 89, 201}, {3, 91, 202}, {3, 92, 203}, {3, 93, 204},
                                           {3, 94, 205}, {3, 95, 206}, {3, 96, 207}, {3, 91, 202},
                                           {3, 92, 203}, {3, 93, 204}, {3, 94, 205}, {3, 95, 206},
                                           {3, 96, 207}, {15, 89, 208}}),
    .attack = {.flags = AIR_HIGH, .damage = 300, .strength = 4, .spark = 17, .power = 16,
               .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
               .active_first = 1, .active_last = 12, .counter_until = 13, .recovery_step = 13},
    .voice = {.voice = 22, .chance = 50, .step = 1},
    .sounds = {{.sound = 18}},
});
constexpr int32_t AIR_C_REARM_FIRST = 2;
constexpr int32_t AIR_C_REARM_LAST = 12;
constexpr int32_t AIR_C_TOGGLE_LOCAL = 0;  // frame_locals[0]: re-armed on the step before

// 91 dash A: a hop without a strike, falling on as variant 1. Posture follows
// the hop, declared by the state.
constexpr MoveRow DASH_A = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 20, 172}, {4, 25, 173}, {4, 26, 174}, {4, 24, 175}}),
    .invuln = AIR_MOVE_INVULN,
    .motion = {StopOn(0, 0), StartAt(1, 30, -110, 0, 8, MOTION_GRAVITY)},
    .attack = {.counter_until = 4},  // a counter hit on every frame
    .voice = {.voice = 14, .step = 1},
    .windows = WINDOWS_NONE,
    .end_windows = WINDOWS_AIR,
    .next = STATE_FALL,
    .next_keeps_variant = 1,
};
constexpr uint16_t DASH_A_POWER = 2;
constexpr int32_t DASH_A_HOP_STEP = 1;
constexpr int32_t DASH_A_FALL_VARIANT = 1;

// 92 dash B: a walking flurry of eight hits.
constexpr AttackRow DASH_B_HIT = {.flags = MID, .damage = 280, .strength = 3, .spark = 17,
                                  .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 3, 4, 4, 2}},
                                  .on_hit = KindBit(1) | KindRange(6, 7) | KindBit(12) | KindRange(15, 20)};
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 90, 176}, {3, 91, 177}, {3, 92, 178}, {3, 93, 179},
                                           {3, 94, 180}, {3, 95, 181}, {3, 96, 182}, {3, 91, 177},
                                           {3, 92, 178}, {3, 93, 179}, {3, 94, 180}, {3, 95, 181},
                                           {3, 96, 182}, {11, 63, 183}}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, TO_LAST_STEP, 50, 0, 1, 0, MOTION_STEP)},
    .attack = {.flags = MID, .damage = 280, .strength = 3, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 3, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(6, 7) | KindBit(12) | KindRange(15, 20),
               .active_first = 1, .active_last = 12, .counter_until = 13, .recovery_step = 13},
    .voice = {.voice = 15, .choices = 2},
    .sounds = {{.sound = 17}},
}, STATE_STAND);
constexpr uint32_t DASH_B_REARM_STEPS = (1u << 3) | (1u << 4) | (1u << 6) | (1u << 7) | (1u << 9) | (1u << 10) |
                                        (1u << 12);
constexpr uint32_t DASH_B_ACTIVE_STEPS = (1u << 1) | DASH_B_REARM_STEPS;

// 93 dash C: two hits, the second guarded only standing.
constexpr AttackRow DASH_C_SECOND = {.flags = OVERHEAD, .damage = 1400, .strength = 6, .spark = 18,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -8, 2}},
                                     .on_hit = KindRange(15, 20), .active_first = 5, .active_last = 6};
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 97, 184}, {3, 98, 185}, {3, 99, 186}, {8, 100, 187},
                                           {8, 101, 188}, {3, 102, 189}, {3, 103, 190}, {20, 104, 191},
                                           {5, 105, 192}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 800, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 8, 2}},
               .on_hit = KindRange(15, 20),
               .active_first = 3, .active_last = 3, .counter_until = 7, .recovery_step = 7},
    .more_hits = {{4, 4, &DASH_C_SECOND}},
    .voice = {.voice = 17, .choices = 2},
    .sounds = {{.sound = 18, .step = 1}, {.sound = 18, .step = 5}},
}, STATE_STAND);

// 94 back + C: a throw attempt that throws a shot on step 3, which the
// specials may cancel.
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 63, 209}, {5, 106, 210}, {5, 107, 211}, {5, 108, 212},
                                           {5, 109, 213}, {15, 110, 214}, {10, 111, 215}}),
    .posture = POSTURE_STANDING,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the marker set on entry stays until step 4
    .motion = {STOP_EVERY_FRAME},
    .attack = {.counter_until = 4},
    .voice = {.voice = 17, .choices = 2},
}, STATE_STAND);
constexpr uint16_t COMMAND_NORMAL_POWER = 16;
constexpr int32_t SHOT_STEP = 3;
constexpr int32_t SHOT_RECOVERY_STEP = 4;
// clang-format on

// The counter window the row declared, with guard flags instead of none.
void GuardPoint(Fighter* f, const StateRecord* s, const MoveRow* row, const MoveFrame& k, int32_t last_step,
                uint32_t flags) {
    if (s->entry_power_up != POWER_UP_COST_1000 || k.step > last_step || k.landed) return;
    const int16_t counter = k.step < row->attack.counter_until ? 1 : 0;
    SetDefenceState(f, row->invuln.strike, row->invuln.ground_throw, row->invuln.air_throw, counter, flags);
}

bool OnStepOf(uint32_t steps, const MoveFrame& k) { return k.step < 32 && ((steps >> k.step) & 1) != 0; }

// A spawn a full object table has no room for is simply lost.
void SpawnAhead(Fighter* f, int32_t kind, uint8_t arg, int32_t param, int16_t dx, int16_t dy) {
    SpawnObject(f, kind, arg, param, (int16_t)(f->pos_x + f->facing * dx), (int16_t)(f->pos_y + dy), f->facing);
}

}  // namespace

void mar_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void mar_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void mar_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    if (k.first && s->current == STATE_THROW_ATTEMPT) ArmGroundThrow(f, s, GROUND_THROW_REACH);
    GuardPoint(f, s, &STAND_C, k, 0, GUARD_POINT_STAND);
}

void mar_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }

void mar_RunCrouchB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &CROUCH_B);
    if (k.first) {
        AddPower(f, 8);
        SetAttackMarker(f);  // no strike of its own: the bursts strike
    }
    if (k.frame == 0 && OnStepOf(CROUCH_B_BURST_STEPS, k)) SpawnAhead(f, MAR_OBJ_CROUCH_BURST, 3, 5, 2000, -10);
    if (At(k, CROUCH_B_RECOVERY_STEP, 0)) ClearAttack(f);
    if (k.step == CROUCH_B_CANCEL_STEP) DeclareWindows(f, WINDOWS_SPECIALS);
}

void mar_RunCrouchC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &CROUCH_C);
    GuardPoint(f, s, &CROUCH_C, k, 1, GUARD_POINT_CROUCH);
}

void mar_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }

void mar_RunAirB(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &AIR_B).first) ModifyAttack(f, 255, 0xffff, 255, 0, AIR_B_SPARK_VARIANT);
}

void mar_RunAirC(Fighter* f, StateRecord* s) {
    // Re-armed on the first frame of every second step.
    int32_t* rearmed = &s->frame_locals[AIR_C_TOGGLE_LOCAL];
    const bool step_start = s->step_frame == 0 && s->step >= AIR_C_REARM_FIRST && s->step <= AIR_C_REARM_LAST;
    const MoveFrame k = RunMove(f, s, &AIR_C);
    if (k.landed) return;
    if (step_start) {
        if (*rearmed == 0) DefineAttack(f, &AIR_C_HIT);
        *rearmed = *rearmed == 0 ? 1 : 0;
    }
    if (k.first && s->current == STATE_AIR_THROW_ATTEMPT) ArmAirThrow(f, s, AIR_THROW_REACH);
    GuardPoint(f, s, &AIR_C, k, 0, GUARD_POINT_ALL);
}

void mar_RunDashA(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_A);
    if (k.first) AddPower(f, DASH_A_POWER);
    SetPosture(f, k.step >= DASH_A_HOP_STEP ? 1 : 0, 0, 1);
    // Air attacks from the hop, no air jump or dash.
    if (At(k, DASH_A_HOP_STEP, 0)) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    if (k.last) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        s->variant = DASH_A_FALL_VARIANT;
    }
}

void mar_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (k.frame == 0 && OnStepOf(DASH_B_REARM_STEPS, k)) DefineAttack(f, &DASH_B_HIT);
    SetAttackActive(f, OnStepOf(DASH_B_ACTIVE_STEPS, k) ? 1 : 0);
    GuardPoint(f, s, &DASH_B, k, 0, GUARD_POINT_STAND);
}

void mar_RunDashC(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_C); }

void mar_RunCommandNormal1(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_1);
    if (k.first) {
        AddPower(f, COMMAND_NORMAL_POWER);
        SetAttackMarker(f);
        ArmGroundThrow(f, s, GROUND_THROW_REACH);
    }
    if (At(k, SHOT_STEP, 0)) SpawnAhead(f, MAR_OBJ_COMMAND_SHOT, 2, 0, 1000, -1200);
    if (At(k, SHOT_RECOVERY_STEP, 0)) ClearAttack(f);
    if (k.step == SHOT_STEP) DeclareWindows(f, WINDOWS_SPECIALS);
}
