// pat's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the two command normals. Each is one row; the few
// states with something of their own add it after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat.h"
#include "fighters/pat/pat_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                     // 1: standing only
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// The same landing picture is passed to AIR_A, AIR_B, AIR_C and the dive row.
constexpr Picture LANDING = {22, 27};

// pat's grabs reach further than the usual throw attempt.
constexpr int16_t GROUND_THROW_REACH = 600;
// Only the air throw attempt in pat_RunAirC uses this reach. Both ground grabs use 600.
constexpr int16_t AIR_THROW_REACH = 800;

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 91, 150}, {5, 92, 151}, {7, 91, 152}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 440, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(5, 6) | KindRange(8, 11) | KindBit(13) | KindRange(15, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 52, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_STAND);

// 81 stand B: a step forward on steps 1..4.
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 93, 153}, {5, 94, 154}, {2, 95, 155}, {2, 96, 156},
                                           {11, 97, 157}, {5, 98, 158}, {5, 99, 159}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 4, 35, 0, 1, 0, MOTION_STEP), StopOn(5, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 720, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(6) | KindRange(8, 11) | KindBit(13) | KindRange(15, 20),
               .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 53, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 115, 160}, {5, 100, 161}, {4, 101, 162}, {2, 102, 163},
                                           {2, 103, 164}, {2, 104, 165}, {20, 105, 166}, {6, 106, 167},
                                           {6, 107, 168}}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 3, 15, 0, 1, 0, MOTION_STEP), StopOn(4, 6), MoveOn(7, 8, 60, 0, 1, 0, MOTION_STEP)},
    .attack = {.flags = MID, .damage = 2000, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASE_COUNTER, 16, 6, 10, 3, 3}},
               .on_hit = KindBit(1) | KindRange(7, 11) | KindBit(13) | KindRange(15, 20),
               .active_first = 4, .active_last = 6, .counter_until = 7, .recovery_step = 7},
    .voice = {.voice = 55, .chance = 50, .step = 1},
    .sounds = {{.sound = 18, .step = 3}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 108, 169}, {5, 109, 170}, {6, 110, 171}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 450, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindBit(1) | KindBit(6) | KindRange(8, 20),
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 56, .chance = 50},
    .sounds = {{.sound = 16}},
}, STATE_CROUCH);

// 85 crouch B: edging forward on steps 0..5.
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 111, 172}, {5, 112, 173}, {2, 113, 174}, {2, 114, 175},
                                           {6, 115, 176}, {6, 116, 177}, {5, 117, 178}, {5, 23, 179}}),
    .posture = POSTURE_CROUCHING,
    .motion = {MoveOn(0, 5, 20, 0, 1, 0, MOTION_STEP), StopOn(6, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 650, .strength = 4, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
               .on_hit = KindBit(1) | KindRange(8, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 57, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_CROUCH);

// 86 crouch C: a launcher, edging forward on steps 0..2.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 118, 180}, {6, 119, 181}, {2, 120, 182}, {2, 121, 183},
                                           {15, 122, 184}, {7, 123, 185}}),
    .posture = POSTURE_CROUCHING,
    .motion = {MoveOn(0, 2, 20, 0, 1, 0, MOTION_STEP), StopOn(3, TO_LAST_STEP)},
    .attack = {.flags = LOW, .damage = 1040, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(12, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 58, .choices = 2, .chance = 50},
    .sounds = {{.sound = 18, .step = 2}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 124, 209}, {4, 125, 210}, {7, 126, 211}, {13, 125, 212}}),
    .attack = {.flags = AIR_HIGH, .damage = 520, .strength = 3, .spark = 17, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 60, .chance = 50},
    .sounds = {{.sound = 17}},
}, 0, LANDING);

// 88 air B
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 124, 213}, {2, 125, 214}, {2, 127, 215}, {3, 145, 216},
                                           {3, 146, 217}, {3, 128, 218}, {5, 129, 219}, {3, 128, 220},
                                           {15, 127, 221}}),
    .attack = {.flags = AIR_HIGH, .damage = 740, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(17, 20),
               .active_first = 5, .active_last = 7, .counter_until = 8, .recovery_step = 8},
    .voice = {.voice = 61, .chance = 50},
    .sounds = {{.sound = 17, .step = 4}},
}, 0, LANDING);

// 89 air C, and 90, the air throw attempt that strikes like it: two hits,
// the second defined anew on step 4.
constexpr AttackRow AIR_C_SECOND = {.flags = AIR_HIGH, .damage = 1280, .strength = 4, .spark = 17,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 2, -8, 3},
                                              {HIT_CASE_COUNTER, 22, 4, 2, -8, 3}},
                                    .on_hit = KindBit(1) | KindRange(17, 20),
                                    .active_first = 4, .active_last = 6};
// The first hit is live on steps 1 to 3, for 8 + 2 + 2 = 12 frames. more_hits then defines
// AIR_C_SECOND on step 4, live on steps 4 to 6 for 2 + 2 + 5 = 9 frames. That second hit has its
// own hit-case rows and no power. Counter hits on pat last until step 7, so they cover both hits.
constexpr MoveRow AIR_C = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 130, 222}, {8, 131, 223}, {2, 132, 224}, {2, 133, 225},
                                           {2, 134, 226}, {2, 135, 227}, {5, 136, 228}, {25, 137, 229}}),
    .attack = {.flags = AIR_HIGH, .damage = 800, .strength = 4, .spark = 17, .power = 16,
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 1, .active_last = 3, .counter_until = 7, .recovery_step = 7},
    .more_hits = {{4, 4, &AIR_C_SECOND}},
    .voice = {.voice = 62, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 3}},
}, 0, LANDING);

// 91 dash A: a slide from its first frame.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 91, 186}, {3, 139, 187}, {3, 140, 188}, {2, 141, 189},
                                           {3, 142, 190}, {15, 143, 191}}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(0, 90, 0, 95, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 500, .strength = 4, .spark = 17, .power = 2,
               .on_hit = KindBit(1) | KindRange(13, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 64},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 92 dash B: a hop (steps 1..7) guarded standing only. Posture and throw
// invulnerability follow the hop, declared by the state.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 22, 192}, {5, 144, 193}, {5, 145, 194}, {5, 146, 195},
                                           {3, 147, 196}, {3, 148, 197}, {4, 149, 198}, {5, 150, 199},
                                           {3, 22, 200}}),
    .motion = {StopOn(0, 0), StartAt(1, 5, -46, 0, 3, MOTION_GRAVITY), StopOn(8, 8)},
    .attack = {.flags = OVERHEAD, .damage = 960, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindRange(1, 4) | KindRange(17, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 65},
    .sounds = {{.sound = 17, .step = 3}},
}, STATE_STAND, Invulnerability{});
// These are the hop's steps, matching the gravity motion started on step 1 and the stop on step 8.
// By the table the hop lasts 5 + 5 + 5 + 3 + 3 + 4 + 5 = 30 frames. The strike on steps 4 and 5 (3
// + 3 = 6 frames) falls inside it.
constexpr int32_t DASH_B_HOP_FIRST = 1;
constexpr int32_t DASH_B_HOP_LAST = 7;

// 93 dash C: a long slide; its first four hits in a combo take its own
// reaction, later ones the repeat case.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 151, 201}, {4, 152, 202}, {4, 153, 203}, {2, 154, 204},
                                           {20, 155, 205}, {5, 156, 206}, {5, 157, 207}, {5, 51, 208}}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(0, 200, 0, 90, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 1020, .strength = 5, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 17, 5, 8, 4, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 4, .combo_percent = 50,
               .on_hit = KindBit(1) | KindBit(13) | KindRange(17, 20),
               .active_first = 3, .active_last = 4, .counter_until = 5, .recovery_step = 5},
    .voice = {.voice = 66, .choices = 2},
    .sounds = {{.sound = 18, .step = 2}},
}, STATE_STAND);

// 94 forward + C: a throw attempt on its first frame, else a launcher guarded
// standing only.
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 159, 501}, {8, 160, 502}, {8, 161, 503}, {1, 162, 504},
                                           {1, 163, 505}, {5, 164, 506}, {25, 165, 507}, {5, 166, 508}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = OVERHEAD, .damage = 1200, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 22, 6, 4, -4, 3}},
               .on_hit = KindRange(17, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 53, .choices = 2, .chance = 50, .step = 3},
    .sounds = {{.sound = 18, .step = 3}, {.sound = 10, .step = 5}},
    .effects = {{.kind = 8, .dx = 1280, .step = 5}},
}, STATE_STAND);

// 95 down + C in the air: a dive that strikes once on steps 2 and 3, which
// alternate until it touches down into the landing; a hit taken on it is
// always a counter hit.
constexpr MoveRow DiveMove() {
    // The 2 passed in place of NO_LOOP makes steps 2 and 3 repeat, one loop every 5 + 5 = 10
    // frames, and both are the strike's active steps. No recovery_step is given, and next is
    // overwritten only after AirNormalMove has built the row.
    MoveRow row = AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, 2, {{3, 167, 509}, {3, 168, 510}, {5, 169, 511}, {5, 170, 512}}),
        .attack = {.flags = AIR_HIGH, .damage = 1000, .strength = 6, .spark = 18, .power = 16,
                   .on_hit = KindBit(1) | KindRange(17, 20),
                   .active_first = 2, .active_last = 3, .counter_until = NO_STEP},
        .voice = {.voice = 62, .choices = 2, .chance = 50},
        .sounds = {{.sound = 18}},
    }, 0, LANDING);
    row.next = STATE_NONE;  // no end in the air
    return row;
}
constexpr MoveRow COMMAND_NORMAL_2 = DiveMove();
// clang-format on

}  // namespace

// The plain normals only run their row each frame; all they do is held in that row.
void pat_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void pat_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

// States 82 and 83 share this. The ground throw, reach 600, is armed only on the row's first frame
// and only when the current state is the throw attempt, so plain stand C never grabs.
void pat_RunStandC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &STAND_C).first && s->current == STATE_THROW_ATTEMPT) ArmGroundThrow(f, s, GROUND_THROW_REACH);
}

void pat_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void pat_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void pat_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
void pat_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void pat_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

// States 89 and 90 share this. The air throw, reach 800, is armed only on the first frame of
// STATE_AIR_THROW_ATTEMPT, and the two-hit row runs the same for both.
void pat_RunAirC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &AIR_C).first && s->current == STATE_AIR_THROW_ATTEMPT) ArmAirThrow(f, s, AIR_THROW_REACH);
}

// Dash A and dash C both start a slide on step 0, at speed 90 and 200. StopOnceSlideEnds takes the
// frame that RunMove returned and halts pat once the slide runs out.
void pat_RunDashA(Fighter* f, StateRecord* s) { StopOnceSlideEnds(f, RunMove(f, s, &DASH_A)); }

// DASH_B's row gives no posture, so this state sets posture and the throw-invulnerability flags
// itself on every frame from the step RunMove reached.
void pat_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    // Both air settings are made only once, on the move's first frame.
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 1, 1);  // air attacks from the hop, no air jump
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    // Ground-throw invulnerable in the air, air-throw invulnerable on the ground.
    const bool hopping = k.step >= DASH_B_HOP_FIRST && k.step <= DASH_B_HOP_LAST;
    // The posture's first value is 1 on the hop steps 1 to 7 and 0 on steps 0 and 8.
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    // The counter flag reads counter_until from the DASH_B row itself (6), so steps 0 to 5 can be
    // counter hit, and a change to the row moves this too.
    SetDefenceState(f, 0, hopping ? 1 : 0, hopping ? 0 : 1, k.step < DASH_B.attack.counter_until ? 1 : 0, 0);
}

void pat_RunDashC(Fighter* f, StateRecord* s) { StopOnceSlideEnds(f, RunMove(f, s, &DASH_C)); }

// Unlike stand C, forward + C arms its ground throw, reach 600, on its first frame whatever the
// current state.
void pat_RunCommandNormal1(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &COMMAND_NORMAL_1).first) ArmGroundThrow(f, s, GROUND_THROW_REACH);
}

void pat_RunCommandNormal2(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_2); }

void pat_RunCommandNormal3(Fighter* f, StateRecord* s) {}
