// zov's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the four command normals. Each is one row; the few
// states with something of their own add it after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/zov/zov.h"
#include "fighters/zov/zov_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
// Only a crouching guard stops LOW, so a standing guard is hit; CROUCH_A and CROUCH_C open with
// it.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
// Only a standing guard stops OVERHEAD, so a crouching guard is hit; DASH_A, the hop kick, is the
// one row that uses it.
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                     // 1: standing only
// AIR_HIGH leaves out the crouching guard; all four air rows use it: AIR_A, AIR_B, AIR_C and the
// air command normal.
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5

// The landing picture is handed to AirNormalMove by each of the three air normals, so all of them
// end on the same picture when they touch down.
constexpr Picture LANDING = {40, 37};
// Used only by zov_RunAirCommandNormal, at the fighter's position and facing, on the frame the
// dive touches down.
constexpr int32_t LANDING_DUST = 3;  // effect kind
// Played with the dust on the dive's landing frame.
constexpr int32_t LANDING_SOUND = 4;

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}. Motion rows StepForwardOn(step, vx, slope):
// vx + slope * step_frame forward on each frame of the step.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 72, 152}, {2, 111, 153}, {2, 112, 154}, {2, 113, 155},
                                           {3, 114, 156}, {3, 115, 157}}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 3, 15, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 225, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindRange(1, 9) | KindRange(13, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 41, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B: two lunges, a hit on each.
constexpr AttackRow STAND_B_SECOND = {.flags = MID, .damage = 420, .strength = 4, .spark = 17,
                                      .on_hit = KindBit(4) | KindBit(7) | KindBit(9) | KindRange(13, 20),
                                      .active_first = 10, .active_last = 12};
// The first hit is on step 4 and the second, through more_hits, on step 10; each lunge's sound
// comes a step before its hit (steps 3 and 9). Each lunge slows frame by frame: step 1 lasts 2
// frames, so StepForwardOn(1, 180, -30) moves 180 on its first frame and 150 on its second. Steps
// 5 and 6 hold still between the lunges, and counter_until and recovery_step both end at step 13.
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{1, 116, 167}, {2, 117, 168}, {2, 118, 169}, {2, 119, 170},
                                           {5, 120, 171}, {2, 121, 172}, {2, 21, 173}, {2, 309, 174},
                                           {2, 122, 175}, {2, 123, 176}, {2, 124, 177}, {2, 125, 178},
                                           {2, 126, 179}, {4, 127, 180}, {4, 128, 181}, {8, 115, 182}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), StepForwardOn(1, 180, -30), StepForwardOn(2, 120, -25), StepForwardOn(3, 70, -15),
               StepForwardOn(4, 40, -5), StopOn(5, 6), StepForwardOn(7, 120, -25), StepForwardOn(8, 70, -15),
               StepForwardOn(9, 40, -10), StepForwardOn(10, 20, -5), StopOn(11, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 420, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindBit(4) | KindRange(6, 7) | KindBit(9) | KindRange(13, 20),
               .active_first = 4, .active_last = 4, .counter_until = 13, .recovery_step = 13},
    .more_hits = {{10, 10, &STAND_B_SECOND}},
    .voice = {.voice = 42, .choices = 2, .chance = 50},
    .sounds = {{.sound = 17, .step = 3}, {.sound = 17, .step = 9}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it: two hits.
constexpr AttackRow STAND_C_SECOND = {.flags = MID, .damage = 750, .strength = 5, .spark = 18,
                                      .on_hit = KindBit(7) | KindBit(9) | KindRange(13, 20),
                                      .active_first = 4, .active_last = 5};
// The throw attempt 83 runs this same row through zov_RunStandC. The first hit is on step 2 (450
// damage, strength 6) and the second, through more_hits, on step 4 (750 damage, strength 5). Step
// 2 stops the fighter between two forward pushes. Step 3 lasts 4 frames, so StepForwardOn(3, 180,
// -20) moves 180, 160, 140 and then 120. Steps 8 to 13 reuse box frame 191 while the sprites
// change.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 129, 183}, {3, 130, 184}, {4, 131, 185}, {4, 132, 186},
                                           {3, 133, 187}, {3, 134, 188}, {3, 135, 189}, {4, 136, 190},
                                           {4, 137, 191}, {4, 138, 191}, {4, 139, 191}, {4, 140, 191},
                                           {4, 141, 191}, {4, 142, 191}}),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), StepForwardOn(1, 80, -20), StopOn(2, 2), StepForwardOn(3, 180, -20),
               StepForwardOn(4, 100, -10), StepForwardOn(5, 70, -10), StepForwardOn(6, 40, -10),
               StopOn(7, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 450, .strength = 6, .spark = 18, .power = 16,
               .on_hit = KindBit(1) | KindBit(7) | KindBit(9) | KindRange(13, 20),
               .active_first = 2, .active_last = 2, .counter_until = 5, .recovery_step = 6},
    .more_hits = {{4, 4, &STAND_C_SECOND}},
    .voice = {.voice = 44, .choices = 2, .chance = 50, .step = 1},
    .sounds = {{.sound = 18, .step = 1}, {.sound = 18, .step = 3}},
}, STATE_STAND);

// 84 crouch A
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 143, 192}, {2, 144, 193}, {5, 145, 194}, {3, 146, 195},
                                           {3, 147, 196}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 165, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = KindRange(1, 9) | KindRange(13, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 46, .chance = 50},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B: four hits, the last two pulling the opponent in.
constexpr uint32_t CROUCH_B_ON_HIT = KindBit(1) | KindRange(7, 10) | KindRange(12, 20);
// The second of the four hits, on step 5. Its positive knock-back of 3 on a standing opponent
// pushes away, unlike the pull rows that follow.
constexpr AttackRow CROUCH_B_SECOND = {.flags = MID, .damage = 250, .strength = 3, .spark = 17,
                                       .cases = {{HIT_CASE_STAND, 9, 3, 3, 0, 1}},
                                       .on_hit = CROUCH_B_ON_HIT, .active_first = 5, .active_last = 5};
// One row covers both steps 6 and 7, so it gives the last two of the four hits. Each case's
// knock-back is negative (-3 standing and crouching, -4 in the air), which draws the opponent in.
// The air case also launches by 4 with recovery 2.
constexpr AttackRow CROUCH_B_PULL = {.flags = MID, .damage = 250, .strength = 3, .spark = 17,
                                     .cases = {{HIT_CASE_STAND, 8, 3, -3, 0, 1}, {HIT_CASE_CROUCH, 10, 3, -3, 0, 1},
                                               {HIT_CASE_AIR, 11, 3, -4, 4, 2}},
                                     .on_hit = CROUCH_B_ON_HIT, .active_first = 6, .active_last = 7};
// STOP_EVERY_FRAME keeps the fighter in place through all eleven steps. The first hit is on step
// 4, and more_hits adds step 5 and the pair on steps 6 and 7. Step 8 holds for 10 frames, and both
// counter_until and recovery_step are 8. All the hits share CROUCH_B_ON_HIT.
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 148, 197}, {2, 149, 198}, {2, 150, 199}, {2, 151, 200},
                                           {3, 152, 201}, {3, 153, 202}, {3, 154, 203}, {3, 155, 204},
                                           {10, 156, 205}, {3, 150, 206}, {3, 149, 207}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 250, .strength = 3, .spark = 17, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 3, 3, 0, 1}},
               .on_hit = CROUCH_B_ON_HIT,
               .active_first = 4, .active_last = 4, .counter_until = 8, .recovery_step = 8},
    .more_hits = {{5, 5, &CROUCH_B_SECOND}, {6, 7, &CROUCH_B_PULL}},
    .voice = {.voice = 47, .chance = 50},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: a launching hit, then five more.
constexpr AttackRow CROUCH_C_FOLLOW = {.flags = MID, .damage = 280, .strength = 4, .spark = 17,
                                       .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2}},
                                       .on_hit = KindBit(1) | KindBit(9) | KindRange(13, 20),
                                       .active_first = 4, .active_last = 8};
// The opening hit on steps 1 and 2 is LOW, with no knock-back and a launch of 4 at every height.
// The five follow-up hits come from one MID row over steps 4 to 8. Step 0 is an 8-frame start-up
// with the fighter held still. Its on-hit set leaves out kinds 15 and 16, which the follow-up
// row's KindRange(13, 20) keeps.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 149, 208}, {3, 157, 209}, {2, 158, 210}, {5, 159, 211},
                                           {3, 160, 212}, {3, 161, 213}, {3, 162, 214}, {3, 163, 215},
                                           {3, 164, 216}, {6, 165, 217}, {6, 166, 218}, {10, 41, 219}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 600, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, 4, 2}},
               .on_hit = KindBit(1) | KindBit(9) | KindRange(13, 14) | KindRange(17, 20),
               .active_first = 1, .active_last = 2, .counter_until = 9, .recovery_step = 9},
    .more_hits = {{4, 8, &CROUCH_C_FOLLOW}},
    .voice = {.voice = 48, .chance = 50},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 167, 257}, {3, 168, 258}, {5, 169, 259}, {11, 167, 260}}),
    .attack = {.flags = AIR_HIGH, .damage = 400, .strength = 2, .spark = 16, .power = 2,
               .on_hit = KindBit(1) | KindRange(3, 4) | KindBit(11) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 49, .chance = 50},
    .sounds = {{.sound = 16}},
}, 0, LANDING);

// 88 air B: four hits.
constexpr uint32_t AIR_B_ON_HIT = KindBit(1) | KindBit(4) | KindBit(11) | KindRange(17, 20);
// The follow-up row covers steps 4 to 6 and gives three of the four hits. It uses the same damage,
// strength and on-hit kinds as the opening hit on step 3.
constexpr AttackRow AIR_B_FOLLOW = {.flags = AIR_HIGH, .damage = 250, .strength = 4, .spark = 17,
                                    .on_hit = AIR_B_ON_HIT, .active_first = 4, .active_last = 6};
// The opening hit is on step 3 and the follow-ups on 4 to 6. Step 7 holds for 15 frames before the
// last step. Like the other air normals it passes 0 and LANDING to AirNormalMove.
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 171, 261}, {2, 172, 262}, {2, 173, 263}, {3, 174, 264},
                                           {3, 175, 265}, {3, 176, 266}, {3, 177, 267}, {15, 173, 268},
                                           {5, 172, 269}}),
    .attack = {.flags = AIR_HIGH, .damage = 250, .strength = 4, .spark = 17, .power = 8,
               .on_hit = AIR_B_ON_HIT,
               .active_first = 3, .active_last = 3, .counter_until = 7, .recovery_step = 7},
    .more_hits = {{4, 6, &AIR_B_FOLLOW}},
    .voice = {.voice = 50, .chance = 50},
    .sounds = {{.sound = 17, .step = 2}},
}, 0, LANDING);

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 178, 270}, {6, 179, 271}, {2, 180, 272}, {2, 181, 273},
                                           {2, 182, 274}, {2, 183, 275}, {5, 184, 276}, {35, 185, 277}}),
    .attack = {.flags = AIR_HIGH, .damage = 800, .strength = 4, .spark = 17, .power = 16,
               .on_hit = KindBit(1) | KindBit(11) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 51, .chance = 50, .step = 1},
    .sounds = {{.sound = 17, .step = 2}},
}, 0, LANDING);

// 91 dash A: a hop kick. Posture and throw invulnerability follow the hop
// (steps 1..5), declared by the state.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 40, 229}, {15, 171, 230}, {3, 172, 231}, {5, 173, 232},
                                           {2, 172, 233}, {2, 171, 234}, {15, 40, 235}}),
    .motion = {StopOn(0, 0), StartAt(1, 40, -110, 0, 8, MOTION_GRAVITY), StopOn(6, 6)},
    .attack = {.flags = OVERHEAD, .damage = 400, .strength = 4, .spark = 17, .power = 2,
               .on_hit = KindRange(2, 4) | KindBit(11) | KindRange(17, 20),
               .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 52},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND, Invulnerability{});
// The hop's first step is where StartAt sets the gravity motion going, and step 6, where StopOn
// halts it, is just past the last hop step. The span lasts 15+3+5+2+2 = 27 frames, and the
// striking step 3 falls inside it.
constexpr uint8_t DASH_A_HOP_FIRST = 1;
// Steps above this count as landed in zov_RunDashA; only step 6 qualifies.
constexpr uint8_t DASH_A_HOP_LAST = 5;

// 92 dash B: a low slide, ending crouched.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 186, 236}, {3, 40, 237}, {3, 187, 238}, {2, 188, 239},
                                           {2, 189, 240}, {15, 190, 241}, {5, 189, 242}, {5, 188, 243},
                                           {5, 187, 244}, {5, 40, 245}}),
    .posture = POSTURE_CROUCHING,  // standing on its first step
    .motion = {StartAt(0, 150, 0, 90, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 680, .strength = 5, .spark = 18, .power = 8,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 5, 4, 4, 2}},
               .on_hit = KindBit(1) | KindRange(8, 10) | KindBit(14) | KindRange(17, 20),
               .active_first = 5, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 53, .choices = 2},
    .sounds = {{.sound = 18, .step = 3}},
}, STATE_CROUCH);

// 93 dash C: a sliding strike, twice per combo.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 21, 246}, {5, 191, 247}, {3, 192, 248}, {3, 193, 249},
                                           {3, 194, 250}, {3, 195, 251}, {5, 196, 252}, {5, 197, 253},
                                           {5, 198, 254}, {5, 199, 255}, {5, 200, 256}}),
    .posture = POSTURE_STANDING,
    .motion = {StartAt(0, 200, 0, 90, 0, MOTION_SLIDE)},
    .attack = {.flags = MID, .damage = 1280, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 6, 8, 3, 3}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindRange(8, 9) | KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = 6, .recovery_step = 4},
    .voice = {.voice = 55},
    .sounds = {{.sound = 18, .step = 2}},
}, STATE_STAND);

// 94 forward + A: a heavy blow, twice per combo.
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 116, 158}, {5, 117, 159}, {6, 201, 160}, {6, 202, 161},
                                           {6, 203, 162}, {7, 204, 163}, {6, 203, 164}, {6, 202, 165},
                                           {15, 205, 166}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 1600, .strength = 6, .spark = 18, .power = 2,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 15, 6, 8, 3, 4}, {HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
               .repeat_limit = 2,
               .on_hit = KindRange(17, 20),
               .active_first = 3, .active_last = 7, .counter_until = 8, .recovery_step = 8},
    .sounds = {{.sound = 18, .step = 1}},
}, STATE_STAND);

// 95 down-forward + C: a launcher that steps in.
constexpr MoveRow COMMAND_NORMAL_2 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 55, 220}, {3, 216, 221}, {3, 217, 222}, {2, 218, 223},
                                           {2, 219, 224}, {2, 220, 225}, {5, 221, 226}, {21, 219, 227},
                                           {5, 222, 228}}),
    .posture = POSTURE_STANDING,
    .motion = {MoveOn(0, 3, 15, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
    .attack = {.flags = MID, .damage = 800, .strength = 4, .spark = 17, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 1, 6, 2}},
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 3, .active_last = 7, .counter_until = 8, .recovery_step = 8},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND);

// 96 forward + B
constexpr MoveRow COMMAND_NORMAL_3 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{1, 206, 444}, {1, 207, 445}, {1, 208, 446}, {1, 209, 447},
                                           {3, 210, 448}, {3, 211, 449}, {4, 212, 450}, {4, 213, 451},
                                           {3, 214, 452}, {3, 215, 453}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 750, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindRange(17, 20),
               .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_STAND);

// 97 air down + B: a dive that holds its striking step 3 until it lands,
// then stands up on step 4. Posture and throw invulnerability follow the
// dive, declared by the state.
constexpr MoveRow AIR_COMMAND_NORMAL = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 167, 454}, {6, 223, 455}, {3, 224, 456}, {65535, 225, 457},
                                           {5, 40, 458}}),
    .motion = {StartAt(0, 5, -37, 0, 5, MOTION_GRAVITY), StopOn(4, 4)},
    .attack = {.flags = AIR_HIGH, .damage = 560, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindRange(17, 20),
               .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 50, .chance = 50, .step = 1},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_STAND, Invulnerability{});
// This step is given 65535 frames in the row, and zov_RunAirCommandNormal keeps it from ever
// running out, so only touching down leaves it.
constexpr int32_t DIVE_STEP = 3;
// The last step, 5 frames of standing up. Its StopOn halts the fall motion.
constexpr int32_t DIVE_LANDED_STEP = 4;
// clang-format on

}  // namespace

// Plain moves only run their row, one call per frame.
void zov_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void zov_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

// The throw attempt 83 also uses this runner.
void zov_RunStandC(Fighter* f, StateRecord* s) {
    // ArmThrowAttempt is called only on the frame RunMove reports as first; every later frame just
    // runs the row.
    if (RunMove(f, s, &STAND_C).first) ArmThrowAttempt(f, s);
}

// The crouching rows end in STATE_CROUCH and need nothing beyond the row.
void zov_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
void zov_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
void zov_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
// The air normals hand their landing to AirNormalMove's row, so the runners stay one call each.
void zov_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
void zov_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

// This runner is shared with the air throw attempt 90 and works like zov_RunStandC.
void zov_RunAirC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &AIR_C).first) ArmThrowAttempt(f, s);
}

// The hop is declared by hand each frame after the row has run, because the row itself carries
// only an empty Invulnerability.
void zov_RunDashA(Fighter* f, StateRecord* s) {
    // k tells which step this frame ran, and whether it was the move's first frame.
    const MoveFrame k = RunMove(f, s, &DASH_A);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 1, 1);  // air attacks from the hop, no air jump
        // These take the same arguments as the flags above, and are set once, on the first frame
        // only.
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    // Trace: on step 0 both flags are false, so the call is SetPosture(f, 0, 0, 1). On step 3
    // hopping is true, giving (1, 0, 1). On step 6 landed is true, giving (0, 1, 1).
    const bool hopping = k.step >= DASH_A_HOP_FIRST && k.step <= DASH_A_HOP_LAST;
    const bool landed = k.step > DASH_A_HOP_LAST;
    SetPosture(f, hopping ? 1 : 0, landed ? 1 : 0, 1);
    // Throw protection is passed the same hopping flag, so it starts and stops with the airborne
    // posture.
    DeclareAirborneDefence(f, &DASH_A, k, hopping);
}

// This slide ends crouched, and every step but the first is handled by the row.
void zov_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    // It is checked on every frame, after RunMove has moved the slide.
    StopOnceSlideEnds(f, k);
    // The row says crouching, but the slide starts upright, so step 0 alone is set back to
    // standing after the row has run.
    if (k.step == 0) SetPosture(f, 0, 0, 1);
}

// It slides like dash B but stays standing throughout, so no posture override is needed.
void zov_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    // StopOnceSlideEnds is the only extra work here, once per frame after the row.
    StopOnceSlideEnds(f, k);
}

// The command normals keep to their rows; the repeat limit of two per combo lives in
// COMMAND_NORMAL_1's hit cases.
void zov_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }
void zov_RunCommandNormal2(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_2); }
void zov_RunCommandNormal3(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_3); }

// The landing check runs before RunMove, so a touchdown this frame is handled by this frame's run.
// The hold after RunMove keeps the 65535-frame step from running out.
void zov_RunAirCommandNormal(Fighter* f, StateRecord* s) {
    // Touching down ends the dive at once: dust, and this frame runs as the
    // first of step 4.
    if (s->step == DIVE_STEP && f->motion.mode == MOTION_CLEARED) {
        // A cleared motion counts as touching down only while on step 3. A cleared motion on steps
        // 0 to 2 does not end the dive early.
        SpawnEffect(LANDING_DUST, f->facing, f->pos_x, f->pos_y);
        PlayEffectSound(LANDING_SOUND);
        // Resetting step_frame too makes RunMove treat this frame as the start of step 4.
        s->step = DIVE_LANDED_STEP;
        s->step_frame = 0;
    }
    // After a touchdown this frame, k.step is 4 here, and the hold below is skipped.
    const MoveFrame k = RunMove(f, s, &AIR_COMMAND_NORMAL);
    // All four air-move flags are cleared on the first frame, where dash A's hop keeps air attacks
    // open.
    if (k.first) SetAirMoveFlags(f, 0, 0, 0, 0);
    // However long the fall, the dive stays in its striking step.
    if (k.step == DIVE_STEP && s->step != DIVE_STEP) {
        // k.step is 3 but the record has moved past it, so step 3's frames ended this frame.
        // Putting the step back and zeroing step_frame restarts its count, so the dive leaves only
        // by landing.
        s->step = DIVE_STEP;
        s->step_frame = 0;
    }
    // Steps 0 to 3 count as airborne, so posture and throw protection drop on the same frame the
    // landing forces step 4.
    const bool airborne = k.step < DIVE_LANDED_STEP;
    // Unlike dash A, the landed flag is always 0 here.
    SetPosture(f, airborne ? 1 : 0, 0, 1);
    // The throw protection uses the same airborne flag as the posture, so the two always agree.
    DeclareAirborneDefence(f, &AIR_COMMAND_NORMAL, k, airborne);
}
