// tad's own normal moves: the dash B and the dash C. The other normals are
// the roulette fighters' shared rows (fighters/kit/roulette_fighters.h) with
// tad's numbers.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"
#include "fighters/tad/tad_states.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                   // 1: standing only

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 92 dash B: a hop from its first frame that strikes overhead, standing again
// on its last.
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{19, 116, 206}, {3, 114, 207}, {5, 115, 208}, {6, 116, 209}}),
    .posture = POSTURE_AIRBORNE,
    .motion = {StartAt(0, 50, -130, 0, 8, MOTION_GRAVITY)},
    .attack = {.flags = OVERHEAD, .damage = 500, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 2, .active_last = 2, .counter_until = 3, .recovery_step = 3},
    .voice = {.voice = 19, .choices = 2},
    .sounds = {{.sound = 17, .step = 1}},
}, STATE_STAND);

// 93 dash C: one strike, active in three bursts while tad stands still.
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                          {132, 133, 134, 135, 136, 133, 134, 135, 136, 133, 134, 135, 136}, 210),
    .posture = POSTURE_STANDING,
    .motion = {STOP_EVERY_FRAME},
    .attack = {.flags = MID, .damage = 320, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 4, 4, 2}},
               .on_hit = KindRange(15, 20),
               .active_first = 1, .active_last = 10, .counter_until = 11, .recovery_step = 11},
    .voice = {.voice = 21},
}, STATE_STAND);
constexpr StepMask DASH_C_BURSTS = StepRange(1, 2) | StepRange(5, 6) | StepRange(9, 10);
// clang-format on

}  // namespace

void tad_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    if (k.last) {
        StopMotion(f);
        SetPosture(f, 0, 0, 1);
    }
}

void tad_RunDashC(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_C);
    SetAttackActive(f, (DASH_C_BURSTS & StepBit(k.step)) != 0 ? 1 : 0);
}
