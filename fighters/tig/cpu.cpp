// tig's computer opponent as rule rows: launched or held first, then by the
// distance to the opponent (near below 2000, middle to 3999, far beyond).
// Each row's chance is drawn only once everything before it holds; the first
// row that holds decides the frame.

#include "fighters/kit/cpu_rules.h"
#include "fighters/tig/tig.h"

namespace {

constexpr uint16_t EX_POWER = 1000;

// Commands by number (engine/commands.cpp) and what tig's checks make of them.
constexpr int16_t DASH = 0;
constexpr int16_t DASH_B = 3;
constexpr int16_t DASH_C = 4;
constexpr int16_t DIVE_WEAK = 16;    // 103
constexpr int16_t DIVE_STRONG = 17;  // 104
constexpr int16_t DIVE_C = 18;       // EX 105 with the power, else 104
constexpr int16_t POWER_UP = 19;
constexpr int16_t CHAIN_WEAK = 20;    // 109
constexpr int16_t CHAIN_STRONG = 21;  // 110
constexpr int16_t CHAIN_C = 22;       // EX 111 with the power, else 110
constexpr int16_t ORB_WEAK = 27;      // 115
constexpr int16_t ORB_C = 29;         // EX 117 with the power, else 116
constexpr int16_t BURST_WEAK = 33;    // 112
constexpr int16_t BURST_STRONG = 34;  // 113
constexpr int16_t BURST_C = 35;       // EX 114 with the power, else 113

constexpr uint8_t UP_FORWARD = CPU_UP | CPU_FORWARD;

// The guard reflex, from step `at` of a row: a parry now and then; then,
// unless a parry waits with its window open, the guard.
constexpr void WriteGuardReflex(CpuStep* steps, int8_t at) {
    steps[at] = {.gate = CPU_CHANCE, .value = 10, .parry = 1, .then = (int8_t)(at + 1), .other = (int8_t)(at + 1)};
    steps[at + 1] = {.gate = CPU_NO_OPEN_PARRY, .guard = 1};
}

// Answering a threat: now and then (chance `chance`, with `power` at least)
// a move of its own, else the guard reflex. The move is `first`, or with a
// second given a coin toss between them.
constexpr CpuRule Threatened(uint8_t band, int16_t chance, uint16_t power, int16_t first, int16_t second) {
    CpuRule rule = {.band = band, .threatened = 1, .chance = 1};
    const int8_t reflex = second >= 0 ? 3 : 1;
    rule.steps[0] = {.gate = CPU_CHANCE,
                     .value = chance,
                     .min_power = power,
                     .then = (int8_t)(second >= 0 ? 1 : CPU_END),
                     .other = reflex};
    if (second >= 0) {
        rule.steps[1] = {.gate = CPU_CHANCE, .value = 2, .command = first, .other = 2};
        rule.steps[2] = {.command = second};
    } else {
        rule.steps[0].command = first;
    }
    WriteGuardReflex(rule.steps, reflex);
    return rule;
}

// An opponent launched: tig's own state picks the follow-up. Out of crouch C
// (86) the strong dive, or in the middle band now and then the EX chain.
constexpr CpuRule OnLaunched(uint8_t band, bool ex_chain) {
    CpuRule rule = {.band = band, .opponent_state = STATE_LAUNCHED, .chance = 1};
    CpuStep* s = rule.steps;
    s[0] = {.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_STAND_C, .lines = UP_FORWARD, .other = 1};
    s[1] = {.gate = CPU_OWN_STATE, .value = STATE_COMMAND_NORMAL_2, .lines = UP_FORWARD, .other = 2};
    s[2] = {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_C, .then = 11, .other = 3};
    s[3] = {.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 4};
    s[4] = {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 5};
    s[5] = {.gate = CPU_OWN_STATE, .value = STATE_AIR_C, .then = 6, .other = 8};
    s[6] = {.gate = CPU_CHANCE, .value = 2, .lines = UP_FORWARD, .other = 7};
    s[7] = {.command = DIVE_STRONG};
    s[8] = {.gate = CPU_OWN_STATE, .value = STATE_DASH_B, .command = DIVE_WEAK, .other = 9};
    s[9] = {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A, .other = 10};
    s[10] = {.lines = CPU_TAP_B};
    if (ex_chain) {
        s[11] = {.gate = CPU_CHANCE, .value = 2, .min_power = EX_POWER, .command = CHAIN_C, .other = 7};
    } else {
        s[11] = {.command = DIVE_STRONG};
    }
    return rule;
}

// clang-format off
constexpr CpuRule HELD = {
    .own_state = STATE_HELD_BY_OPPONENT,
    .steps = {{.gate = CPU_CHANCE, .value = 20, .lines = CPU_FORWARD | CPU_TAP_C}}};

// ---- near ----

// N2: an opponent in hit stun, by tig's own state.
constexpr CpuRule NEAR_ON_HIT_STUN = {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {
    {.gate = CPU_OWN_STATE, .value = STATE_STAND_A, .lines = CPU_DOWN | CPU_TAP_B, .other = 1},             // 0
    {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 2},                        // 1
    {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .command = DIVE_STRONG, .other = 3},                    // 2
    {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_A, .lines = CPU_DOWN | CPU_TAP_B, .other = 4},            // 3
    {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_B, .lines = CPU_DOWN | CPU_TAP_C, .other = 5},            // 4
    {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_C, .command = DIVE_STRONG, .other = 6},                   // 5
    {.gate = CPU_OWN_STATE, .value = STATE_COMMAND_NORMAL_1, .lines = CPU_FORWARD | CPU_TAP_B, .other = 7}, // 6
    {.lines = CPU_DOWN | CPU_TAP_A},                                                                        // 7
}};

// N9: now and then a jump or a step, then A or B.
constexpr CpuRule NEAR_LAST = {.band = CPU_NEAR, .chance = 5, .steps = {
    {.gate = CPU_CHANCE, .value = 5, .then = 1, .other = 4},                  // 0
    {.gate = CPU_CHANCE, .value = 2, .lines = UP_FORWARD, .then = 4, .other = 2}, // 1
    {.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 4, .other = 3},     // 2
    {.lines = CPU_FORWARD, .then = 4},                                        // 3
    {.gate = CPU_CHANCE, .value = 3, .lines = CPU_TAP_A, .other = 5},         // 4
    {.gate = CPU_CHANCE, .value = 3, .lines = CPU_TAP_B},                     // 5
}};

// ---- middle ----

// M2: an opponent in hit stun, by tig's own state.
constexpr CpuRule MIDDLE_ON_HIT_STUN = {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {
    {.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A, .lines = CPU_DOWN | CPU_TAP_B,
     .other = 1},                                                                                         // 0
    {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 2},                      // 1
    {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .then = 3, .other = 5},                               // 2
    {.gate = CPU_CHANCE, .value = 2, .min_power = EX_POWER, .command = CHAIN_C, .other = 4},              // 3
    {.command = DIVE_STRONG},                                                                             // 4
    {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_C, .command = DIVE_STRONG, .other = 6},                 // 5
    {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_B, .lines = CPU_DOWN | CPU_TAP_C, .other = 7},          // 6
    {.lines = CPU_DOWN | CPU_TAP_A},                                                                      // 7
}};

// M10: the first of a run of chances decides.
constexpr CpuRule MIDDLE_LAST = {.band = CPU_MIDDLE, .chance = 5, .steps = {
    {.gate = CPU_CHANCE, .value = 3, .lines = UP_FORWARD, .other = 1},               // 0
    {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN | CPU_TAP_B, .other = 2},     // 1
    {.gate = CPU_CHANCE, .value = 2, .command = DASH_B, .other = 3},                 // 2
    {.gate = CPU_CHANCE, .value = 2, .command = CHAIN_STRONG, .other = 4},           // 3
    {.gate = CPU_CHANCE, .value = 2, .command = ORB_WEAK, .other = 5},               // 4
    {.lines = CPU_TAP_B},                                                            // 5
}};

// ---- far ----

// F9: a jump back or forward, or the dash C; then the strong chain or the dash.
constexpr CpuRule FAR_LAST = {.band = CPU_FAR, .chance = 15, .steps = {
    {.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 3},        // 0
    {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .then = 4, .other = 2},      // 1
    {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD, .then = 4, .other = 4},   // 2
    {.gate = CPU_CHANCE, .value = 3, .command = DASH_C, .then = 4, .other = 4},      // 3
    {.gate = CPU_CHANCE, .value = 5, .command = CHAIN_STRONG, .other = 5},           // 4
    {.gate = CPU_CHANCE, .value = 2, .command = DASH},                               // 5
}};

constexpr CpuRule TIG_CPU[] = {
    CPU_AIR_RECOVERY_RULE,                                                                       //  1
    CPU_GROUND_RECOVERY_RULE,                                                                    //  2
    HELD,                                                                                        //  3
    // near
    Threatened(CPU_NEAR, 50, 0, BURST_WEAK, BURST_STRONG),                                       //  4 N1
    NEAR_ON_HIT_STUN,                                                                            //  5 N2
    OnLaunched(CPU_NEAR, false),                                                                 //  6 N3
    {.band = CPU_NEAR, .closer_than = 1000, .opponent_on_floor = 1, .chance = 20,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},                                             //  7 N4
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CHAIN_WEAK, .other = 1},
               {.lines = CPU_FORWARD | CPU_TAP_A}}},                                             //  8 N5
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD | CPU_DOWN | CPU_TAP_C, .other = 1},
               {.lines = CPU_TAP_A}}},                                                           //  9 N6
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}}, // 10 N7
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}}, // 11 N8
    NEAR_LAST,                                                                                   // 12 N9
    // middle
    Threatened(CPU_MIDDLE, 50, EX_POWER, DIVE_C, BURST_C),                                       // 13 M1
    MIDDLE_ON_HIT_STUN,                                                                          // 14 M2
    OnLaunched(CPU_MIDDLE, true),                                                                // 15 M3
    {.band = CPU_MIDDLE, .opponent_state = STATE_DOWN, .chance = 1,
     .steps = {{.command = POWER_UP}}},                                                          // 16 M4
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10,
     .steps = {{.lines = CPU_DOWN, .then = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DIVE_STRONG, .other = 2},
               {.command = DIVE_C}}},                                                            // 17 M5
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CHAIN_STRONG, .other = 1},
               {.command = DIVE_WEAK}}},                                                         // 18 M6
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = BURST_WEAK, .other = 1},
               {.command = BURST_STRONG}}},                                                      // 19 M7
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1},
               {.lines = CPU_TAP_C}}},                                                           // 20 M8
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}}, // 21 M9
    MIDDLE_LAST,                                                                                 // 22 M10
    // far
    Threatened(CPU_FAR, 20, EX_POWER, ORB_C, -1),                                                // 23 F1
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.command = DIVE_STRONG}}},                                                       // 24 F2
    {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .chance = 1,
     .steps = {{.command = POWER_UP}}},                                                          // 25 F3
    {.band = CPU_FAR, .opponent_state = STATE_DOWN, .chance = 1,
     .steps = {{.command = POWER_UP}}},                                                          // 26 F4
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.lines = CPU_TAP_C}}},                                                           // 27 F5
    {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10,
     .steps = {{.command = DASH}}},                                                              // 28 F6
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},   // 29 F7
    {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},               // 30 F8
    FAR_LAST,                                                                                    // 31 F9
};
// clang-format on

}  // namespace

void tig_RunCpu(Fighter* fighter) { RunCpuRules(fighter, TIG_CPU); }
