// sat's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts, and the four command normals, which strike only through the
// objects they leave. Each is one row; the states with something of their own
// add it after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat.h"
#include "fighters/sat/sat_states.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                                                // 2: crouching only
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

constexpr Picture LANDING = {19, 29};
constexpr uint8_t COMBO_80 = 80;

// Attacks are drawn on the attack layer and run once.
template <size_t N>
consteval StepTable AttackSteps(int16_t box, const uint16_t (&frames)[N], const int16_t (&sprites)[N]) {
    return StepsFromBox(LAYER_ATTACK, NO_LOOP, frames, sprites, box);
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(139, {6, 5, 5}, {75, 76, 75}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 210, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 7) | KindBit(9) | KindRange(13, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B: six hits, the attack defined again before each pair of active steps.
constexpr AttackRow STAND_B_AGAIN = {.flags = MID, .damage = 500, .strength = 3, .spark = 17, .combo_percent = COMBO_80,
                                     .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 8) | KindRange(13, 20)};
constexpr StepMask STAND_B_REARMS = StepBit(5) | StepBit(7) | StepBit(9) | StepBit(11) | StepBit(13);
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = AttackSteps(142, {3, 3, 3, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 8, 3, 3},
                         {77, 78, 79, 80, 81, 82, 83, 84, 85, 82, 83, 80, 81, 82, 83, 86, 87, 77}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 500, .strength = 3, .spark = 17, .power = 8, .combo_percent = COMBO_80,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 7) | KindRange(12, 20),
               .active_first = 3, .active_last = 14, .counter_until = 15, .recovery_step = 15},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it; twice a combo at most.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 88, 160, {4, 4, 3, 3, 3, 3, 3, 18}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 1100, .strength = 4, .spark = 17, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 8, 3, 3}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindRange(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 96, 178, {5, 2, 3, 5}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 190, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 7) | KindRange(13, 20),
               .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B: four hits, defined again on steps 4, 6 and 8.
constexpr uint32_t CROUCH_B_ON_HIT = KindBit(1) | KindBit(4) | KindBit(7) | KindBit(9) | KindRange(13, 20);
constexpr AttackRow CROUCH_B_AGAIN = {.flags = MID, .damage = 500, .strength = 3, .spark = 17,
                                      .combo_percent = COMBO_80, .on_hit = CROUCH_B_ON_HIT};
constexpr StepMask CROUCH_B_REARMS = StepBit(4) | StepBit(6) | StepBit(8);
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = AttackSteps(182, {10, 3, 2, 2, 2, 2, 2, 2, 2, 2, 18, 3, 3},
                         {100, 101, 102, 103, 104, 105, 106, 107, 102, 103, 101, 108, 100}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 500, .strength = 3, .spark = 17, .power = 8, .combo_percent = COMBO_80,
               .on_hit = CROUCH_B_ON_HIT,
               .active_first = 2, .active_last = 9, .counter_until = 10, .recovery_step = 10},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: two low hits, then one that launches.
constexpr uint32_t CROUCH_C_ON_HIT = KindBit(1) | KindBit(4) | KindBit(9) | KindRange(13, 20);
constexpr AttackRow CROUCH_C_AGAIN = {.flags = LOW, .damage = 560, .strength = 4, .spark = 17,
                                      .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 2}},
                                      .combo_percent = COMBO_80, .on_hit = CROUCH_C_ON_HIT};
constexpr AttackRow CROUCH_C_LAUNCH = {.flags = LOW, .damage = 560, .strength = 4, .spark = 17,
                                       .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4},
                                                 {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
                                       .combo_percent = COMBO_80, .on_hit = CROUCH_C_ON_HIT};
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {
        {10, 109, 195}, {3, 110, 196}, {2, 111, 197}, {2, 112, 198}, {2, 111, 197}, {2, 112, 198},
        {2, 111, 197}, {2, 112, 198}, {23, 110, 199}, {3, 109, 200}, {3, 113, 201}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 560, .strength = 4, .spark = 17, .power = 16,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 2}},
               .combo_percent = COMBO_80, .on_hit = CROUCH_C_ON_HIT,
               .active_first = 2, .active_last = 7, .counter_until = 8, .recovery_step = 8},
    .more_hits = {{4, 4, &CROUCH_C_AGAIN}, {6, 6, &CROUCH_C_LAUNCH}},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = AttackSteps(238, {5, 5, 11}, {114, 115, 114}),
    .attack = {.flags = AIR_HIGH, .damage = 210, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(10, 11) | KindRange(17, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .sounds = {{.sound = 16, .step = 1}},
}, 0, LANDING);

// 88 air B: four hits, each again with power and a voice.
constexpr uint32_t AIR_B_ON_HIT = KindBit(1) | KindBit(4) | KindRange(10, 11) | KindRange(17, 20);
constexpr AttackRow AIR_B_AGAIN = {.flags = AIR_HIGH, .damage = 380, .strength = 3, .spark = 17, .power = 8,
                                   .combo_percent = COMBO_80, .on_hit = AIR_B_ON_HIT};
constexpr StepMask AIR_B_REARMS = StepBit(4) | StepBit(6) | StepBit(8);
constexpr VoiceCue AIR_B_VOICE = {.voice = 18, .choices = 2, .chance = 50};
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = AttackSteps(241, {8, 3, 2, 2, 2, 2, 2, 2, 2, 2, 20, 8},
                         {116, 117, 118, 119, 120, 121, 118, 119, 122, 123, 124, 116}),
    .attack = {.flags = AIR_HIGH, .damage = 380, .strength = 3, .spark = 17, .power = 8, .combo_percent = COMBO_80,
               .on_hit = AIR_B_ON_HIT,
               .active_first = 2, .active_last = 9, .counter_until = 10, .recovery_step = 10},
    .sounds = {{.sound = 17, .step = 1}},
}, 0, LANDING);

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = AirNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 125, 253, {5, 5, 3, 3, 3, 3, 16}),
    .attack = {.flags = AIR_HIGH, .damage = 1100, .strength = 4, .spark = 17, .power = 16,
               .on_hit = KindBit(1) | KindRange(10, 11) | KindRange(17, 20),
               .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .sounds = {{.sound = 17, .step = 1}},
}, 0, LANDING);

// 91 dash A: a slide that speeds up into the strike.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = AttackSteps(214, {3, 5, 20, 5, 5}, {19, 132, 133, 132, 19}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 1, 60, 0, 90, 0, MOTION_SLIDE), MoveOn(2, 2, 120, 0, 90, 0, MOTION_SLIDE),
               StartAt(3, 60, 0, 90, 0, MOTION_SLIDE)},
    .attack = {.flags = LOW, .damage = 410, .strength = 4, .spark = 17, .power = 2,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
               .on_hit = KindRange(3, 4) | KindRange(6, 7) | KindRange(13, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 92 dash B: a hop with two strikes, the second three times a combo at most;
// the step table alone ends it.
constexpr AttackRow DASH_B_SECOND = {.flags = AIR_HIGH, .damage = 600, .strength = 4, .spark = 17,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 4, -8, 4}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
                                     .repeat_limit = 3, .on_hit = KindRange(17, 20)};
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = AttackSteps(219, {5, 8, 5, 3, 3, 3, 8, 5}, {19, 30, 134, 135, 136, 137, 138, 19}),
    .motion = {StopOn(0, 0), StartAt(1, 60, -60, 0, 4, MOTION_GRAVITY), StopOn(7, 7)},
    .attack = {.flags = ANY_GUARD, .damage = 560, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindRange(17, 20),
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .more_hits = {{4, 4, &DASH_B_SECOND}},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND, Invulnerability{});
constexpr int32_t DASH_B_HOP_FIRST = 1;
constexpr int32_t DASH_B_HOP_LAST = 6;

// 93 dash C: one long slide.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = AttackSteps(227, {8, 3, 3, 3, 3, 3, 5, 5, 5, 5, 5}, {139, 140, 141, 142, 143, 144, 145, 146, 145, 140, 139}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), StartAt(1, 300, 0, 80, 0, MOTION_SLIDE), StopOn(6, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 600, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindBit(4) | KindBit(9) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .sounds = {{.sound = 18, .step = 2}},
}, STATE_STAND);

// ---- command normals: no strike of their own, an object does it ----

constexpr uint16_t COMMAND_NORMAL_POWER = 16;
constexpr int32_t COMMAND_NORMAL_SOUND = 18;
constexpr uint8_t OBJECT_ARG = 2;  // clash strength of sat's command-normal objects

// 94 forward + C: the straight shot out on step 5, the specials open through it.
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = AttackSteps(168, {5, 3, 5, 5, 5, 5, 5, 20, 5}, {147, 148, 149, 150, 151, 152, 153, 151, 154}),
    .posture = POSTURE_STANDING,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the marker stays to step 6
    .motion = {STOP_EVERY_FRAME},
    .attack = {.counter_until = 6},
    .sounds = {{.sound = COMMAND_NORMAL_SOUND, .step = 1}},
}, STATE_STAND);
constexpr int32_t SHOT_STEP = 5;
constexpr int32_t SHOT_CLEAR_STEP = 6;
constexpr int16_t SHOT_DX = 960;
constexpr int16_t SHOT_DY = -960;
constexpr int32_t SHOT_PARAM = 1;

// 95 down-back + C: the mine laid on step 1 as sat steps back; the specials
// open on the first five frames after it.
constexpr MoveRow COMMAND_NORMAL_2 = GroundNormalMove(MoveRow{
    .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 155, 202, {8, 8, 8, 8, 8, 8}),
    .posture = POSTURE_STANDING,
    .clear_attack = CLEAR_ATTACK_NEVER,  // the marker stays to the end
    .motion = {StopOn(0, 0), MoveOn(1, 3, -30, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
    .attack = {.counter_until = 2},
    .sounds = {{.sound = COMMAND_NORMAL_SOUND, .step = 1}},
}, STATE_STAND);
constexpr int32_t MINE_STEP = 1;
constexpr int32_t MINE_SPECIAL_FRAMES = 5;
constexpr int16_t MINE_DX = 160;
constexpr int32_t MINE_PARAM = 4;

// 96 air forward + C and 97 air back + C: the bomb thrown on step 3; nothing
// but an air special after it for the rest of the jump.
constexpr MoveRow AirCommandNormal() {
    MoveRow row = AirNormalMove(MoveRow{
        .steps = CountingSteps(LAYER_ATTACK, NO_LOOP, 161, 260, {5, 5, 5, 5, 15, 5, 5}),
        .clear_attack = CLEAR_ATTACK_NEVER,
        .attack = {.counter_until = 4},
        .sounds = {{.sound = COMMAND_NORMAL_SOUND, .step = 3}},
    }, 0, LANDING);
    return row;
}
constexpr MoveRow AIR_COMMAND_NORMAL = AirCommandNormal();
constexpr int32_t BOMB_STEP = 3;
constexpr int32_t BOMB_CLEAR_STEP = 4;
constexpr int16_t BOMB_DX = 960;
constexpr int16_t BOMB_DY = -960;
// clang-format on

// The attack defined again on the first frame of each step of `steps`; run
// before the row, so the frame's activity follows the new definition.
void Rearm(Fighter* f, const StateRecord* s, StepMask steps, const AttackRow* attack) {
    if (s->step_frame == 0 && s->step >= 0 && s->step < 64 && (steps & StepBit(s->step)) != 0) DefineAttack(f, attack);
}

void RunAirNormal(Fighter* f, StateRecord* s, const MoveRow* row) {
    const MoveFrame k = RunMove(f, s, row);
    if (k.first && !k.landed) ArmThrowAttempt(f, s);
}

GameObject* SpawnAhead(Fighter* f, int32_t kind, int32_t param, int16_t dx, int16_t dy) {
    return SpawnObject(f, kind, OBJECT_ARG, param, (int16_t)(f->pos_x + f->facing * dx), (int16_t)(f->pos_y + dy),
                       f->facing);
}

// The first frame of a command normal: its power and the marker that shows a
// move under way to the opponent's threat test.
void StartCommandNormal(Fighter* f) {
    AddPower(f, COMMAND_NORMAL_POWER);
    SetAttackMarker(f);
}

void RunAirCommandNormalOf(Fighter* f, StateRecord* s, int32_t bomb) {
    const MoveFrame k = RunMove(f, s, &AIR_COMMAND_NORMAL);
    if (k.landed) return;
    if (k.first) {
        StartCommandNormal(f);
        SetAirMoveFlags(f, 0, 0, 0, 1);
        ArmAirThrow(f, s, AIR_THROW_REACH_X);
    }
    if (At(k, BOMB_STEP, 0)) SpawnAhead(f, bomb, 0, BOMB_DX, BOMB_DY);
    if (At(k, BOMB_CLEAR_STEP, 0)) ClearAttack(f);
    if (k.last) {
        // Not even the air special any more, for the rest of this jump.
        SetAirMoveFlags(f, 0, 0, 0, 0);
    } else if (k.step == BOMB_STEP) {
        DeclareWindows(f, WINDOWS_SPECIALS);
    }
}

}  // namespace

void sat_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }

void sat_RunStandB(Fighter* f, StateRecord* s) {
    Rearm(f, s, STAND_B_REARMS, &STAND_B_AGAIN);
    RunMove(f, s, &STAND_B);
}

void sat_RunStandC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &STAND_C).first) ArmThrowAttempt(f, s);
}

void sat_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }

void sat_RunCrouchB(Fighter* f, StateRecord* s) {
    Rearm(f, s, CROUCH_B_REARMS, &CROUCH_B_AGAIN);
    RunMove(f, s, &CROUCH_B);
}

void sat_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void sat_RunAirA(Fighter* f, StateRecord* s) { RunAirNormal(f, s, &AIR_A); }

void sat_RunAirB(Fighter* f, StateRecord* s) {
    // A landing frame strikes nothing: the re-arm waits for the row to say it is still airborne.
    const int32_t step = s->step;
    const int32_t frame = s->step_frame;
    const MoveFrame k = RunMove(f, s, &AIR_B);
    if (k.landed || frame != 0 || step < 0 || step >= 64 || (AIR_B_REARMS & StepBit(step)) == 0) return;
    DefineAttack(f, &AIR_B_AGAIN);
    PlayVoiceCue(f, &AIR_B_VOICE);
    SetAttackActive(f, 1);  // the re-armed steps are active steps
}

void sat_RunAirC(Fighter* f, StateRecord* s) { RunAirNormal(f, s, &AIR_C); }
void sat_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }

void sat_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (At(k, 1, 0)) SetAirMoveFlags(f, 0, 0, 0, 0);
    const bool hopping = k.step >= DASH_B_HOP_FIRST && k.step <= DASH_B_HOP_LAST;
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, &DASH_B, k, hopping);
}

void sat_RunDashC(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_C); }

void sat_RunCommandNormal1(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_1);
    if (k.first) {
        StartCommandNormal(f);
        ArmGroundThrow(f, s, GROUND_THROW_REACH_X);
    }
    if (At(k, SHOT_STEP, 0)) SpawnAhead(f, SAT_OBJ_SHOT, SHOT_PARAM, SHOT_DX, SHOT_DY);
    if (At(k, SHOT_CLEAR_STEP, 0)) ClearAttack(f);
    if (!k.last && k.step == SHOT_STEP) DeclareWindows(f, WINDOWS_SPECIALS);
}

void sat_RunCommandNormal2(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_2);
    if (k.first) StartCommandNormal(f);
    if (At(k, MINE_STEP, 0)) SpawnAhead(f, SAT_OBJ_MINE, MINE_PARAM, MINE_DX, 0);
    if (k.step == MINE_STEP && k.frame < MINE_SPECIAL_FRAMES) DeclareWindows(f, WINDOWS_SPECIALS);
}

void sat_RunCommandNormal3(Fighter* f, StateRecord* s) { RunAirCommandNormalOf(f, s, SAT_OBJ_BOMB_FAST); }
void sat_RunAirCommandNormal(Fighter* f, StateRecord* s) { RunAirCommandNormalOf(f, s, SAT_OBJ_BOMB_SLOW); }
