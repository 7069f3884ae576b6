// hat's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 to 3 look at no distance; the
// others belong to the near (N), middle (M) or far (F) band.

#include "fighters/hat/hat.h"
#include "fighters/hat/hat_cpu.h"
#include "fighters/kit/cpu_rules.h"

namespace {

// Commands, as hat's checks read them.
constexpr int16_t DASH = 0;          // dash, or air dash in the air
constexpr int16_t DASH_A = 2;        // the hop (91)
constexpr int16_t RUSH_WEAK = 16;    // 103
constexpr int16_t RUSH_STRONG = 17;  // 104
constexpr int16_t RUSH_EX = 18;      // 105 with 1000 power, else 104
constexpr int16_t POWER_UP = 19;     // 102
constexpr int16_t BREAKER_EX = 22;   // 111 with 2000 power, else 110
constexpr int16_t GRAB_WEAK = 27;    // 106, in the air 118
constexpr int16_t GRAB_STRONG = 28;  // 107, in the air 119
constexpr int16_t GRAB_EX = 29;      // 108 with 1000 power, else 107; in the air 120 or 119
constexpr int16_t SUPER = 68;        // 130 with 3000 power
constexpr int32_t OPPONENT_HAT = FIGHTER_HAT;
constexpr int32_t TOO_CLOSE = 1000;
constexpr int32_t LOW_LIFE = 5000;

// Guard, or the EX move when the chance and the power allow.
constexpr CpuRule GuardOrEx(uint8_t band, int16_t command, uint16_t power) {
    return {
        .band = band,
        .threatened = 1,
        .chance = 1,
        .steps = {{.gate = CPU_CHANCE, .value = 50, .min_power = power, .command = command, .other = 1}, {.guard = 1}}};
}

// The power-up when low on life, else the shared wander with the rushes and the dash.
constexpr CpuRule FarWander() {
    CpuRule rule = {.band = CPU_FAR, .chance = 15};
    rule.steps[0] = {
        .gate = CPU_LOW_LIFE_READY, .value = LOW_LIFE, .min_power = 1000, .command = POWER_UP, .then = 5, .other = 1};
    WriteJumpThenCommands(rule.steps, 1, RUSH_STRONG, RUSH_WEAK, DASH);
    return rule;
}

// clang-format off
constexpr CpuRule HAT_CPU[] = {
    // 1 launched, air recovery allowed; 2 launched otherwise; 3 held
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    CPU_THROW_ESCAPE_RULE,

    // N1 another hat's stand B: crouch under it
    {.band = CPU_NEAR, .opponent_state = STATE_STAND_B, .opponent_fighter = OPPONENT_HAT, .chance = 5,
     .steps = {{.lines = CPU_DOWN | CPU_TAP_A}}},
    // N2 threatened: the EX rush, or guard
    GuardOrEx(CPU_NEAR, RUSH_EX, 1000),
    // N3 the opponent is stunned: the follow-up of the own normal
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_A, .lines = CPU_DOWN | CPU_TAP_C, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_A, .lines = CPU_TAP_B, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 3},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .lines = CPU_DOWN | CPU_TAP_C, .other = 4},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_C, .command = RUSH_STRONG, .other = 5},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 6},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_B, .other = 7},
               {.lines = CPU_DOWN | CPU_TAP_A}}},
    // N4 very close to an opponent on the floor: the throw
    {.band = CPU_NEAR, .closer_than = TOO_CLOSE, .opponent_on_floor = 1, .chance = 20,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N5 the opponent crouches: the hop
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 10, .steps = {{.command = DASH_A}}},
    // N6 the opponent falls
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // N7 falling: air C, else air A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_A}}},
    // N8 air A, N9 air B, N10 air B again: chain on
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_COMMAND_NORMAL_1, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // N11 now and then: jump (maybe forward) or crouch, then B or A
    {.band = CPU_NEAR, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // M1 another hat's stand B
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND_B, .opponent_fighter = OPPONENT_HAT, .chance = 10,
     .steps = {{.lines = CPU_DOWN | CPU_TAP_A}}},
    // M2 threatened: the EX grab, or guard
    GuardOrEx(CPU_MIDDLE, GRAB_EX, 1000),
    // M3 the opponent is stunned
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_A, .lines = CPU_TAP_B, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_A, .lines = CPU_TAP_B, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 3},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .lines = CPU_DOWN | CPU_TAP_C, .other = 4},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_C, .command = RUSH_STRONG, .other = 5},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 6},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_B, .other = 7},
               {.gate = CPU_OWN_STATE, .value = STATE_COMMAND_NORMAL_1, .lines = CPU_TAP_C, .other = 8},
               {.command = RUSH_STRONG}}},
    // M4 the opponent is launched: the strong grab
    {.band = CPU_MIDDLE, .opponent_state = STATE_LAUNCHED, .chance = 1, .steps = {{.command = GRAB_STRONG}}},
    // M5 the opponent stands: the weak grab
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = GRAB_WEAK}}},
    // M6 the opponent crouches: the hop, or a jump in
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = DASH_A, .other = 1}, {.lines = CPU_UP | CPU_FORWARD}}},
    // M7 the opponent falls: the EX grab with plenty of power, else stand C
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 10, .min_power = 3000, .command = GRAB_EX, .other = 1},
               {.lines = CPU_TAP_C}}},
    // M8 falling: up, an air dash, or air C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH, .other = 2},
               {.lines = CPU_TAP_C}}},
    // M9 air B, M10 air B again: chain on
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_MIDDLE, .own_state = STATE_COMMAND_NORMAL_1, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M11 now and then: jump in, crouch, C or B
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 3},
               {.lines = CPU_TAP_B}}},

    // F1 threatened: the EX breaker, the super, or guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 50, .min_power = 2000, .command = BREAKER_EX, .other = 1},
               {.gate = CPU_CHANCE, .value = 50, .min_power = 3000, .command = SUPER, .other = 2},
               {.guard = 1}}},
    // F2 the opponent is stunned: the weak grab; F3, F4 launched or falling: the strong grab
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = GRAB_WEAK}}},
    {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .chance = 1, .steps = {{.command = GRAB_STRONG}}},
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.command = GRAB_STRONG}}},
    // F5 falling: the air dash
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.command = DASH}}},
    // F6 dashing: keep running
    {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},
    // F7 now and then: the power-up when low, else a jump or a step; then a rush or a dash
    FarWander(),
};
// clang-format on

}  // namespace

void RunHatCpuRules(Fighter* fighter) { RunCpuRules(fighter, HAT_CPU); }

void hat_RunCpu(Fighter* fighter) { RunHatCpuRules(fighter); }
