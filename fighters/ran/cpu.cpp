// ran's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 to 3 look at no distance; the
// others belong to the near (A), middle (B) or far (C) band. The generator is
// shared with the rest of the game, so the order of the chances is part of
// the behaviour: a power needed before a chance is a step of its own.

#include "fighters/kit/basic.h"  // FighterBit
#include "fighters/kit/cpu_rules.h"
#include "fighters/ran/ran.h"

namespace {

// Commands the rows raise (the states they lead to in brackets).
constexpr int16_t DASH = 0;
constexpr int16_t DASH_A = 2;
constexpr int16_t DASH_B = 3;
constexpr int16_t DASH_C = 4;
constexpr int16_t BACK_DASH = 5;
constexpr int16_t POWER_UP = 13;
constexpr int16_t CALL_WEAK = 16;    // (103)
constexpr int16_t CALL_STRONG = 17;  // (104)
constexpr int16_t CALL_C = 18;       // (104, 105 with 1000 power)
constexpr int16_t SMASH_WEAK = 20;   // (109)
constexpr int16_t SMASH_C = 22;      // (110, 111)
constexpr int16_t RUSH_WEAK = 24;    // (106)
constexpr int16_t RUSH_STRONG = 25;  // (107)
constexpr int16_t RUSH_C = 26;       // (107, 108)
constexpr int16_t SWEEP_WEAK = 27;   // (115)
constexpr int16_t SWEEP_C = 29;      // (116, 117)
constexpr int16_t SUPER = 68;        // (130)

constexpr int32_t THROW_RANGE = 1000;
constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t POWER_UP_POWER = 2000;
constexpr uint16_t SUPER_POWER = 3000;

// The throwers a held ran escapes from often: ran, pat, see and han.
constexpr uint32_t EASY_ESCAPE_FROM =
    FighterBit(FIGHTER_RAN) | FighterBit(FIGHTER_PAT) | FighterBit(FIGHTER_SEE) | FighterBit(FIGHTER_HAN);
constexpr int32_t EASY_ESCAPE = 2;
constexpr int32_t HARD_ESCAPE = 150;

// Threatened near: the weak or strong rush now and then, else a parry or the
// guard.
constexpr CpuRule NearThreat() {
    CpuRule rule = {.band = CPU_NEAR,
                    .threatened = 1,
                    .chance = 1,
                    .steps = {{.gate = CPU_CHANCE, .value = 50, .then = 1, .other = 3},
                              {.gate = CPU_CHANCE, .value = 2, .command = RUSH_WEAK, .other = 2},
                              {.command = RUSH_STRONG}}};
    WriteGuardWithParry(rule.steps, 3);
    return rule;
}

// Against a crouching opponent: a sweep or smash, EX now and then, else `last`.
constexpr CpuRule AgainstCrouch(uint8_t band, CpuStep last) {
    CpuRule rule = {.band = band, .opponent_states = CpuStates(STATE_CROUCH, STATE_CROUCH_GUARD_STUN), .chance = 10};
    WriteExOrSpecial(rule.steps, 0, EX_POWER, SWEEP_C, SMASH_C, SWEEP_WEAK, SMASH_WEAK, last);
    return rule;
}

// clang-format off
constexpr CpuRule RAN_CPU[] = {
    // 1 launched, air recovery allowed; 2 launched otherwise
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // 3 held: the throw escape, likelier against some throwers
    CpuThrowEscapeRule(EASY_ESCAPE, EASY_ESCAPE_FROM),
    CpuThrowEscapeRule(HARD_ESCAPE),

    // A1 threatened: a rush now and then, else a parry or the guard
    NearThreat(),
    // A2 the opponent is reeling: go on with the combo
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A, .lines = CPU_TAP_B,
                .other = 1},                                                                        // 0
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .then = 2, .other = 5},                  // 1
               {.min_power = EX_POWER, .then = 3, .other = 4},                                          // 2
               {.gate = CPU_CHANCE, .value = 4, .command = RUSH_C, .other = 4},                         // 3
               {.command = DASH_C},                                                                     // 4
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 6},           // 5
               {.lines = CPU_TAP_A}}},                                                                  // 6
    // A3 the opponent is launched: juggle
    {.band = CPU_NEAR, .opponent_state = STATE_LAUNCHED, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 1},           // 0
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 2},           // 1
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_C, .then = 3, .other = 5},                    // 2
               {.gate = CPU_CHANCE, .value = 3, .command = CALL_WEAK, .other = 4},                      // 3
               {.tap_directions = CPU_UP | CPU_FORWARD},                                                // 4
               {.gate = CPU_OWN_STATE, .value = STATE_DASH_C, .other = 6,
                .tap_directions = CPU_UP | CPU_FORWARD},                                                // 5
               {.gate = CPU_OWN_STATE, .value = RAN_HOP_SWEEP_WEAK, .min_power = EX_POWER,
                .lines = CPU_TAP_B | CPU_TAP_C, .other = 7},                                            // 6
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 8},                        // 7
               {.lines = CPU_TAP_A}}},                                                                  // 8
    // A4 a throw attempt
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .chance = 10, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // A5 the opponent crouches: a sweep or smash, else forward B
    AgainstCrouch(CPU_NEAR, {.lines = CPU_FORWARD | CPU_TAP_B}),
    // A6 falling: air B or A; A7 air A, A8 air B: chain on
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // A9 now and then: a jump in or a crouch, then B or A
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP | CPU_FORWARD, .then = 2, .other = 1},
               {.lines = CPU_DOWN, .then = 2},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // B1 under another ran's stand B, a crouching C
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND_B, .opponent_fighter = FIGHTER_RAN, .chance = 5,
     .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // B2 threatened: a parry or the guard
    CpuParryGuardRule(CPU_MIDDLE),
    // B3 the opponent is reeling: crouching C after B, else the strong call
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_CROUCH_B,
                .lines = CPU_DOWN | CPU_TAP_C, .other = 1},
               {.command = CALL_STRONG}}},
    // B4 the opponent is launched: the power-up
    {.band = CPU_MIDDLE, .opponent_state = STATE_LAUNCHED, .min_power = POWER_UP_POWER, .chance = 10,
     .steps = {{.command = POWER_UP}}},
    // B5 the opponent stands: dash A
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = DASH_A}}},
    // B6 the opponent crouches: a sweep or smash, else dash B
    AgainstCrouch(CPU_MIDDLE, {.command = DASH_B}),
    // B7 the opponent falls: back off
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.command = BACK_DASH}}},
    // B8 falling, B9 air B: C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // B10 now and then: B, a jump in, crouching B, C, crouching C, or a jump
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN | CPU_TAP_B, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_DOWN | CPU_TAP_C, .other = 5},
               {.lines = CPU_UP}}},

    // C1 threatened: the super through it now and then, else a parry or the guard
    CpuReversalOrParryGuardRule(CPU_FAR, 20, SUPER_POWER, SUPER),
    // C2 the opponent is reeling: the strong call
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 10, .steps = {{.command = CALL_STRONG}}},
    // C3 the opponent is launched: the power-up
    {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .min_power = POWER_UP_POWER, .chance = 10,
     .steps = {{.command = POWER_UP}}},
    // C4 the opponent falls: C; C5 it backs off: dash after it
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10, .steps = {{.command = DASH}}},
    // C6 falling: air C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // C7 a call just ended: follow the companion in
    {.band = CPU_FAR, .own_previous_from = RAN_CALL_WEAK, .own_previous_to = RAN_CALL_EX, .chance = 1,
     .steps = {{.command = DASH}}},
    // C8 dashing: keep dashing
    {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},
    // C9 now and then: the power-up, the EX, strong or weak call, or a dash
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .then = 1, .other = 2},
               {.gate = CPU_NO_POWER_UP, .min_power = POWER_UP_POWER, .command = POWER_UP, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .min_power = EX_POWER, .command = CALL_C, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .command = CALL_STRONG, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .command = CALL_WEAK, .other = 5},
               {.command = DASH}}},
};
// clang-format on

}  // namespace

void ran_RunCpu(Fighter* fighter) { RunCpuRules(fighter, RAN_CPU); }
