// The computer opponent that mik, mak and lit share: rule rows run by the
// kit's rule routine. What the commands give these fighters when the windows
// are open: 3 and 4 the dash attacks B and C, 16..18 the shots (18 the EX
// shot with 1000 power), 24 and 26 the lunges (26 the EX lunge with 1000
// power). The rows are tried in order; the first that holds ends the frame.
// Near (N) is below 2000 apart, the middle (M) below 4000, far (F) beyond.

#include "fighters/kit/cpu_rules.h"

namespace {

constexpr int16_t CMD_DASH_B = 3;
constexpr int16_t CMD_DASH_C = 4;
constexpr int16_t CMD_SHOT_WEAK = 16;
constexpr int16_t CMD_SHOT_STRONG = 17;
constexpr int16_t CMD_SHOT_C = 18;
constexpr int16_t CMD_LUNGE_WEAK = 24;
constexpr int16_t CMD_LUNGE_C = 26;

constexpr uint16_t EX_POWER = 1000;
constexpr int32_t THROW_RANGE = 1000;

// Threatened: one time in a hundred the EX move with the power for it, else the guard.
constexpr CpuRule Threatened(uint8_t band, int16_t ex_command) {
    return {.band = band,
            .threatened = 1,
            .chance = 1,
            .steps = {{.gate = CPU_CHANCE, .value = 100, .min_power = EX_POWER, .command = ex_command, .other = 1},
                      {.guard = 1}}};
}

// clang-format off
constexpr CpuRule RULES[] = {
    // L launched: a recovery with D
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // H held: forward and C, one time in fifty at difficulty 2
    {.own_state = STATE_HELD_BY_OPPONENT,
     .steps = {{.gate = CPU_CHANCE, .value = 50, .lines = CPU_FORWARD | CPU_TAP_C}}},
    // N1 near and threatened: the EX lunge now and then, else the guard
    Threatened(CPU_NEAR, CMD_LUNGE_C),
    // N2 the opponent in hit stun: down and B after A, the lunge after crouching B, else A
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A,
                .lines = CPU_DOWN | CPU_TAP_B, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_B, .command = CMD_LUNGE_WEAK, .other = 2},
               {.lines = CPU_TAP_A}}},
    // N3 close to an opponent on the floor: forward and C (a throw)
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 50,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N4 the opponent crouching: the dash B command
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 10, .steps = {{.command = CMD_DASH_B}}},
    // N5 the opponent falling: down and C
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // N6 falling: B, else A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 50,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    // N7 air A: air B
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    // N8 air B: air C
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // N9 walking back: on back
    {.band = CPU_NEAR, .own_state = STATE_WALK_BACK, .chance = 10, .steps = {{.lines = CPU_BACK}}},
    // N10 otherwise: a jump (back now and then), a step back, C, or A
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_BACK},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_BACK, .other = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_C, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},
    // M1 middle and threatened: the EX shot now and then, else the guard
    Threatened(CPU_MIDDLE, CMD_SHOT_C),
    // M2 the opponent in hit stun: the weak shot after B, else the strong one
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_CROUCH_B,
                .command = CMD_SHOT_WEAK, .other = 1},
               {.command = CMD_SHOT_STRONG}}},
    // M3 the opponent standing: the dash C command
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = CMD_DASH_C}}},
    // M4 the opponent crouching: the dash B command, half the time
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CMD_DASH_B}}},
    // M5 the opponent falling: down and C
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // M6 falling: B, else C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_C}}},
    // M7 air B: air C
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M8 walking back: on back
    {.band = CPU_MIDDLE, .own_state = STATE_WALK_BACK, .chance = 10, .steps = {{.lines = CPU_BACK}}},
    // M9 otherwise: a jump forward, a crouch, a shot, C, or a step back
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_SHOT_STRONG, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_SHOT_WEAK, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 5},
               {.lines = CPU_BACK}}},
    // F1 far and threatened: the guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1, .steps = {{.guard = 1}}},
    // F2 the opponent in hit stun: the weak shot
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = CMD_SHOT_WEAK}}},
    // F3 the opponent falling: C
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // F4 falling: C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // F5 otherwise: a jump (back, else forward) or a crouch; then a shot
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .then = 4, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_STRONG, .other = 5},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_SHOT_WEAK}}},
};
// clang-format on

}  // namespace

void RunShotAndLungeCpu(Fighter* fighter) { RunCpuRules(fighter, RULES); }
