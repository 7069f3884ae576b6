// ray's normal moves: the standing, crouching, air and dash attacks, the two
// throw attempts and the dive. Each move has a row for each form; the few
// states with something of their own add it after running the row.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ray/ray.h"
#include "fighters/ray/ray_states.h"

namespace {

// Holds the data rows for ray's normal attacks and the functions that play them each frame. Every
// ray_Run function takes the fighter's form from RayFormOf, uses it to index a two-entry row
// array, and hands that row to RunMove, which returns the current step and frame as a MoveFrame. A
// few functions then act on that frame. Stand C and air C arm a throw attempt on their first
// frame. Dash B and dash C add flicker, dust, pass-through and hop handling. The dive turns into a
// bounce and a fall once it lands or makes contact. Rows are constexpr and shared, so per-state
// memory is kept only in the StateRecord's locals and variant.
constexpr int FORMS = 2;

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;    // 3
// Used by both crouch A forms, both crouch C forms, crouch B's second form, dash B's second form
// and dash C's first form. These rows differ from MID only in that a standing guard does not stop
// them.
constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;                         // 2: crouching only
// Used by every air normal, by the dive and by dash C's hop form. The crouching guard bit is left
// out, so a crouching guard does not stop these attacks.
constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;  // 5: standing or in the air

// One landing picture per form, indexed by form just like the move arrays. Each air row passes its
// own form's entry to AirNormalMove. The dive does not use these; its bounce uses DIVE_BOUNCE
// instead.
constexpr Picture LANDING[FORMS] = {{34, 219}, {36, 12}};
// 255 is the largest uint8_t, far beyond the step count of any row here, so a step index is always
// below it. The rows that use it (both air A forms, air B's second form and the dive) leave
// recovery_step unset.
constexpr uint8_t ALWAYS = 255;  // counter_until: every step is a counter step

// A move that declares its own throw invulnerability step by step.
constexpr MoveRow OwnInvulnerability(MoveRow row) {
    // This runs on a row that GroundNormalMove has already built, so whatever invuln that call
    // filled in is reset to the empty default. Dash C's hop form is the only user, and
    // ray_RunDashC sets its defence on every frame instead.
    row.invuln = {};
    return row;
}

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}. Rows: first form, second form.

// clang-format off
// 80 stand A
constexpr MoveRow STAND_A[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 141, 372}, {2, 142, 373}, {3, 143, 374}, {7, 141, 375}}),
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = MID, .damage = 280, .strength = 2, .spark = 16, .power = 2,
                   .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(6, 20),
                   .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 5, .choices = 2, .chance = 50},
        .sounds = {{.sound = 16}},
    }, STATE_STAND),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 144, 105}, {2, 145, 106}, {3, 146, 107}, {7, 144, 108}}),
        .posture = POSTURE_STANDING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = MID, .damage = 200, .strength = 2, .spark = 16, .power = 2,
                   .on_hit = KindBit(1) | KindRange(3, 20),
                   .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 5, .choices = 2, .chance = 50},
        .sounds = {{.sound = 16}},
    }, STATE_STAND),
};

// 81 stand B: steps in while it swings.
constexpr MoveRow STAND_B[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{7, 147, 376}, {3, 148, 377}, {3, 149, 378}, {3, 150, 379},
                                               {12, 151, 380}, {7, 152, 381}}),
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 3, 20, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
        .attack = {.flags = MID, .damage = 840, .strength = 4, .spark = 14, .power = 8,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2}},
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(7, 20),
                   .active_first = 1, .active_last = 3, .counter_until = 3, .recovery_step = 4},
        .voice = {.voice = 7, .choices = 2, .chance = 50},
        .sounds = {{.sound = 14}},
    }, STATE_STAND),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 153, 109}, {3, 154, 110}, {5, 155, 111}, {7, 156, 112},
                                               {10, 157, 113}}),
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 1, 80, 0, 1, 0, MOTION_STEP), StopOn(2, TO_LAST_STEP)},
        .attack = {.flags = MID, .damage = 380, .strength = 4, .spark = 17, .power = 8,
                   .on_hit = KindBit(1) | KindRange(4, 20),
                   .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 5, .choices = 2, .chance = 50},
        .sounds = {{.sound = 17}},
    }, STATE_STAND),
};

// 82 stand C, and 83, the throw attempt that strikes like it. The first
// form's sweeps the floor with dust on step 5.
constexpr MoveRow STAND_C[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 147, 382}, {5, 151, 383}, {7, 158, 384}, {3, 159, 385},
                                               {2, 160, 386}, {3, 161, 387}, {19, 162, 388}, {8, 163, 389}}),
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 3, 40, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
        .attack = {.flags = MID, .damage = 2000, .strength = 6, .spark = 13, .power = 16,
                   .cases = {{HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                   .repeat_limit = 2,
                   .on_hit = KindRange(7, 20),
                   .active_first = 5, .active_last = 6, .counter_until = 7, .recovery_step = 7},
        .voice = {.voice = 9, .chance = 50},
        .sounds = {{.sound = 15, .step = 1}, {.sound = 31, .step = 5}},
        .effects = {{.kind = 6, .dx = 1500, .count = 10, .step = 5}, {.kind = 7, .dx = 900, .count = 10, .step = 5}},
    }, STATE_STAND),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{10, 164, 114}, {3, 165, 115}, {5, 166, 116}, {10, 167, 117},
                                               {15, 168, 118}}),
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 1, 20, 0, 1, 0, MOTION_STEP), StopOn(2, TO_LAST_STEP)},
        .attack = {.flags = MID, .damage = 760, .strength = 6, .spark = 18, .power = 16,
                   .on_hit = KindBit(1) | KindRange(5, 20),
                   .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 9, .chance = 50},
        .sounds = {{.sound = 18, .step = 1}},
    }, STATE_STAND),
};

// 84 crouch A
constexpr MoveRow CROUCH_A[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 169, 390}, {5, 170, 391}, {6, 169, 392}}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 120, .strength = 2, .spark = 16, .power = 2,
                   .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                   .on_hit = KindRange(1, 20),
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 10, .chance = 50},
        .sounds = {{.sound = 16}},
    }, STATE_CROUCH),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 171, 119}, {5, 172, 120}, {5, 171, 121}}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 120, .strength = 2, .spark = 16, .power = 2,
                   .cases = {{HIT_CASE_STAND, 9, 2, 2, 0, 1}},
                   .on_hit = KindBit(1) | KindRange(5, 20),
                   .active_first = 1, .active_last = 1, .counter_until = 2, .recovery_step = 2},
        .voice = {.voice = 10, .chance = 50},
        .sounds = {{.sound = 16}},
    }, STATE_CROUCH),
};

// 85 crouch B
constexpr MoveRow CROUCH_B[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 34, 393}, {4, 173, 394}, {2, 174, 395}, {5, 175, 396},
                                               {7, 176, 397}, {7, 173, 398}}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = MID, .damage = 500, .strength = 4, .spark = 19, .power = 8,
                   .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                   .on_hit = KindBit(1) | KindRange(3, 4) | KindRange(7, 20),
                   .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
        .voice = {.voice = 11, .choices = 2, .chance = 50},
        .sounds = {{.sound = 17}},
    }, STATE_CROUCH),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 177, 122}, {4, 178, 123}, {5, 179, 124}, {7, 178, 125},
                                               {7, 177, 126}}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 300, .strength = 4, .spark = 17, .power = 8,
                   .cases = {{HIT_CASE_STAND, 9, 4, 4, 0, 1}},
                   .on_hit = KindBit(1) | KindRange(7, 20),
                   .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 11, .choices = 2, .chance = 50},
        .sounds = {{.sound = 17}},
    }, STATE_CROUCH),
};

// 86 crouch C: a sweep.
constexpr MoveRow CROUCH_C[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{9, 180, 399}, {6, 181, 400}, {3, 182, 401}, {3, 183, 402},
                                               {4, 184, 403}, {7, 185, 404}, {10, 186, 405}, {7, 187, 406},
                                               {5, 34, 407}}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 1000, .strength = 6, .spark = 12, .power = 16,
                   .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
                   .on_hit = KindBit(1) | KindRange(8, 20),
                   .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
        .voice = {.voice = 13, .chance = 50},
        .sounds = {{.sound = 15}},
    }, STATE_CROUCH),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 36, 127}, {6, 188, 128}, {3, 189, 129}, {3, 190, 130},
                                               {7, 191, 131}, {12, 188, 132}}),
        .posture = POSTURE_CROUCHING,
        .motion = {STOP_EVERY_FRAME},
        .attack = {.flags = LOW, .damage = 640, .strength = 6, .spark = 18, .power = 16,
                   .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 6, 3, 3, 4}, {HIT_CASE_AIR, 11, 6, 4, 4, 2}},
                   .on_hit = KindBit(1) | KindRange(8, 20),
                   .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
        .voice = {.voice = 11, .choices = 2, .chance = 50},
        .sounds = {{.sound = 18}},
    }, STATE_CROUCH),
};

// 87 air A: the last step holds until ray touches down.
constexpr MoveRow AIR_A[FORMS] = {
    AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 194, 427}, {65535, 192, 426}}),
        .attack = {.flags = AIR_HIGH, .damage = 200, .strength = 2, .spark = 15, .power = 2,
                   .on_hit = KindRange(1, 4) | KindRange(8, 11) | KindRange(15, 20),
                   .active_first = 1, .active_last = 1, .counter_until = ALWAYS},
        .voice = {.voice = 18, .chance = 50},
        .sounds = {{.sound = 13}},
    }, 0, LANDING[0]),
    AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{5, 46, 16}, {65535, 193, 151}}),
        .attack = {.flags = AIR_HIGH, .damage = 200, .strength = 2, .spark = 16, .power = 2,
                   .on_hit = KindRange(1, 4) | KindRange(8, 11) | KindRange(15, 20),
                   .active_first = 1, .active_last = 1, .counter_until = ALWAYS},
        .voice = {.voice = 18, .chance = 50},
        .sounds = {{.sound = 16}},
    }, 0, LANDING[1]),
};

// 88 air B
constexpr MoveRow AIR_B[FORMS] = {
    AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{4, 194, 427}, {5, 195, 428}, {3, 196, 429}, {3, 197, 430},
                                               {3, 198, 431}, {15, 199, 432}}),
        .attack = {.flags = AIR_HIGH, .damage = 700, .strength = 4, .spark = 12, .power = 8,
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(8, 11) | KindRange(15, 20),
                   .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
        .voice = {.voice = 19, .choices = 2, .chance = 50},
        .sounds = {{.sound = 14}},
    }, 0, LANDING[0]),
    AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{9, 200, 152}, {3, 201, 153}, {8, 202, 154}}),
        .attack = {.flags = AIR_HIGH, .damage = 300, .strength = 4, .spark = 17, .power = 8,
                   .on_hit = KindBit(1) | KindBit(4) | KindRange(8, 11) | KindRange(15, 20),
                   .active_first = 1, .active_last = 2, .counter_until = ALWAYS},
        .voice = {.voice = 19, .choices = 2, .chance = 50},
        .sounds = {{.sound = 17}},
    }, 0, LANDING[1]),
};

// 89 air C, and 90, the air throw attempt that strikes like it.
constexpr MoveRow AIR_C[FORMS] = {
    AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 203, 433}, {8, 204, 434}, {3, 205, 435}, {3, 206, 436},
                                               {3, 207, 437}, {21, 208, 438}}),
        .attack = {.flags = AIR_HIGH, .damage = 1280, .strength = 4, .spark = 13, .power = 16,
                   .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
                   .active_first = 2, .active_last = 4, .counter_until = 5, .recovery_step = 5},
        .voice = {.voice = 21, .choices = 2, .chance = 50},
        .sounds = {{.sound = 15, .frame = 1}},
    }, 0, LANDING[0]),
    AirNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{8, 209, 155}, {3, 210, 156}, {5, 211, 157}, {12, 212, 158}}),
        .attack = {.flags = AIR_HIGH, .damage = 600, .strength = 4, .spark = 17, .power = 16,
                   .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(15, 20),
                   .active_first = 1, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 21, .chance = 50},
        .sounds = {{.sound = 18, .frame = 1}},
    }, 0, LANDING[1]),
};

// 91 dash A
constexpr MoveRow DASH_A[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 147, 408}, {3, 151, 409}, {3, 158, 410}, {3, 159, 411},
                                               {3, 160, 412}, {3, 161, 413}, {14, 162, 414}, {5, 163, 415}}),
        .posture = POSTURE_STANDING,
        .motion = {MoveOn(0, 3, 40, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
        .attack = {.flags = MID, .damage = 1200, .strength = 4, .spark = 13, .power = 2,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 21, 4, 0, -8, 3}, {HIT_CASE_COUNTER, 22, 6, 2, -8, 3}},
                   .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(13, 20),
                   .active_first = 3, .active_last = 5, .counter_until = 6, .recovery_step = 6},
        .voice = {.voice = 14},
        .sounds = {{.sound = 13}},
    }, STATE_STAND),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 153, 133}, {3, 217, 134}, {3, 145, 135}, {3, 146, 136},
                                               {8, 144, 137}}),
        .posture = POSTURE_STANDING,
        .motion = {StopOn(0, 0), MoveOn(1, 3, 60, 0, 1, 0, MOTION_STEP), StopOn(4, TO_LAST_STEP)},
        .attack = {.flags = MID, .damage = 420, .strength = 4, .spark = 17, .power = 2,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 4, 4, 2}},
                   .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(13, 20),
                   .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
        .voice = {.voice = 14},
        .sounds = {{.sound = 17, .step = 1}},
    }, STATE_STAND),
};

// 92 dash B: a slide. The first form flickers between two sprites on step 2
// and throws dust; the second slides through an opponent it hit.
constexpr MoveRow DASH_B[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{7, 147, 416}, {7, 163, 417}, {16, 218, 418}, {14, 220, 419},
                                               {7, 163, 420}}),
        .posture = POSTURE_STANDING,
        .motion = {StopOn(0, 1), StartAt(2, 183, 0, 92, 0, MOTION_SLIDE), StopOn(4, 4)},
        .attack = {.flags = MID, .damage = 720, .strength = 4, .spark = 17, .power = 8,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 16, 4, 8, 4, 3}},
                   .on_hit = KindRange(8, 11) | KindRange(17, 20),
                   .active_first = 2, .active_last = 3, .counter_until = 3, .recovery_step = 4},
        .voice = {.voice = 15, .choices = 2},
        .sounds = {{.sound = 14}},
    }, STATE_STAND),
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{3, 36, 138}, {3, 188, 139}, {3, 221, 140}, {16, 222, 141},
                                               {5, 188, 142}, {8, 36, 143}}),
        .posture = POSTURE_STANDING,
        .motion = {StopOn(0, 1), MoveOn(2, 3, 90, 0, 90, 0, MOTION_SLIDE), StopOn(5, 5)},
        .attack = {.flags = LOW, .damage = 450, .strength = 4, .spark = 17, .power = 8,
                   .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 4, 0, 3, 3}, {HIT_CASE_REPEAT, 11, 4, 4, 4, 2}},
                   .repeat_limit = 2,
                   .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(14, 20),
                   .active_first = 2, .active_last = 3, .counter_until = 4, .recovery_step = 4},
        .voice = {.voice = 15, .choices = 2},
        .sounds = {{.sound = 17}},
    }, STATE_STAND),
};
// Index 2 is the 16-frame step of the first dash B form, the step where the slide motion starts.
// ray_RunDashB swaps sprites and kicks up dust only during this step.
constexpr int32_t DASH_B_FLICKER_STEP = 2;
// Shown in place of the step's own sprite during alternate 5-frame blocks. The step's box frame is
// kept, so only the picture changes, not the hit box.
constexpr int16_t DASH_B_FLICKER_SPRITE = 219;
// Only the second form writes this local. Once it is set to 1, ray_RunDashB never clears it, so
// the pass-through lasts for the rest of the state.
constexpr int32_t DASH_B_THROUGH_LOCAL = 0;  // locals[0]: the slide hit, it passes through
// Index 5 is the last step of the second form, 8 frames long. On this step the posture is left as
// RunMove set it, so ray stops passing through before the move ends.
constexpr int32_t DASH_B_SOLID_STEP = 5;

// 93 dash C: the first form lunges, the second hops.
constexpr MoveRow DASH_C[FORMS] = {
    GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{10, 223, 421}, {5, 224, 422}, {12, 225, 423}, {8, 224, 424},
                                               {16, 223, 425}}),
        .posture = POSTURE_STANDING,
        .motion = {StopOn(0, 1), MoveOn(2, 2, 320, 0, 1, 0, MOTION_STEP), StopOn(3, TO_LAST_STEP)},
        .attack = {.flags = LOW, .damage = 560, .strength = 4, .spark = 12, .power = 16,
                   .cases = {{HIT_CASE_STAND | HIT_CASE_CROUCH, 12, 4, 3, 3, 4}, {HIT_CASE_AIR, 11, 4, 4, 4, 2}},
                   .on_hit = KindBit(1) | KindRange(8, 11) | KindRange(17, 20),
                   .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
        .voice = {.voice = 17},
        .sounds = {{.sound = 15}},
    }, STATE_STAND),
    OwnInvulnerability(GroundNormalMove(MoveRow{
        .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 226, 144}, {2, 227, 145}, {4, 228, 146}, {3, 153, 147},
                                               {9, 229, 147}, {20, 229, 148}, {3, 230, 149}, {3, 153, 150}}),
        .posture = POSTURE_OWN,
        .motion = {StopOn(0, 3), StartAt(4, 90, -118, 0, 8, MOTION_GRAVITY), StopOn(6, 7)},
        .attack = {.flags = AIR_HIGH, .damage = 1000, .strength = 6, .spark = 18, .power = 16,
                   .cases = {{HIT_CASE_REPEAT, 11, 6, 4, 4, 2}},
                   .repeat_limit = 2,
                   .on_hit = KindRange(15, 20),
                   .active_first = 5, .active_last = 5, .counter_until = 6, .recovery_step = 6},
        .voice = {.voice = 17},
        .sounds = {{.sound = 18, .step = 4}, {.sound = 4, .step = 6}},
        .effects = {{.kind = 3, .step = 6}},
    }, STATE_STAND)),
};
// Steps 4 and 5 of the hop form, 9 and 20 frames long, cover the stretch from the StartAt(4, ...)
// gravity motion up to StopOn(6, 7). Its single active step, 5, falls inside this range.
constexpr uint8_t DASH_C_HOP_FIRST = 4;
// Inclusive bound, so the hop ends as step 6 begins, which is also the row's counter_until and
// recovery_step.
constexpr uint8_t DASH_C_HOP_LAST = 5;

// 94 the dive (first form only): a short rise and a fast fall that bounces
// away on any contact or on the floor.
constexpr MoveRow DIVE = {
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{6, 213, 439}, {6, 214, 440}, {5, 215, 441}, {65535, 216, 442}}),
    .posture = POSTURE_AIRBORNE,
    .invuln = AIR_MOVE_INVULN,
    .motion = {StartAt(0, 0, -38, 0, 10, MOTION_GRAVITY)},
    .attack = {.flags = AIR_HIGH, .damage = 880, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 0, -4, 4}},
               .on_hit = KindRange(17, 20),
               .active_first = 2, .active_last = 3, .counter_until = ALWAYS},
    .voice = {.voice = 17, .chance = 50},
    .sounds = {{.sound = 15}},
    .windows = WINDOWS_NONE,
};
// clang-format on
constexpr Picture DIVE_BOUNCE = {42, 222};
// Written into s->variant just before RequestStateB(STATE_FALL, f) in the dive's bounce branch.
constexpr int32_t FALL_BACKWARD = 2;  // the fall's variant with the backward jump's pictures

// Horizontal reach for stand C's throw attempt, one value per form, for example 470 for the second
// form. Air C's throw attempt calls ArmThrowAttempt without a reach argument.
constexpr int16_t THROW_REACH_X[FORMS] = {500, 470};

// Ten dust clouds ahead of ray.
void KickUpDust(Fighter* f, int16_t dx) {
    // All ten clouds spawn at the same point: dx ahead of ray in the facing direction, at ray's
    // own height. For example, with pos_x 1000, facing -1 and dx 640, x becomes 1000 - 640 = 360.
    // The sum is cast to int16_t.
    for (int i = 0; i < 10; ++i) SpawnEffect(7, f->facing, (int16_t)(f->pos_x + f->facing * dx), f->pos_y);
}

}  // namespace

// RunMove does all the work for these plain moves. The value from RayFormOf indexes a two-entry
// array directly, so it must be 0 or 1.
void ray_RunStandA(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_A[RayFormOf(f)]); }
void ray_RunStandB(Fighter* f, StateRecord* s) { RunMove(f, s, &STAND_B[RayFormOf(f)]); }

// The same row serves both stand C and the ground throw attempt. The only addition here is arming
// the throw.
void ray_RunStandC(Fighter* f, StateRecord* s) {
    const int32_t form = RayFormOf(f);
    const MoveFrame k = RunMove(f, s, &STAND_C[form]);
    // k.first limits arming to the state's first frame, after RunMove has already set up the row.
    // Arming again on later frames would restart the attempt each frame.
    if (k.first) ArmThrowAttempt(f, s, THROW_REACH_X[form]);
}

// Crouch rows pass STATE_CROUCH to GroundNormalMove, whereas the standing and dash rows pass
// STATE_STAND.
void ray_RunCrouchA(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_A[RayFormOf(f)]); }
void ray_RunCrouchB(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_B[RayFormOf(f)]); }
void ray_RunCrouchC(Fighter* f, StateRecord* s) { RunMove(f, s, &CROUCH_C[RayFormOf(f)]); }
// Each air row was built with its own form's LANDING picture. Air A's second step lasts 65535
// frames, so the move runs until landing, not until that step ends.
void ray_RunAirA(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_A[RayFormOf(f)]); }
void ray_RunAirB(Fighter* f, StateRecord* s) { RunMove(f, s, &AIR_B[RayFormOf(f)]); }

void ray_RunAirC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &AIR_C[RayFormOf(f)]);
    // As with stand C, the throw is armed only on the first frame. It is called with no reach,
    // unlike the ground attempt.
    if (k.first) ArmThrowAttempt(f, s);
}

// Dash A's first form uses the same sprite sequence as stand C's first form but with shorter
// steps. It adds no code of its own.
void ray_RunDashA(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_A[RayFormOf(f)]); }

void ray_RunDashB(Fighter* f, StateRecord* s) {
    const int32_t form = RayFormOf(f);
    const MoveFrame k = RunMove(f, s, &DASH_B[form]);
    // The first form only decorates its slide and then returns. The hit tracking and pass-through
    // below therefore run for the second form alone.
    if (form == RAY_FIRST_FORM) {
        if (k.step == DASH_B_FLICKER_STEP) {
            // The flicker sprite shows on frames where frame / 5 is odd. For example, frame 7
            // gives 1 and flickers, while frame 12 gives 2 and keeps the row's sprite. Across the
            // 16-frame step, frames 5–9 and 15 flicker.
            if ((k.frame / 5) % 2 == 1) {
                // Called after RunMove, so it overrides the sprite the row set for this frame. The
                // box comes from the row's own step 2, so it does not change.
                SetSprite(f, DASH_B_FLICKER_SPRITE, LAYER_ATTACK, DASH_B[form].steps.rows[DASH_B_FLICKER_STEP].box);
            }
            // Three bursts at frames 0, 5 and 10 of the step. Each burst is ten clouds 640 ahead
            // of ray.
            if (k.frame == 0 || k.frame == 5 || k.frame == 10) KickUpDust(f, 640);
        }
        return;
    }
    // Once the slide has hit it passes through the opponent, up to its last step.
    if (f->attack.result == HIT_RESULT_HIT) s->locals[DASH_B_THROUGH_LOCAL] = 1;
    // Runs after RunMove on every frame from the hit onward, including the hit frame itself. The
    // exception is step 5, where the row's own posture is left in place.
    if (s->locals[DASH_B_THROUGH_LOCAL] == 1 && k.step != DASH_B_SOLID_STEP) SetPosture(f, 0, 0, 0);
}

// The first form only adds dust. The second form's row has POSTURE_OWN and an emptied invuln, so
// this function supplies the hop's posture and defence every frame.
void ray_RunDashC(Fighter* f, StateRecord* s) {
    const int32_t form = RayFormOf(f);
    const MoveFrame k = RunMove(f, s, &DASH_C[form]);
    if (form == RAY_FIRST_FORM) {
        // Dust falls only on step 2, the 12-frame lunge that MoveOn(2, 2, 320, ...) drives. The
        // condition passes on frames 0, 3, 6 and 9, giving four bursts of ten clouds each.
        if (k.step == 2 && k.frame % 3 == 0 && k.frame <= 9) KickUpDust(f, 640);
        // Returning here keeps the first form clear of the hop handling below, since that form's
        // row keeps its own posture and invulnerability.
        return;
    }
    // The air-move flags and counts are set once, on the entry frame only. The dive's bounce
    // passes the same values to SetAirMoveFlags.
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    // True on steps 4 and 5 only, which is the stretch where the gravity motion is running.
    const bool hopping = k.step >= DASH_C_HOP_FIRST && k.step <= DASH_C_HOP_LAST;
    // Set on every frame, because the row's POSTURE_OWN leaves posture to this code. The first
    // argument is 1 during the hop and 0 on the ground before and after it.
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    // Out of reach of ground throws in the hop, of air throws on the ground.
    const int16_t counter = k.step < DASH_C[form].attack.counter_until ? 1 : 0;
    // counter is 1 on steps 0–5 and 0 from step 6 onward, matching the row's counter_until of 6.
    // Step 5, the only active step, is therefore both in the hop and still a counter step.
    if (hopping) SetDefenceState(f, 0, 1, 0, counter, 0);
    else SetDefenceState(f, 0, 0, 1, counter, 0);
}

// The dive, available only to the first form. It runs the DIVE row until it touches down or makes
// contact, then turns into a backward bounce.
void ray_RunCommandNormal1(Fighter* f, StateRecord* s) {
    // Read before RunMove, so the bounce test never fires on the entry frame, even if motion or
    // attack result already hold those values then.
    const bool first = IsFirstFrame(s);
    // Touching down or touching the opponent (hit or guarded) bounces ray up
    // and back into a backward fall.
    if (!first && (f->motion.mode == MOTION_CLEARED || f->attack.result != HIT_RESULT_NONE)) {
        // Pushes back against facing: with facing 1, x becomes -31. The vertical -78 is more than
        // twice the dive's -38 starting rise, with gravity 5 in place of the dive's 10.
        SetMotion(f, (int16_t)(f->facing * -31), -78, 0, 5, MOTION_GRAVITY);
        // Same arguments the hop in dash C uses for its airborne frames.
        SetPosture(f, 1, 0, 1);
        // Replaces whatever sprite RunMove showed on the last dive frame with the bounce picture
        // and its box.
        SetSprite(f, DIVE_BOUNCE.sprite, LAYER_ATTACK, DIVE_BOUNCE.box);
        // Clears windows, the attack and the active flag so the bounce carries none of the dive's
        // hit into the fall.
        DeclareWindows(f, WINDOWS_NONE);
        ClearAttack(f);
        SetAttackActive(f, 0);
        // Same defence arguments dash C uses during its hop, with the counter flag off.
        SetDefenceState(f, 0, 1, 0, 0, 0);
        SetAirMoveFlags(f, 0, 0, 1, 1);
        // Must be set before the request below, so the record carries the backward-jump variant
        // into STATE_FALL.
        s->variant = FALL_BACKWARD;
        // The return that follows keeps RunMove from running the DIVE row on this frame, which
        // would otherwise reapply the dive's motion and attack over the bounce.
        RequestStateB(STATE_FALL, f);
        return;
    }
    // Only the air special stays allowed through the dive.
    if (first) SetAirMoveFlags(f, 0, 0, 0, 1);
    // Runs on the first frame too, after that frame's air-move flags are set. The last step lasts
    // 65535 frames, so the fall is held there and ends through the bounce branch.
    RunMove(f, s, &DIVE);
}
