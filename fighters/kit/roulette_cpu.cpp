// The computer opponent that han and tad share: rule rows run by the kit's
// rule routine. What the commands give these fighters when the windows are
// open: 0 the dash, 3 the dash B, 5 the back dash, 17 the strong rush, 20
// and 21 the shots, 22 the EX shot, 23 the absorb stance, 24 and 25 the
// summons, 26 the EX summon, 65 the roulette super. Near (N) is below 2000
// apart, the middle (M) below 4000, far (F) beyond.

#include "fighters/kit/cpu_rules.h"

namespace {

constexpr int16_t CMD_DASH = 0;
constexpr int16_t CMD_DASH_B = 3;
constexpr int16_t CMD_BACK_DASH = 5;
constexpr int16_t CMD_RUSH_STRONG = 17;
constexpr int16_t CMD_SHOT_WEAK = 20;
constexpr int16_t CMD_SHOT_STRONG = 21;
constexpr int16_t CMD_SHOT_EX = 22;
constexpr int16_t CMD_ABSORB = 23;
constexpr int16_t CMD_SUMMON_WEAK = 24;
constexpr int16_t CMD_SUMMON_STRONG = 25;
constexpr int16_t CMD_SUMMON_EX = 26;
constexpr int16_t CMD_SUPER = 65;

constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t SUPER_POWER = 3000;
constexpr int32_t CLOSE = 1000;
constexpr int32_t LEVEL = 2000;  // the absorb stance only against an attack about level
constexpr int32_t NOT_FAR_BELOW = 2000;
constexpr int32_t ROULETTE = STATE_SUPER_1;

constexpr int32_t AIR_RECOVERY_ALLOWED = 2;

// clang-format off
constexpr CpuRule RULES[] = {
    // The first two rows give their inputs and let the rest run.
    // L launched: a recovery with D, in the air a random direction, else down and a side
    {.own_state = STATE_LAUNCHED,
     .steps = {{.gate = CPU_OWN_RECOVERY, .value = AIR_RECOVERY_ALLOWED, .lines = CPU_TAP_D, .pick_count = 4,
                .picks = {CPU_UP, CPU_BACK, CPU_FORWARD, 0}, .other = 1},
               {.lines = CPU_TAP_D, .pick_count = 3, .picks = {CPU_DOWN | CPU_FORWARD, CPU_DOWN, CPU_DOWN | CPU_BACK}}},
     .continues = 1},
    // H held: forward and C, one time in two at difficulty 2
    {.own_state = STATE_HELD_BY_OPPONENT,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD | CPU_TAP_C}}, .continues = 1},
    // R the roulette spinning: C stops it
    {.own_state = ROULETTE, .chance = 75, .steps = {{.lines = CPU_TAP_C}}},
    // N1 close below a higher opponent with the power: the super
    {.band = CPU_NEAR, .opponent_higher = 1, .closer_than = CLOSE, .min_power = SUPER_POWER,
     .steps = {{.command = CMD_SUPER}}},
    // N2 threatened: the absorb stance against an attack about level now and then, else the guard
    {.band = CPU_NEAR, .threatened = 1, .chance = 1,
     .steps = {{.gate = CPU_LEVEL_WITHIN, .value = LEVEL, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 50, .command = CMD_ABSORB, .other = 2},
               {.guard = 1}}},
    // N3 the opponent in hit stun: C after B, the strong shot after C, up after air B; else nothing
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .command = CMD_SHOT_STRONG, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_UP}}},
    // N4 close to an opponent on the floor: forward and C (a throw)
    {.band = CPU_NEAR, .closer_than = CLOSE, .opponent_on_floor = 1, .chance = 100,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N5 falling: close in, down and C (the dive); else B, or C over an opponent far below
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CLOSER_THAN, .value = CLOSE, .lines = CPU_DOWN | CPU_TAP_C, .other = 1},
               {.gate = CPU_OPPONENT_NOT_FAR_BELOW, .value = NOT_FAR_BELOW, .lines = CPU_TAP_B, .other = 2},
               {.lines = CPU_TAP_C}}},
    // N6 out of the absorb recoil with the power: the EX shot
    {.band = CPU_NEAR, .own_state = STATE_ABSORB_RECOIL, .min_power = EX_POWER, .chance = 20,
     .steps = {{.command = CMD_SHOT_EX}}},
    // N7 out of the air absorb recoil: the strong rush
    {.band = CPU_NEAR, .own_state = STATE_AIR_ABSORB_RECOIL, .chance = 20, .steps = {{.command = CMD_RUSH_STRONG}}},
    // N8, N9 stand A, crouch A: B
    {.band = CPU_NEAR, .own_state = STATE_STAND_A, .chance = 1, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_CROUCH_A, .chance = 1, .steps = {{.lines = CPU_TAP_B}}},
    // N10 crouch B: down and C
    {.band = CPU_NEAR, .own_state = STATE_CROUCH_B, .chance = 10, .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // N11 the opponent standing or guarding standing: down and A
    {.band = CPU_NEAR, .opponent_states = CpuStates(STATE_STAND, STATE_STAND_GUARD, STATE_STAND_GUARD_STUN),
     .chance = 1, .steps = {{.lines = CPU_DOWN | CPU_TAP_A}}},
    // N12 the opponent crouching or guarding low: the weak summon, a jump, or the dash B
    {.band = CPU_NEAR, .opponent_states = CpuStates(STATE_CROUCH, STATE_CROUCH_GUARD, STATE_CROUCH_GUARD_STUN),
     .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CMD_SUMMON_WEAK, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .other = 2},
               {.command = CMD_DASH_B}}},
    // N13 the opponent falling: a jump back, the back dash, or the dash
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP | CPU_BACK, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_BACK_DASH, .other = 2},
               {.command = CMD_DASH}}},
    // N14 otherwise: a jump (back now and then) or a crouch, and A now and then
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_BACK, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},
    // M1 threatened: the guard
    {.band = CPU_MIDDLE, .threatened = 1, .chance = 1, .steps = {{.guard = 1}}},
    // M2 the opponent in hit stun: C after B, else the weak shot
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 1},
               {.command = CMD_SHOT_WEAK}}},
    // M3 falling: B, or C over an opponent far below
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_OPPONENT_NOT_FAR_BELOW, .value = NOT_FAR_BELOW, .lines = CPU_TAP_B, .other = 1},
               {.lines = CPU_TAP_C}}},
    // M4 out of the absorb recoil: the strong shot
    {.band = CPU_MIDDLE, .own_state = STATE_ABSORB_RECOIL, .chance = 10, .steps = {{.command = CMD_SHOT_STRONG}}},
    // M5 crouch B: down and C
    {.band = CPU_MIDDLE, .own_state = STATE_CROUCH_B, .chance = 10, .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // M6 the opponent standing or guarding standing: down and B
    {.band = CPU_MIDDLE, .opponent_states = CpuStates(STATE_STAND, STATE_STAND_GUARD, STATE_STAND_GUARD_STUN),
     .chance = 1, .steps = {{.lines = CPU_DOWN | CPU_TAP_B}}},
    // M7 the opponent crouching or guarding low: the weak summon, or a jump forward
    {.band = CPU_MIDDLE, .opponent_states = CpuStates(STATE_CROUCH, STATE_CROUCH_GUARD, STATE_CROUCH_GUARD_STUN),
     .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = CMD_SUMMON_WEAK, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP | CPU_FORWARD}}},
    // M8 the opponent dashing: B
    {.band = CPU_MIDDLE, .opponent_state = STATE_DASH, .chance = 20, .steps = {{.lines = CPU_TAP_B}}},
    // M9 the opponent falling: the strong summon
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 20, .steps = {{.command = CMD_SUMMON_STRONG}}},
    // M10 otherwise: a jump (forward now and then), a crouch, the weak shot, or B
    {.band = CPU_MIDDLE, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_DOWN, .other = 3},
               {.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_WEAK, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B}}},
    // F1 threatened: the guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1, .steps = {{.guard = 1}}},
    // F2 the opponent falling: the strong shot
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 20, .steps = {{.command = CMD_SHOT_STRONG}}},
    // F3 the opponent dashing: down and B
    {.band = CPU_FAR, .opponent_state = STATE_DASH, .chance = 20, .steps = {{.lines = CPU_DOWN | CPU_TAP_B}}},
    // F4 otherwise: the EX summon with the power, the strong shot, the strong
    // summon, the command normal, the weak shot, or the dash
    {.band = CPU_FAR, .chance = 10,
     .steps = {{.min_power = EX_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 10, .command = CMD_SUMMON_EX, .other = 2},
               {.gate = CPU_CHANCE, .value = 5, .command = CMD_SHOT_STRONG, .other = 3},
               {.gate = CPU_CHANCE, .value = 4, .command = CMD_SUMMON_STRONG, .other = 4},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN | CPU_FORWARD | CPU_TAP_C, .other = 5},
               {.gate = CPU_CHANCE, .value = 2, .command = CMD_SHOT_WEAK, .other = 6},
               {.command = CMD_DASH}}},
};
// clang-format on

}  // namespace

void RunRouletteCpu(Fighter* fighter) { RunCpuRules(fighter, RULES); }
