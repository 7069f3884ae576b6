// The computer opponent that men and esc share: rule rows run by the kit's
// rule routine. What the commands give these fighters when the windows are
// open: 4 the dash attack C, 16..18 the shots (18 the EX shot with 1000
// power), 20..22 the rushes (22 the EX rush), 24..26 the rising attacks (26
// the EX one), 68 the super. The rows are tried in order; the first that
// holds ends the frame. Near (N) is below 2000 apart, the middle (M) below
// 4000, far (F) beyond.

#include "fighters/kit/cpu_rules.h"

namespace {

constexpr int16_t CMD_DASH_C = 4;
constexpr int16_t CMD_SHOT_WEAK = 16;
constexpr int16_t CMD_SHOT_STRONG = 17;
constexpr int16_t CMD_SHOT_C = 18;
constexpr int16_t CMD_RUSH_WEAK = 20;
constexpr int16_t CMD_RUSH_STRONG = 21;
constexpr int16_t CMD_RUSH_C = 22;
constexpr int16_t CMD_RISING_WEAK = 24;
constexpr int16_t CMD_RISING_STRONG = 25;
constexpr int16_t CMD_RISING_C = 26;
constexpr int16_t CMD_SUPER = 68;

constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t SUPER_POWER = 3000;
constexpr int32_t THROW_RANGE = 1000;

// clang-format off
constexpr CpuRule RULES[] = {
    // L launched: a recovery with D
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // H held: forward and C, one time in fifteen at difficulty 2
    {.own_state = STATE_HELD_BY_OPPONENT,
     .steps = {{.gate = CPU_CHANCE, .value = 15, .lines = CPU_FORWARD | CPU_TAP_C}}},
    // N1 near and threatened: a reversal now and then (the EX rush, the EX
    // rising attack, each with the power and a coin, else the rising
    // attack), else the low guard with D held. The power is tested before
    // each coin is drawn.
    {.band = CPU_NEAR, .threatened = 1, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 50, .then = 1, .other = 5},
               {.min_power = EX_POWER, .then = 2, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_RUSH_C, .other = 3},
               {.min_power = EX_POWER, .then = 4, .other = 6},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_RISING_C, .other = 6},
               {.guard = 1, .hold_buttons = CPU_TAP_D},
               {.command = CMD_RISING_WEAK}}},
    // N2 the opponent in hit stun: the follow-up by men's own move
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A,
                .lines = CPU_DOWN | CPU_TAP_B, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .then = 2, .other = 4},
               {.min_power = EX_POWER, .then = 3, .other = 9},
               {.gate = CPU_CHANCE, .value = 10, .command = CMD_RUSH_C, .other = 9},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .command = CMD_RUSH_WEAK, .other = 5},
               {.gate = CPU_OWN_STATE_OR, .value = STATE_CROUCH_B, .value2 = STATE_AIR_A, .lines = CPU_TAP_B,
                .other = 6},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_B, .other = 7},
               {.gate = CPU_OWN_STATE, .value = STATE_COMMAND_NORMAL_1, .lines = CPU_TAP_C, .other = 8},
               {.lines = CPU_DOWN | CPU_TAP_A},
               {.lines = CPU_TAP_B}}},
    // N3 close to an opponent on the floor: forward and C (a throw)
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 50,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N4 the opponent crouching: the strong rush now and then, else A
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 10, .command = CMD_RUSH_STRONG, .other = 1}, {.lines = CPU_TAP_A}}},
    // N5 the opponent falling: the strong rising attack
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 40, .steps = {{.command = CMD_RISING_STRONG}}},
    // N6 falling: C now and then, else B
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_B}}},
    // N7 air A or air B: B
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    // N8 otherwise: a jump (forward half the time), then the rising attack, B, A or nothing
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.lines = CPU_UP, .then = 1},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 2, .other = 2},
               {.gate = CPU_CHANCE, .value = 10, .command = CMD_RISING_WEAK, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},
    // M1 middle and threatened: the guard
    {.band = CPU_MIDDLE, .threatened = 1, .chance = 1, .steps = {{.guard = 1}}},
    // M2 the opponent in hit stun: B after stand B or crouch B, the weak rush
    // after stand C, C after the command normal, else the strong shot
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_CROUCH_B, .lines = CPU_TAP_B,
                .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .command = CMD_RUSH_WEAK, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_COMMAND_NORMAL_1, .lines = CPU_TAP_C, .other = 3},
               {.command = CMD_SHOT_STRONG}}},
    // M3 the opponent standing: down and B
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 20, .steps = {{.lines = CPU_DOWN | CPU_TAP_B}}},
    // M4 the opponent crouching: a rush, weak half the time
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CMD_RUSH_WEAK, .other = 1},
               {.command = CMD_RUSH_STRONG}}},
    // M5 falling: a shot, else C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = CMD_SHOT_WEAK, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .command = CMD_SHOT_STRONG, .other = 2},
               {.lines = CPU_TAP_C}}},
    // M6 air B: C
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M7 otherwise: a jump forward, a jump up, down and C, or B
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .other = 2},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_DOWN | CPU_TAP_C, .other = 3},
               {.lines = CPU_TAP_B}}},
    // F1 far and threatened: the super with its power now and then, else the
    // EX shot with its power now and then, else the guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1,
     .steps = {{.min_power = SUPER_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 50, .command = CMD_SUPER, .other = 2},
               {.min_power = EX_POWER, .then = 3, .other = 4},
               {.gate = CPU_CHANCE, .value = 50, .command = CMD_SHOT_C, .other = 4},
               {.guard = 1}}},
    // F2 the opponent in hit stun: the strong shot
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = CMD_SHOT_STRONG}}},
    // F3 the opponent falling: a shot, else C
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_WEAK, .other = 2},
               {.lines = CPU_TAP_C}}},
    // F4 falling: C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // F5 otherwise: a jump now and then (back, else forward), then a shot or the dash C
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .then = 3, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD, .then = 3, .other = 3},
               {.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_STRONG, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_WEAK, .other = 5},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_DASH_C}}},
};
// clang-format on

}  // namespace

void RunShotAndRiseCpu(Fighter* fighter) { RunCpuRules(fighter, RULES); }
