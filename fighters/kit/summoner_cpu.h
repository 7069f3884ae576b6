#pragma once
// The computer opponent that ran and dem share: rule rows written once, each
// fighter giving its own ids (SummonerCpu). Up close it answers a threat with
// the rising rush or a parry and chains its normals onto a hit, in the middle
// it goes for a crouching opponent with a sweep or smash, and from afar it
// summons its companion and dashes in behind it. Rows 1 to 3 look at no
// distance; the others belong to the near (N), middle (M) or far (F) band.
//
// What the commands give both fighters: 0 the dash, 2..4 the dash attacks A to
// C, 5 the back dash, 16..18 the summons (18 the EX with 1000 power), 20 and
// 22 the smash (22 the EX), 24..26 the rush (26 the EX), 27 and 29 the sweep
// (29 the EX), 68 the super. The generator is shared with the rest of the
// game, so the order of the chances is part of the behaviour.

#include <array>

#include "fighters/kit/cpu_rules.h"

// What differs between the fighters on this table.
struct SummonerCpu {
    uint32_t easy_escape_from;  // throwers (FighterBit) a held fighter escapes from often
    int16_t power_up_command;
    int32_t sweep_weak_state;  // the weak sweep, cancelled by the EX with B and C on a launch
    int32_t summon_first;      // a summon just ended: previous state within first..last
    int32_t summon_last;
};

constexpr uint16_t SUMMONER_EX_POWER = 1000;
constexpr uint16_t SUMMONER_POWER_UP_POWER = 2000;
constexpr uint16_t SUMMONER_SUPER_POWER = 3000;

// The table's rows for one fighter, to be run by RunCpuRules.
constexpr auto SummonerCpuRules(const SummonerCpu& ids) {
    constexpr int16_t DASH = 0;
    constexpr int16_t DASH_A = 2;
    constexpr int16_t DASH_B = 3;
    constexpr int16_t DASH_C = 4;
    constexpr int16_t BACK_DASH = 5;
    constexpr int16_t SUMMON_WEAK = 16;
    constexpr int16_t SUMMON_STRONG = 17;
    constexpr int16_t SUMMON_C = 18;
    constexpr int16_t SMASH_WEAK = 20;
    constexpr int16_t SMASH_C = 22;
    constexpr int16_t RUSH_WEAK = 24;
    constexpr int16_t RUSH_STRONG = 25;
    constexpr int16_t RUSH_C = 26;
    constexpr int16_t SWEEP_WEAK = 27;
    constexpr int16_t SWEEP_C = 29;
    constexpr int16_t SUPER = 68;
    constexpr int32_t THROW_RANGE = 1000;
    constexpr int32_t EASY_ESCAPE = 2;
    constexpr int32_t HARD_ESCAPE = 150;
    const int16_t power_up = ids.power_up_command;

    // N1 threatened: the weak or strong rush now and then, else a parry or the guard.
    CpuRule near_threat = {.band = CPU_NEAR,
                           .threatened = 1,
                           .chance = 1,
                           .steps = {{.gate = CPU_CHANCE, .value = 50, .then = 1, .other = 3},
                                     {.gate = CPU_CHANCE, .value = 2, .command = RUSH_WEAK, .other = 2},
                                     {.command = RUSH_STRONG}}};
    WriteGuardWithParry(near_threat.steps, 3);
    // Against a crouching opponent: a sweep or smash, EX now and then, else the last step.
    CpuRule near_crouch = {
        .band = CPU_NEAR, .opponent_states = CpuStates(STATE_CROUCH, STATE_CROUCH_GUARD_STUN), .chance = 10};
    WriteExOrSpecial(near_crouch.steps, 0, SUMMONER_EX_POWER, SWEEP_C, SMASH_C, SWEEP_WEAK, SMASH_WEAK,
                     {.lines = CPU_FORWARD | CPU_TAP_B});
    CpuRule middle_crouch = near_crouch;
    middle_crouch.band = CPU_MIDDLE;
    middle_crouch.steps[6] = {.command = DASH_B};

    // clang-format off
    return std::to_array<CpuRule>({
        // 1 launched, air recovery allowed; 2 launched otherwise
        CPU_AIR_RECOVERY_RULE,
        CPU_GROUND_RECOVERY_RULE,
        // 3 held: the throw escape, likelier against some throwers
        CpuThrowEscapeRule(EASY_ESCAPE, ids.easy_escape_from),
        CpuThrowEscapeRule(HARD_ESCAPE),

        // N1 threatened
        near_threat,
        // N2 the opponent is reeling: go on with the combo
        {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
         .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A, .lines = CPU_TAP_B,
                    .other = 1},                                                                        // 0
                   {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .then = 2, .other = 5},                  // 1
                   {.min_power = SUMMONER_EX_POWER, .then = 3, .other = 4},                                 // 2
                   {.gate = CPU_CHANCE, .value = 4, .command = RUSH_C, .other = 4},                         // 3
                   {.command = DASH_C},                                                                     // 4
                   {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 6},           // 5
                   {.lines = CPU_TAP_A}}},                                                                  // 6
        // N3 the opponent is launched: juggle, out of the weak sweep a power cancel
        {.band = CPU_NEAR, .opponent_state = STATE_LAUNCHED, .chance = 1,
         .steps = {{.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 1},           // 0
                   {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 2},           // 1
                   {.gate = CPU_OWN_STATE, .value = STATE_AIR_C, .then = 3, .other = 5},                    // 2
                   {.gate = CPU_CHANCE, .value = 3, .command = SUMMON_WEAK, .other = 4},                    // 3
                   {.tap_directions = CPU_UP | CPU_FORWARD},                                                // 4
                   {.gate = CPU_OWN_STATE, .value = STATE_DASH_C, .other = 6,
                    .tap_directions = CPU_UP | CPU_FORWARD},                                                // 5
                   {.gate = CPU_OWN_STATE, .value = ids.sweep_weak_state, .min_power = SUMMONER_EX_POWER,
                    .lines = CPU_TAP_B | CPU_TAP_C, .other = 7},                                            // 6
                   {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 8},                        // 7
                   {.lines = CPU_TAP_A}}},                                                                  // 8
        // N4 a throw attempt
        {.band = CPU_NEAR, .closer_than = THROW_RANGE, .chance = 10, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
        // N5 the opponent crouches: a sweep or smash, else forward B
        near_crouch,
        // N6 falling: air B or A; N7 air A, N8 air B: chain on
        {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
         .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
        {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
        {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
        // N9 now and then: a jump in or a crouch, then B or A
        {.band = CPU_NEAR, .chance = 5,
         .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP | CPU_FORWARD, .then = 2, .other = 1},
                   {.lines = CPU_DOWN, .then = 2},
                   {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 3},
                   {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

        // M1 under ran's stand B, a crouching C
        {.band = CPU_MIDDLE, .opponent_state = STATE_STAND_B, .opponent_fighter = FIGHTER_RAN, .chance = 5,
         .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
        // M2 threatened: a parry or the guard
        CpuParryGuardRule(CPU_MIDDLE),
        // M3 the opponent is reeling: crouching C after B, else the strong summon
        {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
         .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_CROUCH_B,
                    .lines = CPU_DOWN | CPU_TAP_C, .other = 1},
                   {.command = SUMMON_STRONG}}},
        // M4 the opponent is launched: the power-up
        {.band = CPU_MIDDLE, .opponent_state = STATE_LAUNCHED, .min_power = SUMMONER_POWER_UP_POWER, .chance = 10,
         .steps = {{.command = power_up}}},
        // M5 the opponent stands: dash A
        {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = DASH_A}}},
        // M6 the opponent crouches: a sweep or smash, else dash B
        middle_crouch,
        // M7 the opponent falls: back off
        {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.command = BACK_DASH}}},
        // M8 falling, M9 air B: C
        {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
        {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
        // M10 now and then: B, a jump in, crouching B, C, crouching C, or a jump
        {.band = CPU_MIDDLE, .chance = 5,
         .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1},
                   {.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 2},
                   {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN | CPU_TAP_B, .other = 3},
                   {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 4},
                   {.gate = CPU_CHANCE, .value = 2, .lines = CPU_DOWN | CPU_TAP_C, .other = 5},
                   {.lines = CPU_UP}}},

        // F1 threatened: the super through it now and then, else a parry or the guard
        CpuReversalOrParryGuardRule(CPU_FAR, 20, SUMMONER_SUPER_POWER, SUPER),
        // F2 the opponent is reeling: the strong summon
        {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 10, .steps = {{.command = SUMMON_STRONG}}},
        // F3 the opponent is launched: the power-up
        {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .min_power = SUMMONER_POWER_UP_POWER, .chance = 10,
         .steps = {{.command = power_up}}},
        // F4 the opponent falls: C; F5 it backs off: dash after it
        {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
        {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10, .steps = {{.command = DASH}}},
        // F6 falling: air C
        {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
        // F7 a summon just ended: dash in behind the companion
        {.band = CPU_FAR, .own_previous_from = ids.summon_first, .own_previous_to = ids.summon_last, .chance = 1,
         .steps = {{.command = DASH}}},
        // F8 dashing: keep dashing
        {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},
        // F9 now and then: the power-up, the EX, strong or weak summon, or a dash
        {.band = CPU_FAR, .chance = 15,
         .steps = {{.gate = CPU_CHANCE, .value = 2, .then = 1, .other = 2},
                   {.gate = CPU_NO_POWER_UP, .min_power = SUMMONER_POWER_UP_POWER, .command = power_up, .other = 2},
                   {.gate = CPU_CHANCE, .value = 2, .min_power = SUMMONER_EX_POWER, .command = SUMMON_C, .other = 3},
                   {.gate = CPU_CHANCE, .value = 2, .command = SUMMON_STRONG, .other = 4},
                   {.gate = CPU_CHANCE, .value = 2, .command = SUMMON_WEAK, .other = 5},
                   {.command = DASH}}},
    });
    // clang-format on
}
