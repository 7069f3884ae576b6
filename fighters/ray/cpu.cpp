// ray's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 and 2 look at no distance; the
// others belong to the near, middle or far band (numbered on in one run). The
// generator is shared with the rest of the game, so the order of the chances
// is part of the behaviour: a power needed before a chance is a step of its
// own. ray guards on one line only: down, or back against an attack guarded
// standing only.

#include "fighters/kit/cpu_rules.h"
#include "fighters/ray/ray.h"

namespace {

// Commands the rows raise.
constexpr int16_t DASH = 0;
constexpr int16_t DASH_A = 2;
constexpr int16_t DASH_B = 3;
constexpr int16_t DASH_C = 4;
constexpr int16_t SLIDE_WEAK = 20;    // down, down-back, back + A
constexpr int16_t SLIDE_STRONG = 21;  // + B
constexpr int16_t SLIDE_C = 22;       // + C; with 2000 power also the EX slide
constexpr int16_t TOSS_A = 24;        // forward, down, down-forward + A
constexpr int16_t TOSS_C = 26;        // + C; with 1000 power also the EX

constexpr int32_t STRONG_SLIDE_STATE = 107;
constexpr int32_t THROW_RANGE = 1000;
constexpr int32_t ESCAPE = 5;
constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t EX_SLIDE_POWER = 2000;

// Threatened (chance 1): the guard.
constexpr CpuRule GuardRule(uint8_t band) {
    return {.band = band, .threatened = 1, .chance = 1, .steps = {{.guard = CPU_GUARD_DOWN_OR_BACK}}};
}

// clang-format off
constexpr CpuRule RAY_CPU[] = {
    // 1 launched, air recovery allowed; launched otherwise
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // 2 held: try to escape; the frame ends either way
    CpuThrowEscapeRule(ESCAPE),

    // 3 threatened: the EX slide with the power, the A toss, else the guard
    {.band = CPU_NEAR, .threatened = 1, .chance = 1,
     .steps = {{.min_power = EX_SLIDE_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 100, .command = SLIDE_C, .other = 2},
               {.gate = CPU_CHANCE, .value = 50, .command = TOSS_A, .other = 3},
               {.guard = CPU_GUARD_DOWN_OR_BACK}}},
    // 4 the opponent is reeling: follow the hit up
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A,
                .lines = CPU_DOWN | CPU_TAP_B, .other = 1},
               {.gate = CPU_OWN_STATE_OR, .value = STATE_CROUCH_B, .value2 = STATE_AIR_A,
                .lines = CPU_DOWN | CPU_TAP_C, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_C, .command = SLIDE_STRONG, .other = 3},
               {.lines = CPU_DOWN | CPU_TAP_A}}},
    // 5 the opponent is launched: juggle
    {.band = CPU_NEAR, .opponent_state = STATE_LAUNCHED, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_CROUCH_B, .value2 = STATE_CROUCH_C,
                .command = SLIDE_STRONG, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 3},
               {.lines = CPU_TAP_A}}},
    // 6 close to an opponent on the floor: the throw
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 50,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // 7 the opponent crouches: the A toss
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 20, .steps = {{.command = TOSS_A}}},
    // 8 the opponent falls: B, else forward D
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_FORWARD | CPU_TAP_D}}},
    // 9 falling: air B or A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    // 10 crouching C, 11 dash C: a slide after it
    {.band = CPU_NEAR, .own_state = STATE_CROUCH_C, .chance = 10, .steps = {{.command = SLIDE_STRONG}}},
    {.band = CPU_NEAR, .own_state = STATE_DASH_C, .chance = 10, .steps = {{.command = SLIDE_WEAK}}},
    // 12 the strong slide: the C toss after it
    {.band = CPU_NEAR, .own_state = STRONG_SLIDE_STATE, .min_power = EX_POWER, .chance = 20,
     .steps = {{.command = TOSS_C}}},
    // 13 now and then: a jump (maybe forward) or a crouch, then B or A
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // 14 threatened: the guard
    GuardRule(CPU_MIDDLE),
    // 15 the opponent is reeling: crouching C after crouching B, else dash C
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_CROUCH_B, .lines = CPU_DOWN | CPU_TAP_C, .other = 1},
               {.command = DASH_C}}},
    // 16 the opponent stands: dash C; 17 it crouches: dash in
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 20, .steps = {{.command = DASH_C}}},
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 20, .steps = {{.command = DASH}}},
    // 18 the opponent falls: the C toss with the power now and then, else dash A or B
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.min_power = EX_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 20, .command = TOSS_C, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH_A, .other = 3},
               {.command = DASH_B}}},
    // 19 falling: air C or A
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_A}}},
    // 20 dashing: keep dashing (chance 0 always holds, without a draw)
    {.band = CPU_MIDDLE, .own_state = STATE_DASH, .chance = 0, .steps = {{.lines = CPU_FORWARD}}},
    // 21 crouching C, 22 dash C: the strong slide
    {.band = CPU_MIDDLE, .own_state = STATE_CROUCH_C, .chance = 10, .steps = {{.command = SLIDE_STRONG}}},
    {.band = CPU_MIDDLE, .own_state = STATE_DASH_C, .chance = 10, .steps = {{.command = SLIDE_STRONG}}},
    // 23 now and then: a jump (maybe forward), a crouch, C or B
    {.band = CPU_MIDDLE, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 4},
               {.lines = CPU_TAP_B}}},

    // 24 threatened: the guard
    GuardRule(CPU_FAR),
    // 25 falling: air C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // 26 dashing: keep dashing
    {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},
    // 27 now and then: a dash
    {.band = CPU_FAR, .chance = 10, .steps = {{.command = DASH}}},
};
// clang-format on

}  // namespace

void ray_RunCpu(Fighter* fighter) { RunCpuRules(fighter, RAY_CPU); }
