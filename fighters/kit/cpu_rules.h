#pragma once
// A computer opponent written as rule rows. Each frame the rows are tried in
// order; the first whose condition holds is carried out and ends the frame,
// even when its own inner choices give no input. A row's condition tests
// states, distance, threat and the like first and draws its chance last, so
// a chance is drawn only when everything before it holds. Rows before the
// first banded one look at no distance.
//
// What a row does is a few steps run from step 0: each step has a gate (a
// chance, an own state, a low-life test, and a least power tested after the
// chance) and, when the gate holds, inputs to give; it then goes on to its
// `then` step, or to its `other` step when the gate failed. CPU_END stops.
//
//     // N7: airborne hat, chance(10): chance(3) tap C, else tap A
//     {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
//      .steps = {{.gate = CPU_CHANCE, .value = 3, .tap = CPU_TAP_C, .other = 1},
//                {.tap = CPU_TAP_A}}},

#include <cstdint>

#include "engine/battle.h"

// Lines by the computer helpers' convention: back is away from the opponent.
constexpr uint8_t CPU_UP = 1u << 0;
constexpr uint8_t CPU_DOWN = 1u << 1;
constexpr uint8_t CPU_BACK = 1u << 2;
constexpr uint8_t CPU_FORWARD = 1u << 3;
constexpr uint8_t CPU_TAP_A = 1u << 4;
constexpr uint8_t CPU_TAP_B = 1u << 5;
constexpr uint8_t CPU_TAP_C = 1u << 6;
constexpr uint8_t CPU_TAP_D = 1u << 7;

// Distance bands on |own x - opponent's x|.
enum CpuBand : uint8_t {
    CPU_ANY = 0,     // rows before any distance is looked at
    CPU_NEAR = 1,    // below 2000
    CPU_MIDDLE = 2,  // 2000 to 3999
    CPU_FAR = 3,     // 4000 and more
};
constexpr int32_t CPU_NEAR_BELOW = 2000;
constexpr int32_t CPU_FAR_FROM = 4000;

enum CpuGate : uint8_t {
    CPU_ALWAYS = 0,
    CPU_CHANCE = 1,               // RollCpuChance(value)
    CPU_OWN_STATE = 2,            // the own state is `value`
    CPU_LOW_LIFE_READY = 3,       // life below `value` and no power-up running
    CPU_OWN_VARIANT_AT_MOST = 4,  // the own state record's variant is `value` or less
    CPU_PARRY_IDLE = 5,           // no parry waiting for a hit (parry type 255)
    CPU_OWN_PREVIOUS = 6,         // the own state record's previous state is `value`
    CPU_OWN_STATE_OR = 7,         // the own state is `value` or `value2`
    CPU_LEVEL_WITHIN = 8,         // |own y - opponent's y| is below `value`
    CPU_NO_OPEN_PARRY = 9,        // no parry waiting with its window open (one past its
                                  // window, in its cooldown, does not count)
    CPU_CLOSER_THAN = 10,         // |own x - opponent's x| is below `value`
    CPU_OPPONENT_NOT_FAR_BELOW = 11,  // the opponent's y is less than `value` below the own
    CPU_OWN_RECOVERY = 12,            // the own state record's recovery is `value`
    CPU_NO_POWER_UP = 13,             // no power-up running (POWER_UP_NONE)
};

// How a step guards against GetCpuThreat's attack.
enum CpuGuard : uint8_t {
    CPU_NO_GUARD = 0,
    CPU_GUARD = 1,  // hold back, and down too unless the attack is guarded standing only
    // One line only: down, or back alone against an attack guarded standing
    // only (a guard that crouches without holding back, as ray's does).
    CPU_GUARD_DOWN_OR_BACK = 2,
};

constexpr int8_t CPU_END = -1;
constexpr int CPU_RULE_STEPS = 16;
constexpr int CPU_PICKS = 4;
constexpr int32_t CPU_ANY_STATE = -1;
constexpr int16_t CPU_NO_CHANCE = -1;

struct CpuStep {
    uint8_t gate = CPU_ALWAYS;
    int32_t value = 0;
    int32_t value2 = CPU_ANY_STATE;  // CPU_OWN_STATE_OR's second state
    uint16_t min_power = 0;          // tested after the gate's own test
    // The inputs when the gate holds.
    uint8_t lines = 0;       // CPU_UP..CPU_FORWARD held, CPU_TAP_A..CPU_TAP_D tapped
    int16_t command = -1;    // TriggerCpuCommand; -1 none
    uint8_t guard = CPU_NO_GUARD;  // CpuGuard: what the step holds against the threat
    uint8_t parry = 0;       // 1: StartCpuParry (after the lines and the command, before the guard)
    uint8_t pick_count = 0;  // >0: hold picks[rand() % pick_count] (one draw)
    uint8_t picks[CPU_PICKS] = {};
    int8_t then = CPU_END;
    int8_t other = CPU_END;
    uint8_t hold_buttons = 0;  // CPU_TAP_A..CPU_TAP_D bits held, not tapped (after the guard)
    uint8_t tap_directions = 0;  // CPU_UP..CPU_FORWARD bits tapped, not held (with the lines)
};

// A few states, any of which a rule accepts; unused places hold
// CPU_ANY_STATE. Written through CpuStates(...), so that a short list does not
// fill the rest with state 0.
constexpr int CPU_STATE_SET = 4;
struct CpuStateSet {
    int16_t states[CPU_STATE_SET] = {CPU_ANY_STATE, CPU_ANY_STATE, CPU_ANY_STATE, CPU_ANY_STATE};
};
template <typename... States>
constexpr CpuStateSet CpuStates(States... states) {
    static_assert(sizeof...(States) >= 1 && sizeof...(States) <= CPU_STATE_SET);
    CpuStateSet set;
    int i = 0;
    ((set.states[i++] = (int16_t)states), ...);
    return set;
}

struct CpuRule {
    uint8_t band = CPU_ANY;
    int32_t own_state = CPU_ANY_STATE;
    int32_t own_recovery = -1;                  // the own state record's recovery; -1 any
    int32_t own_previous_from = CPU_ANY_STATE;  // the own previous state within from..to; -1 any
    int32_t own_previous_to = CPU_ANY_STATE;
    int32_t opponent_state = CPU_ANY_STATE;
    CpuStateSet opponent_states;    // the opponent's state is one of these; none set: any
    int32_t opponent_fighter = -1;  // the opponent's fighter id; -1 any
    uint8_t opponent_higher = 0;    // 1: the opponent is above (its y less than the own)
    uint32_t opponent_fighters = 0;  // the opponent's fighter id is in this set (FighterBit); 0 any
    uint8_t threatened = 0;         // 1: GetCpuThreat is not 0
    int32_t closer_than = 0;        // >0: the distance is below it
    uint8_t opponent_on_floor = 0;  // 1: the opponent's y is the floor's
    int32_t height_below = 0;       // >0: |own y - opponent's y| is below it
    uint16_t min_power = 0;         // the own power is at least this (tested before the chance)
    int16_t chance = CPU_NO_CHANCE;
    CpuStep steps[CPU_RULE_STEPS] = {};
    // 1: once its steps have given their inputs, the later rows are tried
    // too (a launched fighter's recovery, a held one's escape).
    uint8_t continues = 0;
};

// The first rows of every computer opponent, before any distance: launched,
// a random direction (with the air recovery allowed: up, back, forward or
// none, a quarter each) or down and a side (forward, in place or back, a third
// each), then D for the recovery; held, the throw escape now and then.
// clang-format off
constexpr CpuRule CPU_AIR_RECOVERY_RULE = {
    .own_state = STATE_LAUNCHED, .own_recovery = 2,
    .steps = {{.lines = CPU_TAP_D, .pick_count = 4, .picks = {CPU_UP, CPU_BACK, CPU_FORWARD, 0}}}};
constexpr CpuRule CPU_GROUND_RECOVERY_RULE = {
    .own_state = STATE_LAUNCHED,
    .steps = {{.lines = CPU_TAP_D, .pick_count = 3, .picks = {CPU_DOWN | CPU_FORWARD, CPU_DOWN, CPU_DOWN | CPU_BACK}}}};
// The throw escape now and then (chance `chance`), against the thrower ids of
// `from` (FighterBit; 0 any). The row ends the frame whether or not the
// escape is drawn, so a held fighter does nothing else.
constexpr CpuRule CpuThrowEscapeRule(int32_t chance, uint32_t from = 0) {
    return {.own_state = STATE_HELD_BY_OPPONENT, .opponent_fighters = from,
            .steps = {{.gate = CPU_CHANCE, .value = chance, .lines = CPU_FORWARD | CPU_TAP_C}}};
}
constexpr CpuRule CPU_THROW_ESCAPE_RULE = CpuThrowEscapeRule(10);
// clang-format on

// The guard with a parry, written into steps at..at+1: a parry now and then
// (chance 10); then, unless a started parry waits with its window open (the
// fighter then waits for the hit), the guard.
constexpr void WriteGuardWithParry(CpuStep* steps, int8_t at) {
    steps[at] = {.gate = CPU_CHANCE, .value = 10, .parry = 1, .then = (int8_t)(at + 1), .other = (int8_t)(at + 1)};
    steps[at + 1] = {.gate = CPU_NO_OPEN_PARRY, .guard = CPU_GUARD};
}

// A wander far off that several computers share, written into steps
// at..at+6 of a rule: a jump (chance 3) back (chance 3) or else forward, or
// without the jump a step forward (chance 3); then, whichever of those came,
// command `first` (chance 5), else `second` (chance 2), else `third` (chance 2).
constexpr void WriteJumpThenCommands(CpuStep* steps, int8_t at, int16_t first, int16_t second, int16_t third) {
    const int8_t commands = (int8_t)(at + 4);
    steps[at] = {.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = (int8_t)(at + 1), .other = (int8_t)(at + 3)};
    steps[at + 1] = {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .then = commands, .other = (int8_t)(at + 2)};
    steps[at + 2] = {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD, .then = commands, .other = commands};
    steps[at + 3] = steps[at + 2];
    steps[at + 4] = {.gate = CPU_CHANCE, .value = 5, .command = first, .other = (int8_t)(at + 5)};
    steps[at + 5] = {.gate = CPU_CHANCE, .value = 2, .command = second, .other = (int8_t)(at + 6)};
    steps[at + 6] = {.gate = CPU_CHANCE, .value = 2, .command = third};
}

// Threatened in `band` (chance 1): a parry or the guard, as above.
constexpr CpuRule CpuParryGuardRule(uint8_t band) {
    CpuRule rule = {.band = band, .threatened = 1, .chance = 1};
    WriteGuardWithParry(rule.steps, 0);
    return rule;
}

// Threatened in `band` (chance 1): `command` now and then (chance `chance`,
// then at least `power`), else a parry or the guard.
constexpr CpuRule CpuReversalOrParryGuardRule(uint8_t band, int32_t chance, uint16_t power, int16_t command) {
    CpuRule rule = {.band = band, .threatened = 1, .chance = 1};
    rule.steps[0] = {.gate = CPU_CHANCE, .value = chance, .min_power = power, .command = command, .other = 1};
    WriteGuardWithParry(rule.steps, 1);
    return rule;
}

// A special by power, written into steps at..at+6: with `power` and chance 10
// the EX command `ex_first` (chance 2) or else `ex_second`; otherwise `first`
// (chance 3), else `second` (chance 2), else the step `last`. The power is
// looked at before the chance, so without it nothing is drawn for the EX.
constexpr void WriteExOrSpecial(CpuStep* steps, int8_t at, uint16_t power, int16_t ex_first, int16_t ex_second,
                                int16_t first, int16_t second, CpuStep last) {
    const int8_t plain = (int8_t)(at + 4);
    steps[at] = {.min_power = power, .then = (int8_t)(at + 1), .other = plain};
    steps[at + 1] = {.gate = CPU_CHANCE, .value = 10, .then = (int8_t)(at + 2), .other = plain};
    steps[at + 2] = {.gate = CPU_CHANCE, .value = 2, .command = ex_first, .other = (int8_t)(at + 3)};
    steps[at + 3] = {.command = ex_second};
    steps[at + 4] = {.gate = CPU_CHANCE, .value = 3, .command = first, .other = (int8_t)(at + 5)};
    steps[at + 5] = {.gate = CPU_CHANCE, .value = 2, .command = second, .other = (int8_t)(at + 6)};
    steps[at + 6] = last;
}

// One frame of the computer opponent: the first rule that holds.
void RunCpuRules(Fighter* fighter, const CpuRule* rules, int count);

template <int N>
void RunCpuRules(Fighter* fighter, const CpuRule (&rules)[N]) {
    RunCpuRules(fighter, rules, N);
}

// The computer opponent of han and tad, one table for the two: it stops the
// roulette now and then, guards or takes the absorb stance near, answers
// an opponent's stance with a low or high attack, and summons and shoots
// from afar.
void RunRouletteCpu(Fighter* fighter);

// The computer opponent of mik, mak and lit, one table for the three: guards
// and answers with the EX lunge near or the EX shot further off, chains a
// shot or lunge onto a hit, throws close up and shoots from afar.
void RunShotAndLungeCpu(Fighter* fighter);

// The computer opponent of men and esc, one table for the two: a reversal or
// the guard with D held close up, combos by the own move on a hit, throws
// close up, rushes against a crouching opponent, shots and the super from
// afar.
void RunShotAndRiseCpu(Fighter* fighter);
