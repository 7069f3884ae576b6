// see's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the two command normals. Each is one row; the states
// that also throw arm the attempt after running the row.

#include "fighters/kit/fighter_kit.h"
#include "fighters/see/see.h"
#include "fighters/see/see_states.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
// Guarded only by crouching; crouch A and the crouch C sweep use it.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
// Guarded standing or in the air, but not crouching; every air normal uses it.
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5: not crouching

// The landing picture passed to each air normal's AirNormalMove.
constexpr Picture LANDING = {22, 46};

// The action kinds the engine opens when a normal lands.
constexpr uint32_t CANCELS = KindRange(ACTION_KIND_D, ACTION_KIND_POWER_CANCEL);  // D to the power cancel
// Starts at ACTION_KIND_SPECIAL, where CANCELS starts at ACTION_KIND_D; only the air normals use
// it.
constexpr uint32_t SPECIALS_ON = KindRange(ACTION_KIND_SPECIAL, ACTION_KIND_POWER_CANCEL);
// Stand A and crouch A: the range from the jump to command normal 2, plus CANCELS.
constexpr uint32_t ON_HIT_A = KindRange(ACTION_KIND_JUMP, ACTION_KIND_COMMAND_NORMAL_2) | CANCELS;
// Stand B and crouch B: the jump, C, and the range from crouch C to command normal 2, plus
// CANCELS.
constexpr uint32_t ON_HIT_B = KindBit(ACTION_KIND_JUMP) | KindBit(ACTION_KIND_C) |
                              KindRange(ACTION_KIND_CROUCH_C, ACTION_KIND_COMMAND_NORMAL_2) | CANCELS;
// Stand C (both hits) and crouch C: only the jump, plus CANCELS.
constexpr uint32_t ON_HIT_C = KindBit(ACTION_KIND_JUMP) | CANCELS;
// Air A: the jump, B to C, and the specials onward.
constexpr uint32_t ON_HIT_AIR_A = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_B, ACTION_KIND_C) | SPECIALS_ON;
// Air B: the jump, C, and the specials onward.
constexpr uint32_t ON_HIT_AIR_B = KindBit(ACTION_KIND_JUMP) | KindBit(ACTION_KIND_C) | SPECIALS_ON;
// Air C: only the specials onward.
constexpr uint32_t ON_HIT_AIR_C = SPECIALS_ON;
// Dash A: the jump, B to C, and crouch B to command normal 2, plus CANCELS.
constexpr uint32_t ON_HIT_DASH_A = KindBit(ACTION_KIND_JUMP) | KindRange(ACTION_KIND_B, ACTION_KIND_C) |
                                   KindRange(ACTION_KIND_CROUCH_B, ACTION_KIND_COMMAND_NORMAL_2) | CANCELS;
// Dash B: no jump; C, crouch C and command normal 2, plus CANCELS.
constexpr uint32_t ON_HIT_DASH_B =
    KindBit(ACTION_KIND_C) | KindBit(ACTION_KIND_CROUCH_C) | KindBit(ACTION_KIND_COMMAND_NORMAL_2) | CANCELS;
// Forward + A: B to C, crouch B to crouch C, and command normal 2, plus CANCELS.
constexpr uint32_t ON_HIT_FORWARD_A = KindRange(ACTION_KIND_B, ACTION_KIND_C) |
                                      KindRange(ACTION_KIND_CROUCH_B, ACTION_KIND_CROUCH_C) |
                                      KindBit(ACTION_KIND_COMMAND_NORMAL_2) | CANCELS;
// Only the power cancel; both moves built on HEAVY_BLOW use it.
constexpr uint32_t ON_HIT_POWER_CANCEL = KindBit(ACTION_KIND_POWER_CANCEL);

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}. Voices with two choices are 18 or 19,
// 20 or 21, 22 or 23.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 72, 98}, {2, 73, 99}, {5, 74, 100}, {7, 72, 101}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 245, .strength = 2, .spark = 16, .power = 2, .on_hit = ON_HIT_A,
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 18, .choices = 2, .chance = 25, .step = 1},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_STAND);

// 81 stand B
constexpr MoveRow STAND_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 75, 102}, {5, 76, 103}, {3, 77, 104}, {3, 78, 105},
                                           {3, 79, 106}, {12, 80, 107}, {5, 81, 108}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 686, .strength = 4, .spark = 13, .power = 8, .spark_variant = 4,
               .on_hit = ON_HIT_B, .active_first = 2, .active_last = 2, .counter_until = 5, .recovery_step = 3},
    .voice = {.voice = 20, .choices = 2, .chance = 50, .step = 2},
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_STAND);

// 82 stand C, and 83, the throw attempt that strikes like it: two hits.
constexpr AttackRow STAND_C_SECOND = {.flags = MID, .damage = 807, .strength = 5, .spark = 14, .spark_variant = 5,
                                      .on_hit = ON_HIT_C, .active_first = 4, .active_last = 4};
// Two hits: step 3 uses the row's attack, and step 4 uses STAND_C_SECOND, which sets no power and
// uses spark 14. Each step lasts 3 frames, so the hits start at frames 9 and 12 of a 43-frame
// move.
constexpr MoveRow STAND_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 82, 109}, {3, 83, 110}, {3, 84, 111}, {3, 85, 112},
                                           {3, 86, 113}, {3, 87, 114}, {20, 88, 115}, {5, 89, 116}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 807, .strength = 5, .spark = 15, .power = 16, .spark_variant = 4,
               .on_hit = ON_HIT_C, .active_first = 3, .active_last = 3, .counter_until = 5, .recovery_step = 5},
    .more_hits = {{4, 4, &STAND_C_SECOND}},
    .voice = {.voice = 22, .choices = 2, .chance = 75, .step = 3},
    .sounds = {{.sound = 15, .step = 3}},
}, STATE_STAND);

// 84 crouch A: guarded only crouching.
constexpr MoveRow CROUCH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 90, 117}, {5, 91, 118}, {6, 90, 119}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 245, .strength = 2, .spark = 16, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
               .on_hit = ON_HIT_A, .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 18, .choices = 2, .chance = 25, .step = 1},
    .sounds = {{.sound = 16, .step = 1}},
}, STATE_CROUCH);

// 85 crouch B
constexpr MoveRow CROUCH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 92, 120}, {3, 93, 121}, {3, 94, 122}, {3, 95, 123}, {14, 92, 124}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 341, .strength = 3, .spark = 12, .power = 8,
               .cases = {{HIT_CASE_STAND, 9, 4, 3, 0, 1}}, .combo_percent = 50, .spark_variant = 4,
               .on_hit = ON_HIT_B, .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 20, .choices = 2, .chance = 50, .step = 1},
    .sounds = {{.sound = 14, .step = 1}},
}, STATE_CROUCH);

// 86 crouch C: a sweep, guarded only crouching.
constexpr MoveRow CROUCH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 96, 125}, {3, 97, 126}, {3, 98, 127}, {3, 99, 128},
                                           {3, 100, 129}, {3, 101, 130}, {20, 102, 131}, {5, 103, 132}}),
    .posture = POSTURE_CROUCHING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = LOW, .damage = 1035, .strength = 6, .spark = 12, .power = 16,
               .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
               .combo_percent = 50, .spark_variant = 5,
               .on_hit = ON_HIT_C, .active_first = 3, .active_last = 3, .counter_until = 6, .recovery_step = 4},
    .voice = {.voice = 22, .choices = 2, .chance = 75, .step = 2},
    .sounds = {{.sound = 15, .step = 2}},
}, STATE_CROUCH);

// 87 air A
constexpr MoveRow AIR_A = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 104, 133}, {9, 105, 134}, {12, 104, 135}}),
    .attack = {.flags = AIR_HIGH, .damage = 293, .strength = 2, .spark = 16, .power = 2, .on_hit = ON_HIT_AIR_A,
               .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 18, .choices = 2, .chance = 25, .step = 1},
    .sounds = {{.sound = 16, .step = 1}},
}, 0, LANDING);

// 88 air B
constexpr MoveRow AIR_B = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 106, 136}, {3, 107, 137}, {3, 108, 138}, {3, 109, 139},
                                           {3, 110, 140}, {3, 111, 141}, {15, 112, 142}, {5, 113, 143}}),
    .attack = {.flags = AIR_HIGH, .damage = 641, .strength = 4, .spark = 12, .power = 8, .spark_variant = 4,
               .on_hit = ON_HIT_AIR_B, .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 20, .choices = 2, .chance = 50, .step = 3},
    .sounds = {{.sound = 14, .step = 3}},
}, 0, LANDING);

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C = AirNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 114, 144}, {3, 115, 145}, {3, 116, 146}, {1, 117, 147},
                                           {3, 118, 148}, {3, 119, 149}, {3, 120, 150}, {20, 121, 151},
                                           {5, 122, 152}}),
    .attack = {.flags = AIR_HIGH, .damage = 981, .strength = 6, .spark = 13, .power = 16, .spark_variant = 5,
               .on_hit = ON_HIT_AIR_C, .active_first = 4, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 22, .choices = 2, .chance = 75, .step = 3},
    .sounds = {{.sound = 14, .step = 3}},
}, 0, LANDING);

// 91 dash A; the dash attacks stop where they stand, whatever motion the
// transition saved.
constexpr MoveRow DASH_A = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 139, 153}, {5, 140, 154}, {10, 139, 155}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 203, .strength = 2, .spark = 15, .power = 2,
               .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}}, .combo_percent = 50,
               .on_hit = ON_HIT_DASH_A, .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
    .voice = {.voice = 24, .chance = 25, .step = 1},
    .sounds = {{.sound = 13, .step = 1}},
}, STATE_STAND);

// 92 dash B: stand B's swing on its own timing.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 75, 156}, {7, 76, 157}, {3, 77, 158}, {3, 78, 159},
                                           {3, 79, 160}, {17, 80, 161}, {5, 81, 162}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 686, .strength = 4, .spark = 13, .power = 8, .combo_percent = 70,
               .spark_variant = 4,
               .on_hit = ON_HIT_DASH_B, .active_first = 2, .active_last = 2, .counter_until = 5, .recovery_step = 3},
    .voice = {.voice = 25, .chance = 50, .step = 2},
    .sounds = {{.sound = 14, .step = 2}},
}, STATE_STAND);

// 93 dash C, and 95 forward + C: one heavy blow, only the power cancel after it.
constexpr AttackRow HEAVY_BLOW = {.flags = MID, .damage = 1307, .strength = 6, .spark = 12, .power = 16,
                                  .spark_variant = 5, .on_hit = ON_HIT_POWER_CANCEL,
                                  .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4};
// The same blow as forward + C after a longer run-up: active from frame 13 (10 + 3) here against
// frame 9 (6 + 3), and 52 frames in all against 43.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{10, 123, 163}, {3, 124, 164}, {3, 125, 165}, {3, 126, 166},
                                           {3, 127, 167}, {25, 128, 168}, {5, 129, 169}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = HEAVY_BLOW,
    .voice = {.voice = 26, .chance = 75, .step = 2},
    .sounds = {{.sound = 15, .step = 2}},
}, STATE_STAND);

// 94 forward + A
constexpr MoveRow COMMAND_NORMAL_1 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 72, 170}, {2, 131, 171}, {2, 132, 172}, {1, 72, 173},
                                           {1, 73, 174}, {5, 74, 175}, {18, 72, 176}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 535, .strength = 4, .spark = 19, .power = 2, .on_hit = ON_HIT_FORWARD_A,
               .active_first = 5, .active_last = 5, .counter_until = 6, .recovery_step = 6},
    .voice = {.voice = 24, .chance = 25, .step = 5},
    .sounds = {{.sound = 17, .step = 5}},
}, STATE_STAND);

// 95 forward + C: dash C's blow after a shorter wind-up, and a throw attempt.
constexpr MoveRow COMMAND_NORMAL_2 = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 123, 177}, {3, 124, 178}, {3, 125, 179}, {3, 126, 180},
                                           {3, 127, 181}, {20, 128, 182}, {5, 129, 183}}),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = HEAVY_BLOW,
    .voice = {.voice = 22, .choices = 2, .chance = 75, .step = 2},
    .sounds = {{.sound = 15, .step = 2}},
}, STATE_STAND);
// clang-format on

}  // namespace

// Stand A's active step 2 opens after 3 + 2 = 5 frames and lasts 5; the move runs 17 frames. Stand
// B's step 2 opens after 3 + 5 = 8 frames and lasts 3, within 34 frames.
void see_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A); }
void see_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B); }

void see_RunStandC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &STAND_C).first) ArmThrowAttempt(f, s);
}

// Crouch A is active on step 1, frames 5 to 9 of 16, and uses its own stand-case reaction (type 9,
// stun 2).
void see_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A); }
// Crouch B is active on step 1 from frame 6 for 3 frames, within 29, with combo percent 50.
void see_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B); }
// The sweep is active on step 3 from frame 2 + 3 + 3 = 8 for 3 frames, within 42. It has separate
// reactions for ground and air.
void see_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C); }
// Air A is active on step 1 from frame 6 for 9 frames, within 27; landing uses LANDING.
void see_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A); }
// Air B is active on step 3 from frame 2 + 3 + 3 = 8 for 3 frames, within 37.
void see_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B); }

// Air C is active on steps 4 and 5, from frame 3 + 3 + 3 + 1 = 10 for 6 frames, within 44. Like
// stand C, it arms the attempt when .first is set, here for the 90 air throw.
void see_RunAirC(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &AIR_C).first) ArmThrowAttempt(f, s);
}

// Dash A is active on step 1 from frame 8 for 5 frames, within 23.
void see_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A); }
// Dash B uses stand B's sprites with a 7-frame step 1 and a 17-frame step 5: active from frame 10,
// 41 frames in all against 34.
void see_RunDashB(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_B); }
// Dash C is active on steps 2 and 3, frames 13 to 18, and allows only the power cancel when it
// lands.
void see_RunDashC(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_C); }
// Forward + A is active on step 5 from frame 2 + 2 + 2 + 1 + 1 = 8 for 5 frames, within 31.
void see_RunCommandNormal1(Fighter* f, StateRecord* s) { RunMove(f, s, &COMMAND_NORMAL_1); }

// Unlike stand C and air C, this arms a ground throw with reach GROUND_THROW_REACH_X, again only
// when .first is set.
void see_RunCommandNormal2(Fighter* f, StateRecord* s) {
    if (RunMove(f, s, &COMMAND_NORMAL_2).first) ArmGroundThrow(f, s, GROUND_THROW_REACH_X);
}
