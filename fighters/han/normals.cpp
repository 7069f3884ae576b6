// han's own normal moves: the dash B and the dash C. The other normals are
// the roulette fighters' shared rows (fighters/kit/roulette_fighters.h) with
// han's numbers.

#include "battle/services.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/han/han.h"
#include "fighters/han/han_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

namespace {

// Which guards stop an attack.
constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;  // 3
constexpr uint32_t OVERHEAD = ATTACK_GUARD_STAND;                   // 1: standing only

// Hit-case rows: {cases, reaction type, stun, knock-back, launch, recovery}.
// Steps: {frames, sprite, box frame}.

// clang-format off
// 92 dash B: a hop that strikes overhead; posture and defence follow the hop.
constexpr uint8_t DASH_B_HOP_FIRST = 1;
constexpr uint8_t DASH_B_HOP_LAST = 4;
constexpr MoveRow DASH_B = GroundNormalMove(MoveRow{
    .steps = Steps(LAYER_ATTACK, NO_LOOP, {{2, 22, 13}, {19, 116, 206}, {3, 114, 207}, {5, 115, 208},
                                           {5, 116, 209}, {2, 22, 13}}),
    .motion = {StopOn(0, 0), StartAt(1, 50, -130, 0, 8, MOTION_GRAVITY), StopOn(5, 5)},
    .attack = {.flags = OVERHEAD, .damage = 500, .strength = 4, .spark = 17, .power = 8,
               .on_hit = KindBit(1) | KindRange(17, 20),
               .active_first = 3, .active_last = 3, .counter_until = 4, .recovery_step = 4},
    .voice = {.voice = 19, .choices = 2},
    .sounds = {{.sound = 17, .step = 2}},
}, STATE_STAND, Invulnerability{});

// 93 dash C: sliding on with three hits.
constexpr AttackRow DASH_C_SECOND = {.flags = MID, .damage = 320, .strength = 6, .spark = 18,
                                     .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 2, 2}},
                                     .on_hit = KindRange(15, 20), .active_first = 5, .active_last = 6};
constexpr AttackRow DASH_C_THIRD = {.flags = MID, .damage = 320, .strength = 6, .spark = 18,
                                    .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 6, 2, 2}},
                                    .on_hit = KindRange(15, 20), .active_first = 9, .active_last = 10};
constexpr MoveRow DASH_C = GroundNormalMove(MoveRow{
    .steps = StepsFromBox(LAYER_ATTACK, NO_LOOP, {5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5},
                          {132, 133, 134, 135, 136, 133, 134, 135, 136, 133, 134, 135, 136}, 210),
    .posture = POSTURE_STANDING,
    .motion = {StopOn(0, 0), MoveOn(1, 9, 50, 0, 90, 0, MOTION_SLIDE), StopOn(12, 12)},
    .attack = {.flags = MID, .damage = 320, .strength = 6, .spark = 18, .power = 16,
               .cases = {{HIT_CASES_ALL_HEIGHTS, 11, 6, 2, 2, 2}},
               .on_hit = KindRange(15, 20),
               .active_first = 1, .active_last = 2, .counter_until = 11, .recovery_step = 11},
    .more_hits = {{5, 5, &DASH_C_SECOND}, {9, 9, &DASH_C_THIRD}},
    .voice = {.voice = 21},
}, STATE_STAND);
// clang-format on

}  // namespace

void han_RunDashB(Fighter* f, StateRecord* s) {
    const MoveFrame k = RunMove(f, s, &DASH_B);
    if (k.first) {
        SetAirMoveFlags(f, 0, 0, 1, 1);
        SetAirMoveCounts(f, 0, 0, 1, 1);
    }
    const bool hopping = k.step >= DASH_B_HOP_FIRST && k.step <= DASH_B_HOP_LAST;
    SetPosture(f, hopping ? 1 : 0, 0, 1);
    DeclareAirborneDefence(f, &DASH_B, k, hopping);
}

void han_RunDashC(Fighter* f, StateRecord* s) { RunMove(f, s, &DASH_C); }
