// dem's computer opponent as rule rows: up close it answers a threat with a
// rising strike or a parry and chains its normals onto a hit, in the middle it
// leaps at a crouching opponent, and from afar it summons and dashes in behind
// its figures.

#include "engine/cpu.h"

#include "fighters/dem/dem.h"
#include "fighters/kit/basic.h"
#include "fighters/kit/cpu_rules.h"

namespace {

constexpr int32_t CMD_DASH = 0;
constexpr int32_t CMD_BACK_DASH = 5;
constexpr int32_t CMD_POWER_UP = 19;
constexpr int32_t CMD_SUPER = 68;

// The opponents against whom a held dem tries hard to escape.
constexpr uint32_t QUICK_ESCAPE_FROM = FighterBit(0) | FighterBit(2) | FighterBit(3) | FighterBit(11) | FighterBit(13) |
                                       FighterBit(15) | FighterBit(18) | FighterBit(20);

// clang-format off
// The guard reaction written into steps at..at+1: a parry now and then, then,
// unless a started parry waits with its window open, the guard.
constexpr void WriteGuardReaction(CpuStep* steps, int8_t at) {
    steps[at] = {.gate = CPU_CHANCE, .value = 10, .parry = 1, .then = (int8_t)(at + 1), .other = (int8_t)(at + 1)};
    steps[at + 1] = {.gate = CPU_NO_OPEN_PARRY, .guard = 1};
}

constexpr CpuRule GuardRule(uint8_t band) {
    CpuRule rule = {.band = band, .threatened = 1, .chance = 1};
    WriteGuardReaction(rule.steps, 0);
    return rule;
}

// N1: a threat: the rising strike now and then, else the guard reaction.
constexpr CpuRule NearThreat() {
    CpuRule rule = {.band = CPU_NEAR, .threatened = 1, .chance = 1,
        .steps = {{.gate = CPU_CHANCE, .value = 50, .then = 1, .other = 3},
                  {.gate = CPU_CHANCE, .value = 2, .command = 24, .other = 2},
                  {.command = 25}}};
    WriteGuardReaction(rule.steps, 3);
    return rule;
}

// A crouching opponent: an EX phantom dash or EX leap with the power, else a
// phantom dash, a leap, or `last`.
constexpr CpuRule AgainstCrouch(uint8_t band, CpuStep last) {
    CpuRule rule = {.band = band, .opponent_states = CpuStates(STATE_CROUCH, STATE_CROUCH_GUARD_STUN), .chance = 10,
        .steps = {{.min_power = DEM_EX_COST, .then = 1, .other = 4},
                  {.gate = CPU_CHANCE, .value = 10, .then = 2, .other = 4},
                  {.gate = CPU_CHANCE, .value = 2, .command = 29, .other = 3},
                  {.command = 22},
                  {.gate = CPU_CHANCE, .value = 3, .command = 27, .other = 5},
                  {.gate = CPU_CHANCE, .value = 2, .command = 20, .other = 6}}};
    rule.steps[6] = last;
    return rule;
}

constexpr CpuRule FarThreat() {
    CpuRule rule = {.band = CPU_FAR, .threatened = 1, .chance = 1,
        .steps = {{.gate = CPU_CHANCE, .value = 20, .min_power = DEM_SUPER_COST, .command = CMD_SUPER, .other = 1}}};
    WriteGuardReaction(rule.steps, 1);
    return rule;
}

// F7: just after a summon, a dash in behind the figure.
constexpr CpuRule AfterSummon(int32_t state) {
    return {.band = CPU_FAR, .own_previous_from = state, .own_previous_to = state, .chance = 1,
            .steps = {{.command = CMD_DASH}}};
}

constexpr CpuRule RULES[] = {
    // Launched: the recovery; held: the throw escape, hard against some.
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    {.own_state = STATE_HELD_BY_OPPONENT, .opponent_fighters = QUICK_ESCAPE_FROM,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD | CPU_TAP_C}}},
    {.own_state = STATE_HELD_BY_OPPONENT,
     .steps = {{.gate = CPU_CHANCE, .value = 150, .lines = CPU_FORWARD | CPU_TAP_C}}},

    // ---- near, below 2000 ----
    NearThreat(),
    // N2: the opponent reels: chain on.
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A, .lines = CPU_TAP_B,
                .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .then = 2, .other = 5},
               {.min_power = DEM_EX_COST, .then = 3, .other = 4},
               {.gate = CPU_CHANCE, .value = 4, .command = 26, .other = 4},
               {.command = 4},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 6},
               {.lines = CPU_TAP_A}}},
    // N3: the opponent flies: after it.
    {.band = CPU_NEAR, .opponent_state = STATE_LAUNCHED, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .lines = CPU_TAP_B, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_B, .lines = CPU_TAP_C, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_C, .then = 3, .other = 5},
               {.gate = CPU_CHANCE, .value = 3, .command = 16, .other = 4},
               {.tap_directions = CPU_UP | CPU_FORWARD},
               {.gate = CPU_OWN_STATE, .value = STATE_DASH_C, .other = 6, .tap_directions = CPU_UP | CPU_FORWARD},
               // Out of the phantom dash, a power cancel.
               {.gate = CPU_OWN_STATE, .value = DEM_PHANTOM_WEAK, .min_power = DEM_EX_COST,
                .lines = CPU_TAP_B | CPU_TAP_C, .other = 7},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 8},
               {.lines = CPU_TAP_A}}},
    // N4: a throw attempt.
    {.band = CPU_NEAR, .closer_than = 1000, .chance = 10, .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N5
    AgainstCrouch(CPU_NEAR, {.lines = CPU_FORWARD | CPU_TAP_B}),
    // N6..N8: in the air, an air normal.
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // N9: a jump in or a crouch, then a button.
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP | CPU_FORWARD, .then = 2, .other = 1},
               {.lines = CPU_DOWN, .then = 2},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // ---- middle, 2000 to 3999 ----
    // M1: under ran's stand B, a low C.
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND_B, .opponent_fighter = 0, .chance = 5,
     .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    GuardRule(CPU_MIDDLE),
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_CROUCH_B,
                .lines = CPU_DOWN | CPU_TAP_C, .other = 1},
               {.command = 17}}},
    {.band = CPU_MIDDLE, .opponent_state = STATE_LAUNCHED, .min_power = DEM_POWER_UP_COST, .chance = 10,
     .steps = {{.command = CMD_POWER_UP}}},
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = 2}}},
    AgainstCrouch(CPU_MIDDLE, {.command = 3}),
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.command = CMD_BACK_DASH}}},
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M10
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN | CPU_TAP_B, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_DOWN | CPU_TAP_C, .other = 5},
               {.lines = CPU_UP}}},

    // ---- far, 4000 and more ----
    FarThreat(),
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 10, .steps = {{.command = 17}}},
    {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .min_power = DEM_POWER_UP_COST, .chance = 10,
     .steps = {{.command = CMD_POWER_UP}}},
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10, .steps = {{.command = CMD_DASH}}},
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    AfterSummon(DEM_SUMMON_WEAK),
    AfterSummon(DEM_SUMMON_STRONG),
    AfterSummon(DEM_SUMMON_EX),
    {.band = CPU_FAR, .own_state = STATE_DASH, .steps = {{.lines = CPU_FORWARD}}},  // keep dashing
    // F9: the power-up, a summon, or a dash in.
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .then = 1, .other = 2},
               {.gate = CPU_NO_POWER_UP, .min_power = DEM_POWER_UP_COST, .command = CMD_POWER_UP, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .min_power = DEM_EX_COST, .command = 18, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .command = 17, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .command = 16, .other = 5},
               {.command = CMD_DASH}}},
};
// clang-format on

}  // namespace

void dem_RunCpu(Fighter* fighter) { RunCpuRules(fighter, RULES); }
