// fan's computer opponent: rule rows run by the kit's rule routine. It only
// makes this frame's inputs (lines held or tapped, commands marked as
// entered); fan's action checks turn them into moves as for a player. What
// the commands give fan, when the windows are open and no object of the move
// is out: 0 the dash (on the ground), 5 the back dash, 16 the blast 109 (112
// in the air), 17 the blast 110 (113), 20 the shot 103 (106), 21 the shot 104
// (107), 22 the EX shot 105 (108) with 1000 power, else 104 (107), 84 the
// super with 3000 power. The rows are tried in order; the first that holds
// ends the frame. Near (N) is below 2000 apart, the middle (M) below 4000,
// far (F) beyond.

#include "fighters/fan/fan.h"
#include "fighters/fan/fan_cpu.h"
#include "fighters/kit/cpu_rules.h"

namespace {

constexpr int16_t CMD_DASH = 0;
constexpr int16_t CMD_BACK_DASH = 5;
constexpr int16_t CMD_BLAST_WEAK = 16;
constexpr int16_t CMD_BLAST_STRONG = 17;
constexpr int16_t CMD_SHOT_WEAK = 20;
constexpr int16_t CMD_SHOT_STRONG = 21;
constexpr int16_t CMD_SHOT_C = 22;
constexpr int16_t CMD_SUPER = 84;

constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t SUPER_POWER = 3000;
constexpr int32_t LEVEL_WITHIN = 200;  // the super only against an opponent level with fan
constexpr int32_t THROW_RANGE = 1000;

// The opponent reeling from fan's hit: the next link of the chain by fan's
// own state; the band decides what follows anything else.
constexpr CpuStep Link(int32_t state, int32_t state2, uint8_t tap, int16_t command, int8_t other) {
    return {
        .gate = CPU_OWN_STATE_OR, .value = state, .value2 = state2, .lines = tap, .command = command, .other = other};
}
constexpr CpuRule Chain(uint8_t band) {
    CpuRule rule = {.band = band, .opponent_state = STATE_HIT_STUN, .chance = 1};
    rule.steps[0] = Link(STATE_STAND_A, STATE_CROUCH_A, CPU_TAP_B, -1, 1);
    rule.steps[1] = Link(STATE_STAND_B, STATE_CROUCH_B, CPU_TAP_C, -1, 2);
    rule.steps[2] = Link(STATE_STAND_C, STATE_CROUCH_C, 0, CMD_BLAST_STRONG, 3);
    rule.steps[3] = Link(STATE_AIR_A, STATE_AIR_A, CPU_TAP_B, -1, 4);
    rule.steps[4] = Link(STATE_AIR_B, STATE_AIR_B, CPU_TAP_C, -1, 5);
    return rule;
}
// Near, the air shots go on with the weak blast, anything else with A.
constexpr CpuRule NearChain() {
    CpuRule rule = Chain(CPU_NEAR);
    rule.steps[5] = Link(FAN_AIR_SHOT_WEAK, FAN_AIR_SHOT_STRONG, 0, CMD_BLAST_WEAK, 6);
    rule.steps[6] = {.lines = CPU_TAP_A};
    return rule;
}
// Further off, anything else goes on with the strong blast.
constexpr CpuRule MiddleChain() {
    CpuRule rule = Chain(CPU_MIDDLE);
    rule.steps[5] = {.command = CMD_BLAST_STRONG};
    return rule;
}

// Threatened from further off: the EX shot one time in a hundred with the
// power for it, otherwise the guard.
constexpr CpuRule Threatened(uint8_t band) {
    return {.band = band,
            .threatened = 1,
            .chance = 1,
            .steps = {{.gate = CPU_CHANCE, .value = 100, .min_power = EX_POWER, .command = CMD_SHOT_C, .other = 1},
                      {.guard = 1}}};
}

constexpr CpuRule FarWander() {
    CpuRule rule = {.band = CPU_FAR, .chance = 15};
    WriteJumpThenCommands(rule.steps, 0, CMD_BLAST_STRONG, CMD_BLAST_WEAK, CMD_DASH);
    return rule;
}

// clang-format off
constexpr CpuRule RULES[] = {
    // L launched: a recovery with D
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // H held: forward and C now and then, nothing else
    CPU_THROW_ESCAPE_RULE,
    // N1 near and threatened: the super one time in a hundred when level and with the power, else the guard
    {.band = CPU_NEAR, .threatened = 1, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 100, .then = 1, .other = 2},
               {.gate = CPU_LEVEL_WITHIN, .value = LEVEL_WITHIN, .min_power = SUPER_POWER, .command = CMD_SUPER,
                .other = 2},
               {.guard = 1}}},
    // N2 near, the opponent in hit stun: the chain
    NearChain(),
    // N3 close to an opponent on the floor: forward and C (a throw)
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 20,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N4 the opponent crouching: forward and C
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 30, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N5 the opponent falling at fan: the back dash
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .threatened = 1, .chance = 10,
     .steps = {{.command = CMD_BACK_DASH}}},
    // N6 falling: C, else A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_A}}},
    // N7 air A: air B
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    // N8 air B: A, else C
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_TAP_A, .other = 1}, {.lines = CPU_TAP_C}}},
    // N9 otherwise: up (and forward), or down; then B, or A
    {.band = CPU_NEAR, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},
    // M1 middle and threatened: the EX shot now and then, else the guard
    Threatened(CPU_MIDDLE),
    // M2 the opponent in hit stun: the chain
    MiddleChain(),
    // M3 the opponent launched: the weak shot
    {.band = CPU_MIDDLE, .opponent_state = STATE_LAUNCHED, .chance = 1, .steps = {{.command = CMD_SHOT_WEAK}}},
    // M4 the opponent standing: down and C
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 30, .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // M5 the opponent crouching: forward and C
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 10, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // M6 the opponent falling: the back dash
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 30, .steps = {{.command = CMD_BACK_DASH}}},
    // M7 falling: the dash command, else up, else C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CMD_DASH, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .other = 2},
               {.lines = CPU_TAP_C}}},
    // M8 air B: C
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M9 otherwise: a jump forward, a crouch, C, or B
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 2},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_C, .other = 3},
               {.lines = CPU_TAP_B}}},
    // F1 far and threatened: the EX shot now and then, else the guard
    Threatened(CPU_FAR),
    // F2 the opponent in hit stun: the strong shot
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = CMD_SHOT_STRONG}}},
    // F3 the opponent launched: the weak shot
    {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .chance = 1, .steps = {{.command = CMD_SHOT_WEAK}}},
    // F4 falling: the dash command
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.command = CMD_DASH}}},
    // F5 dashing: forward keeps the dash going (chance 0 always holds)
    {.band = CPU_FAR, .own_state = STATE_DASH, .chance = 0, .steps = {{.lines = CPU_FORWARD}}},
    // F6 otherwise: a jump (back or forward) or a walk forward; then a blast or the dash
    FarWander(),
};
// clang-format on

}  // namespace

void RunFanCpuRules(Fighter* fighter) { RunCpuRules(fighter, RULES); }

void fan_RunCpu(Fighter* fighter) { RunFanCpuRules(fighter); }
