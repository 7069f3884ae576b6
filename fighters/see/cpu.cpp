// see's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 to 3 look at no distance; the
// others belong to the near (N), middle (M) or far (F) band. A condition on
// one of several opponent states is one row per state: only one can hold, so
// its chance is still drawn once.

#include "fighters/kit/cpu_rules.h"
#include "fighters/see/see.h"

namespace {

// Commands, as see's checks read them.
constexpr int16_t DASH = 0;
constexpr int16_t DASH_B = 3;             // 92
constexpr int16_t DASH_C = 4;             // 93
constexpr int16_t BACK_DASH = 5;          // 25
constexpr int16_t DASH_STRIKE_WEAK = 16;  // 109, in the air 112
constexpr int16_t DASH_STRIKE_STRONG = 17;
constexpr int16_t DASH_STRIKE_EX = 18;  // 111 with 2000 power, else 110
constexpr int16_t POWER_UP = 19;
constexpr int16_t SHOT = 20;         // 103
constexpr int16_t BURST = 21;        // 118
constexpr int16_t BURST_EX = 22;     // 120 with 1000 power and no EX burst out, else 118
constexpr int16_t RISING_WEAK = 24;  // 106
constexpr int16_t RISING_STRONG = 25;
constexpr int16_t SLIDE_WEAK = 66;  // 115
constexpr int16_t NOTHING = 85;     // no check of see's reads it: see stays idle
constexpr int16_t GRAB_SUPER = 86;  // 130 with 3000 power
constexpr int32_t THROW_REACH = 1000;

constexpr uint8_t DOWN_B = CPU_DOWN | CPU_TAP_B;
constexpr uint8_t DOWN_C = CPU_DOWN | CPU_TAP_C;

// Threatened: now and then an answer out of the threat (the power-up-priced
// one first), else the guard. Steps 1 to 6.
constexpr CpuRule Threatened(uint8_t band, int16_t answer_chance, uint16_t power, int16_t power_chance,
                             int16_t command) {
    return {.band = band,
            .threatened = 1,
            .chance = 1,
            .steps = {{.gate = CPU_CHANCE, .value = answer_chance, .then = 1, .other = 6},
                      {.min_power = power, .then = 2, .other = 3},
                      {.gate = CPU_CHANCE, .value = power_chance, .command = command, .other = 3},
                      {.gate = CPU_CHANCE, .value = 2, .command = RISING_STRONG, .other = 4},
                      {.gate = CPU_CHANCE, .value = 2, .command = RISING_WEAK, .other = 5},
                      {.command = BACK_DASH},
                      {.guard = 1}}};
}

// The follow-ups of see's own normals: 80 and 84 down B, 81 and 85 down C,
// 86 the shot, 87 B, 88 C.
constexpr CpuStep OwnNormal(int32_t state, uint8_t lines, int16_t command, int8_t other) {
    return {.gate = CPU_OWN_STATE, .value = state, .lines = lines, .command = command, .other = other};
}

// A row for the opponent in `opponent_state`: `first` steps of its own
// (head), the seven follow-ups of see's normals, then the tail, whose steps
// are numbered from 7 as if there were no head.
constexpr CpuRule OnOpponent(uint8_t band, int32_t opponent_state, int16_t chance, int first, const CpuStep (&head)[2],
                             const CpuStep (&tail)[7]) {
    CpuRule rule = {.band = band, .opponent_state = opponent_state, .chance = chance};
    int i = 0;
    for (int k = 0; k < first; ++k) rule.steps[i++] = head[k];
    const int8_t b = (int8_t)first;
    rule.steps[i++] = OwnNormal(STATE_STAND_A, DOWN_B, -1, (int8_t)(b + 1));
    rule.steps[i++] = OwnNormal(STATE_CROUCH_A, DOWN_B, -1, (int8_t)(b + 2));
    rule.steps[i++] = OwnNormal(STATE_STAND_B, DOWN_C, -1, (int8_t)(b + 3));
    rule.steps[i++] = OwnNormal(STATE_CROUCH_B, DOWN_C, -1, (int8_t)(b + 4));
    rule.steps[i++] = OwnNormal(STATE_CROUCH_C, 0, SHOT, (int8_t)(b + 5));
    rule.steps[i++] = OwnNormal(STATE_AIR_A, CPU_TAP_B, -1, (int8_t)(b + 6));
    rule.steps[i++] = OwnNormal(STATE_AIR_B, CPU_TAP_C, -1, (int8_t)(b + 7));
    for (const CpuStep& s : tail) {
        if (i >= CPU_RULE_STEPS) break;
        CpuStep step = s;
        if (step.then != CPU_END) step.then = (int8_t)(step.then + b);
        if (step.other != CPU_END) step.other = (int8_t)(step.other + b);
        rule.steps[i++] = step;
    }
    return rule;
}

constexpr CpuStep NO_HEAD[2] = {};
constexpr CpuStep NO_STEP_LEFT = {.gate = CPU_CHANCE, .value = 0, .then = CPU_END};

// The tails, numbered from 7 (the first step after the normals' seven).
// Near, guard stun: 89 → chance(5) the weak dash strike; after the shot,
// chance(2) the burst, else the weak slide; otherwise nothing.
constexpr CpuStep NEAR_GUARD_STUN_TAIL[7] = {
    {.gate = CPU_OWN_STATE, .value = STATE_AIR_C, .then = 8, .other = 9},
    {.gate = CPU_CHANCE, .value = 5, .command = DASH_STRIKE_WEAK},
    {.gate = CPU_OWN_PREVIOUS, .value = SEE_SHOT, .then = 10},
    {.gate = CPU_CHANCE, .value = 2, .command = BURST, .other = 11},
    {.command = SLIDE_WEAK},
    NO_STEP_LEFT,
    NO_STEP_LEFT,
};
// Near, hit stun: any other state, down A.
constexpr CpuStep NEAR_HIT_STUN_TAIL[7] = {{.lines = CPU_DOWN | CPU_TAP_A},
                                           NO_STEP_LEFT,
                                           NO_STEP_LEFT,
                                           NO_STEP_LEFT,
                                           NO_STEP_LEFT,
                                           NO_STEP_LEFT,
                                           NO_STEP_LEFT};
// Middle, guard stun: 89 → chance(10) the weak dash strike; after the shot,
// chance(2) the weak dash strike, else the EX burst.
constexpr CpuStep MIDDLE_GUARD_STUN_TAIL[7] = {
    {.gate = CPU_OWN_STATE, .value = STATE_AIR_C, .then = 8, .other = 9},
    {.gate = CPU_CHANCE, .value = 10, .command = DASH_STRIKE_WEAK},
    {.gate = CPU_OWN_PREVIOUS, .value = SEE_SHOT, .then = 10},
    {.gate = CPU_CHANCE, .value = 2, .command = DASH_STRIKE_WEAK, .other = 11},
    {.command = BURST_EX},
    NO_STEP_LEFT,
    NO_STEP_LEFT,
};
// Middle, hit stun: 91 → chance(2) dash B, else dash C; any other, down B.
constexpr CpuStep MIDDLE_HIT_STUN_TAIL[7] = {
    {.gate = CPU_OWN_STATE, .value = STATE_DASH_A, .then = 8, .other = 10},
    {.gate = CPU_CHANCE, .value = 2, .command = DASH_B, .other = 9},
    {.command = DASH_C},
    {.lines = DOWN_B},
    NO_STEP_LEFT,
    NO_STEP_LEFT,
    NO_STEP_LEFT,
};

// Near, guard stun: with 1000 power, chance(10) command 85 (idle).
constexpr CpuStep NEAR_GUARD_STUN_HEAD[2] = {{.min_power = 1000, .then = 1, .other = 2},
                                             {.gate = CPU_CHANCE, .value = 10, .command = NOTHING, .other = 2}};

// Launched opponent: 86 the shot, 87 B, 88 C, 89 the weak dash strike, else `otherwise`.
constexpr CpuRule OnLaunched(uint8_t band, int16_t otherwise) {
    return {.band = band,
            .opponent_state = STATE_LAUNCHED,
            .chance = 1,
            .steps = {OwnNormal(STATE_CROUCH_C, 0, SHOT, 1),
                      OwnNormal(STATE_AIR_A, CPU_TAP_B, -1, 2),
                      OwnNormal(STATE_AIR_B, CPU_TAP_C, -1, 3),
                      OwnNormal(STATE_AIR_C, 0, DASH_STRIKE_WEAK, 4),
                      {.command = otherwise}}};
}

// Guard stun and guard impact, standing and crouching.
constexpr int32_t GUARD_STUNS[] = {59, 60, 62, 63, 65, 66};

// clang-format off
constexpr CpuRule SEE_CPU[] = {
    // 1, 2 launched: a recovery, then D
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // 3 held: the throw escape now and then
    {.own_state = STATE_HELD_BY_OPPONENT, .steps = {{.gate = CPU_CHANCE, .value = 5, .lines = CPU_FORWARD | CPU_TAP_C}}},

    // N1 threatened: the super, the rising strikes or the back dash now and then; else guard
    Threatened(CPU_NEAR, 10, 3000, 20, GRAB_SUPER),
    // N2 guard stun: 85 with power now and then, else follow the own normal
    OnOpponent(CPU_NEAR, GUARD_STUNS[0], 1, 2, NEAR_GUARD_STUN_HEAD, NEAR_GUARD_STUN_TAIL),
    OnOpponent(CPU_NEAR, GUARD_STUNS[1], 1, 2, NEAR_GUARD_STUN_HEAD, NEAR_GUARD_STUN_TAIL),
    OnOpponent(CPU_NEAR, GUARD_STUNS[2], 1, 2, NEAR_GUARD_STUN_HEAD, NEAR_GUARD_STUN_TAIL),
    OnOpponent(CPU_NEAR, GUARD_STUNS[3], 1, 2, NEAR_GUARD_STUN_HEAD, NEAR_GUARD_STUN_TAIL),
    OnOpponent(CPU_NEAR, GUARD_STUNS[4], 1, 2, NEAR_GUARD_STUN_HEAD, NEAR_GUARD_STUN_TAIL),
    OnOpponent(CPU_NEAR, GUARD_STUNS[5], 1, 2, NEAR_GUARD_STUN_HEAD, NEAR_GUARD_STUN_TAIL),
    // N3 hit stun: follow the own normal, else down A
    OnOpponent(CPU_NEAR, STATE_HIT_STUN, 1, 0, NO_HEAD, NEAR_HIT_STUN_TAIL),
    // N4 launched: follow on, else the back dash
    OnLaunched(CPU_NEAR, BACK_DASH),
    // N5 close to an opponent on the floor: forward C, the throw attempt
    {.band = CPU_NEAR, .closer_than = THROW_REACH, .opponent_on_floor = 1, .chance = 20,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N6 the opponent stands: the weak slide or the burst
    {.band = CPU_NEAR, .opponent_state = STATE_STAND, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = SLIDE_WEAK, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = BURST}}},
    // N7 the opponent crouches: the burst, else crouch B
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .command = BURST, .other = 1}, {.lines = DOWN_B}}},
    // N8 falling: up (maybe forward), else B or A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 3},
               {.lines = CPU_TAP_A}}},
    // N9..N14 chain on from the own normals
    {.band = CPU_NEAR, .own_state = STATE_STAND_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_CROUCH_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_STAND_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_NEAR, .own_state = STATE_STAND_C, .chance = 10, .steps = {{.command = DASH_STRIKE_WEAK}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_C, .chance = 10, .steps = {{.command = DASH_STRIKE_WEAK}}},
    // N15 dash A: dash B or dash C
    {.band = CPU_NEAR, .own_state = STATE_DASH_A,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = DASH_B, .other = 1}, {.command = DASH_C}}},
    // N16 now and then: jump (maybe forward) or crouch, maybe A
    {.band = CPU_NEAR, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_A}}},

    // M1 threatened: the EX dash strike, the rising strikes or the back dash now and then; else guard
    Threatened(CPU_MIDDLE, 50, 2000, 10, DASH_STRIKE_EX),
    // M2 guard stun: follow the own normal
    OnOpponent(CPU_MIDDLE, GUARD_STUNS[0], 1, 0, NO_HEAD, MIDDLE_GUARD_STUN_TAIL),
    OnOpponent(CPU_MIDDLE, GUARD_STUNS[1], 1, 0, NO_HEAD, MIDDLE_GUARD_STUN_TAIL),
    OnOpponent(CPU_MIDDLE, GUARD_STUNS[2], 1, 0, NO_HEAD, MIDDLE_GUARD_STUN_TAIL),
    OnOpponent(CPU_MIDDLE, GUARD_STUNS[3], 1, 0, NO_HEAD, MIDDLE_GUARD_STUN_TAIL),
    OnOpponent(CPU_MIDDLE, GUARD_STUNS[4], 1, 0, NO_HEAD, MIDDLE_GUARD_STUN_TAIL),
    OnOpponent(CPU_MIDDLE, GUARD_STUNS[5], 1, 0, NO_HEAD, MIDDLE_GUARD_STUN_TAIL),
    // M3 hit stun: follow the own normal or dash A, else crouch B
    OnOpponent(CPU_MIDDLE, STATE_HIT_STUN, 1, 0, NO_HEAD, MIDDLE_HIT_STUN_TAIL),
    // M4 launched: follow on, else the shot
    OnLaunched(CPU_MIDDLE, SHOT),
    // M5 the opponent stands: the EX burst or the burst
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = BURST_EX, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = BURST}}},
    // M6 the opponent crouches: the burst, else crouch B
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .command = BURST, .other = 1}, {.lines = DOWN_B}}},
    // M7 falling: C, else B
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_B}}},
    // M8 air B: C
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M9 walking forward: keep on
    {.band = CPU_MIDDLE, .own_state = STATE_WALK_FORWARD, .chance = 1, .steps = {{.lines = CPU_FORWARD}}},
    // M10 now and then: jump (maybe forward) or crouch, then C, the dash strike, the rising strike or B
    {.band = CPU_MIDDLE, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 20, .lines = CPU_TAP_C, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = DASH_STRIKE_WEAK, .other = 5},
               {.gate = CPU_CHANCE, .value = 5, .command = RISING_WEAK, .other = 6},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B}}},

    // F1 threatened: with 2000 power, rarely the EX dash strike; else guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1,
     .steps = {{.min_power = 2000, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 100, .command = DASH_STRIKE_EX, .other = 2},
               {.guard = 1}}},
    // F2 hit stun: the weak dash strike; F3 standing or crouching: the shot
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = DASH_STRIKE_WEAK}}},
    {.band = CPU_FAR, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = SHOT}}},
    {.band = CPU_FAR, .opponent_state = STATE_CROUCH, .chance = 10, .steps = {{.command = SHOT}}},
    // F4 guarding or in guard stun: the strong dash strike, a dash, or walk in
    {.band = CPU_FAR, .opponent_state = 58, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = DASH_STRIKE_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 2}, {.lines = CPU_FORWARD}}},
    {.band = CPU_FAR, .opponent_state = 60, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = DASH_STRIKE_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 2}, {.lines = CPU_FORWARD}}},
    {.band = CPU_FAR, .opponent_state = 61, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = DASH_STRIKE_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 2}, {.lines = CPU_FORWARD}}},
    {.band = CPU_FAR, .opponent_state = 63, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = DASH_STRIKE_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 2}, {.lines = CPU_FORWARD}}},
    // F5 the opponent falls: the weak dash strike, else the shot
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = DASH_STRIKE_WEAK, .other = 1}, {.command = SHOT}}},
    // F6 the opponent dashes: dash C, else the weak dash strike
    {.band = CPU_FAR, .opponent_state = STATE_DASH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = DASH_C, .other = 1}, {.command = DASH_STRIKE_WEAK}}},
    // F7 the opponent dashes back: the shot
    {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10, .steps = {{.command = SHOT}}},
    // F8 just powered up: the strong dash strike, a dash or the weak slide
    {.band = CPU_FAR, .own_previous_from = STATE_POWER_UP, .own_previous_to = STATE_POWER_UP, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = DASH_STRIKE_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 2}, {.command = SLIDE_WEAK}}},
    // F9 just thrown a shot: the power-up, the strong dash strike, a dash or the weak slide
    {.band = CPU_FAR, .own_previous_from = SEE_SHOT, .own_previous_to = SEE_SHOT, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = POWER_UP, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH_STRIKE_STRONG, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 3}, {.command = SLIDE_WEAK}}},
    // F10 falling: C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 50, .steps = {{.lines = CPU_TAP_C}}},
    // F11 walking forward or dashing: keep on
    {.band = CPU_FAR, .own_state = STATE_WALK_FORWARD, .steps = {{.lines = CPU_FORWARD}}},
    {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},
    // F12 now and then: jump, walk in, dash, the strong dash strike or the shot
    {.band = CPU_FAR, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .lines = CPU_UP, .other = 1},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_FORWARD, .other = 2},
               {.gate = CPU_CHANCE, .value = 5, .command = DASH, .other = 3},
               {.gate = CPU_CHANCE, .value = 5, .command = DASH_STRIKE_STRONG, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = SHOT}}},
};
// clang-format on

}  // namespace

void see_RunCpu(Fighter* fighter) { RunCpuRules(fighter, SEE_CPU); }
