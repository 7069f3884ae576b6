// shi's normal moves: the standing, crouching, air and dash attacks, the C
// attacks that throw a shot instead of striking (with the throw attempts
// 83 and 90) and the two air command normals. Each is one row; the few
// states with something of their own add it after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi.h"
#include "fighters/shi/shi_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;                           // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                                                // 2: crouching only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;                         // 5
constexpr uint32_t ANY_GUARD = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR;  // 7

constexpr Picture LANDING = {25, 29};

// The shots the C attacks throw: {kind, clash strength, parameter bits, ahead, above}.
struct ShotRow {
    int32_t kind;
    uint8_t arg;
    int32_t param;  // bit 0: fighters' attacks pass through it
    int16_t dx;
    int16_t dy;
};
constexpr ShotRow THROWN_SHOT = {SHI_OBJ_THROWN_SHOT, 2, 1, 1000, -1000};
constexpr ShotRow DIVE_SHOT = {SHI_OBJ_DIVE_SHOT, 2, 1, 500, -500};
constexpr ShotRow HOVER_SHOT = {SHI_OBJ_HOVER_SHOT, 2, 1, 500, -500};
// A full object table simply loses the shot; the move runs on.
void ThrowShot(Fighter* f, const ShotRow* shot) {
    SpawnObject(f, shot->kind, shot->arg, shot->param, (int16_t)(f->pos_x + f->facing * shot->dx),
                (int16_t)(f->pos_y + shot->dy), f->facing);
}

// A move's first hit, which also brings the move's power gain; the further
// hits of the same row bring none.
constexpr AttackRow GainingPower(AttackRow row, uint16_t power) {
    row.power = power;
    return row;
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 108, 165}, {5, 109, 166}, {7, 110, 167}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 280, .strength = 2, .spark = 16, .power = 2,
               .spark_variant = 4, .on_hit = KindBit(1) | KindRange(3, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 5, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_STAND);

// 81 stand B: three hits, on steps 2, 3 and 4.
constexpr AttackRow STAND_B_HIT = {.flags = MID, .damage = 350, .strength = 4, .spark = 17,
                                   .spark_variant = 6, .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 20),
                                   .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5};
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 111, 168}, {3, 112, 169}, {3, 113, 170}, {3, 114, 171},
                                           {3, 115, 172}, {7, 116, 173}, {7, 117, 174}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = GainingPower(STAND_B_HIT, 8),
    .more_hits = {{3, 4, &STAND_B_HIT}},
    .voice = {.voice = 6, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that throws the same shot: no strike
// of its own (the attack marker), the shot out on step 4.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 118, 175}, {3, 119, 176}, {3, 120, 177}, {3, 121, 178},
                                           {5, 122, 179}, {5, 123, 180}, {5, 124, 181}, {5, 125, 182},
                                           {5, 126, 183}}),
    .posture = POSTURE_STANDING,
    .clear_attack = CLEAR_ATTACK_NEVER,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.power = 16, .counter_until = 5},
    .voice = {.voice = 8, .choices = 2, .chance = 50, .frame = 1},
    .sounds = {{.sound = 18, .step = 4}},
}, STATE_STAND);
constexpr int32_t STAND_C_SHOT_STEP = 4;  // its frames also offer the specials
constexpr int32_t STAND_C_CLEAR_STEP = 5;

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 127, 187}, {5, 128, 188}, {7, 129, 189}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 280, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .spark_variant = 4, .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 10, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 130, 190}, {3, 131, 191}, {3, 132, 192}, {3, 133, 193},
                                           {3, 134, 194}, {3, 135, 195}, {3, 136, 196}, {11, 137, 197}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 440, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .spark_variant = 6, .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 11, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, STATE_CROUCH);

// 86 crouch C: three hits on steps 3, 4 and 5, the last launching.
constexpr uint32_t CROUCH_C_ON_HIT = KindBit(4) | KindRange(8, 11) | KindRange(13, 20);
constexpr AttackRow CROUCH_C_HIT = {.flags = MID, .damage = 380, .strength = 4, .spark = 17,
                                    .spark_variant = 5, .on_hit = CROUCH_C_ON_HIT,
                                    .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6};
constexpr AttackRow CROUCH_C_LAUNCH = {.flags = MID, .damage = 380, .strength = 4, .spark = 17,
                                       .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4},
                                                 {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
                                       .spark_variant = 5, .on_hit = CROUCH_C_ON_HIT};
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 138, 198}, {5, 139, 199}, {5, 140, 200}, {3, 141, 201},
                                           {3, 142, 202}, {3, 143, 203}, {3, 144, 204}, {11, 145, 205},
                                           {7, 146, 206}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = GainingPower(CROUCH_C_HIT, 16),
    .more_hits = {{4, 4, &CROUCH_C_HIT}, {5, 5, &CROUCH_C_LAUNCH}},
    .voice = {.voice = 13, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 147, 231}, {3, 148, 232}, {5, 149, 233}, {12, 147, 234}}),
    .attack = {.flags = AIR_HIGH, .damage = 240, .strength = 2, .spark = 15, .power = 2,
               .spark_variant = 5, .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(8, 11) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 15, .chance = 50},
    .sounds = {{.sound = 16}},
}, 0, LANDING);

// 88 air B
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 150, 235}, {3, 151, 236}, {3, 152, 237}, {4, 153, 238},
                                           {4, 154, 239}, {4, 155, 240}, {15, 156, 241}}),
    .attack = {.flags = AIR_HIGH, .damage = 500, .strength = 4, .spark = 17, .power = 8,
               .spark_variant = 4, .on_hit = KindBit(1) | KindBit(4) | KindRange(8, 11) | KindRange(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 16, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, 0, LANDING);

// 89 air C and 90 (the air throw attempt), and 94 on the same pictures: held
// up while the shot goes out on step 5, then falling on; no strike of their own.
constexpr StepTable AIR_SHOT_STEPS = Steps(LAYER_ATTACK, NO_LOOP, {
    {3, 158, 242}, {3, 159, 243}, {3, 160, 244}, {3, 161, 245}, {3, 157, 246}, {3, 163, 247}, {15, 158, 248},
});
constexpr uint8_t AIR_SHOT_STEP = 5;
constexpr uint8_t AIR_SHOT_FALLS_FROM = 6;
constexpr int32_t AIR_SHOT_SPECIAL_FRAMES = 2;  // the specials stay offered into step 6
constexpr MoveRow AirShotMove(uint16_t power, uint8_t landing_from) {
    return AirNormalMove(MoveRow{
        .steps = AIR_SHOT_STEPS,
        .clear_attack = CLEAR_ATTACK_NEVER,
        .motion = {MoveOn(0, AIR_SHOT_STEP, 0, -5, 0, 5, MOTION_GRAVITY)},
        .attack = {.power = power, .counter_until = AIR_SHOT_FALLS_FROM},
        .sounds = {{.sound = 18, .step = 3}},
    }, landing_from, LANDING);
}
constexpr MoveRow AIR_C = AirShotMove(16, 0);
// 94 down-forward + B: the hover shot; a landing before step 6 goes unnoticed.
constexpr MoveRow COMMAND_NORMAL_1 = AirShotMove(8, AIR_SHOT_FALLS_FROM);

// 91 dash A: a hop, then five hits on steps 2..6.
constexpr uint8_t DASH_A_HOP = 1;
constexpr AttackRow DASH_A_HIT = {.flags = MID, .damage = 200, .strength = 4, .spark = 17,
                                  .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                                  .spark_variant = 6, .on_hit = KindBit(1) | KindBit(4) | KindRange(14, 20),
                                  .active_first = 2, .active_last = 6, .counter_until = 7, .recovery_step = 7};
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 112, 207}, {15, 170, 208}, {3, 113, 209}, {3, 114, 210},
                                           {3, 115, 211}, {3, 114, 212}, {3, 115, 213}, {3, 116, 214},
                                           {17, 117, 215}}),
    .motion = {StopOn(0, 0), StartAt(DASH_A_HOP, 70, -47, 0, 6, MOTION_GRAVITY), StopOn(2, TO_LAST_STEP)},
    .attack = GainingPower(DASH_A_HIT, 2),
    .more_hits = {{3, 6, &DASH_A_HIT}},
    .voice = {.voice = 20},
    .sounds = {{.sound = 17}},
}, STATE_STAND, Invulnerability{});

// 92 dash B
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 171, 216}, {3, 173, 217}, {3, 172, 218}, {3, 173, 219},
                                           {11, 175, 220}, {4, 174, 221}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 600, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 8, 3, 2}, {HIT_CASE_COUNTER, 16, 4, 8, 3, 3}},
               .spark_variant = 4, .on_hit = KindBit(1) | KindBit(4) | KindRange(15, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 21, .choices = 2},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 93 dash C: a leap over steps 2..7 with one air special left after it.
constexpr uint8_t DASH_C_LEAP_FIRST = 2;
constexpr uint8_t DASH_C_LEAP_LAST = 7;
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 25, 222}, {5, 176, 223}, {5, 177, 224}, {5, 178, 225},
                                           {5, 179, 226}, {5, 180, 227}, {5, 181, 228}, {5, 176, 229},
                                           {5, 25, 230}}),
    .motion = {StopOn(0, 1), StartAt(DASH_C_LEAP_FIRST, 120, -60, 0, 4, MOTION_GRAVITY), StopOn(8, 8)},
    .attack = {.flags = ANY_GUARD, .damage = 1280, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 8, 8, 4, 2}},
               .spark_variant = 4, .on_hit = KindRange(17, 20),
               .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 23, .choices = 2},
    .sounds = {{.sound = 17}},
}, STATE_STAND, Invulnerability{});

// 95 forward + C in the air: a strike that also tries an air throw.
constexpr MoveRow COMMAND_NORMAL_2 = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 164, 267}, {5, 165, 268}, {5, 166, 269}, {5, 167, 270},
                                           {5, 168, 271}, {8, 169, 272}, {25, 156, 273}}),
    .attack = {.flags = AIR_HIGH, .damage = 1400, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 6, 2}, {HIT_CASE_COUNTER, 11, 10, 4, 6, 2}},
               .spark_variant = 4, .on_hit = KindRange(17, 20),
               .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 18, .choices = 2, .chance = 50, .step = 1},
    .sounds = {{.sound = 18, .step = 1}},
}, 0, LANDING);
// clang-format on

// The posture of a move that leaves the ground on some steps, with the kit's
// defence for it.
void DeclareAirborne(Fighter* f, const MoveRow* row, const MoveFrame& k, bool airborne) {
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, row, k, airborne);
}

// The C attacks: no strike, the power on entry; the attack marker cleared
// again on `clear_step`.
void MarkShotMove(Fighter* f, const MoveRow* row, const MoveFrame& k, int32_t clear_step) {
    if (k.first) {
        AddPower(f, row->attack.power);
        SetAttackMarker(f);
    }
    if (At(k, clear_step, 0)) ClearAttack(f);
}

// 89/90 and 94: the shot on step 5, the specials offered through it and into
// step 6, and the fall after them straight down the jump's arc.
void RunAirShot(Fighter* f, StateRecord* s, const MoveRow* row, const ShotRow* shot) {
    const MoveFrame k = RunMove(f, s, row);
    if (k.landed) return;
    if (k.first) ArmThrowAttempt(f, s);  // 90 only
    MarkShotMove(f, row, k, AIR_SHOT_FALLS_FROM);
    if (At(k, AIR_SHOT_STEP, 0)) ThrowShot(f, shot);
    const bool specials =
        k.step == AIR_SHOT_STEP || (k.step == AIR_SHOT_FALLS_FROM && k.frame < AIR_SHOT_SPECIAL_FRAMES);
    if (specials && !k.last) DeclareWindows(f, WINDOWS_SPECIALS);
    if (k.last) s->variant = 0;
}

}  // namespace

void shi_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void shi_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void shi_RunStandC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &STAND_C);
    if (k.first) ArmThrowAttempt(f, s);
    MarkShotMove(f, &STAND_C, k, STAND_C_CLEAR_STEP);
    if (At(k, STAND_C_SHOT_STEP, 0)) ThrowShot(f, &THROWN_SHOT);
    if (k.step == STAND_C_SHOT_STEP) DeclareWindows(f, WINDOWS_SPECIALS);
}

void shi_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void shi_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void shi_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void shi_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void shi_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

void shi_RunAirC(Fighter* f, StateRecord* s) { RunAirShot(f, s, &AIR_C, &DIVE_SHOT); }

void shi_RunDashA(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_A);
    DeclareAirborne(f, &DASH_A, k, k.step == DASH_A_HOP);
}

void shi_RunDashB(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_B); }

void shi_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 0, 1);  // one air special may follow the leap
        SetAirMoveCounts(f, 0, 0, 0, 1);
    }
    DeclareAirborne(f, &DASH_C, k, k.step >= DASH_C_LEAP_FIRST && k.step <= DASH_C_LEAP_LAST);
}

void shi_RunCommandNormal1(Fighter* f, StateRecord* s) { RunAirShot(f, s, &COMMAND_NORMAL_1, &HOVER_SHOT); }

void shi_RunCommandNormal2(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &COMMAND_NORMAL_2);
    if (k.first && !k.landed) ArmAirThrow(f, s, AIR_THROW_REACH_X);
}
