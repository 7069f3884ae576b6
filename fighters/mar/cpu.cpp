// mar's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 to 3 look at no distance; the
// others belong to the near (N), middle (M) or far (F) band. mar guards or
// soaks up a threat with the absorb stance and never parries.

#include "fighters/kit/cpu_rules.h"
#include "fighters/mar/mar.h"

namespace {

// Commands, as mar's checks read them.
constexpr int16_t DASH_A = 2;              // 91
constexpr int16_t DASH_B = 3;              // 92
constexpr int16_t DASH_C = 4;              // 93
constexpr int16_t BLAST_WEAK = 16;         // 103
constexpr int16_t BLAST_STRONG = 17;       // 104
constexpr int16_t SPIN_WEAK = 20;          // 109, 112 in the air
constexpr int16_t SPIN_STRONG = 21;        // 110, 113 in the air
constexpr int16_t SPIN_C = 22;             // 111 (114) with 1000 power, else 110 (113)
constexpr int16_t ABSORB = 23;             // 44, 47 in the air
constexpr int16_t HIGH_BLAST_WEAK = 24;    // 118
constexpr int16_t HIGH_BLAST_STRONG = 25;  // 119
constexpr int16_t SUPER = 65;              // 130 with 3000 power
constexpr int32_t THROW_RANGE = 1000;
constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t SUPER_POWER = 3000;

// clang-format off
constexpr CpuRule MAR_CPU[] = {
    // 1 launched, air recovery allowed; 1 launched otherwise
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // 2 held: forward + C now and then, and nothing else
    {.own_state = STATE_HELD_BY_OPPONENT,
     .steps = {{.gate = CPU_CHANCE, .value = 25, .lines = CPU_FORWARD | CPU_TAP_C}}},

    // N1 threatened: the EX spin (the power looked at before the chance), the
    // absorb stance or the weak spin, else the guard
    {.band = CPU_NEAR, .threatened = 1, .chance = 1,
     .steps = {{.min_power = EX_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 100, .command = SPIN_C, .other = 2},
               {.gate = CPU_CHANCE, .value = 50, .then = 3, .other = 5},
               {.gate = CPU_CHANCE, .value = 2, .command = ABSORB, .other = 4},
               {.command = SPIN_WEAK},
               {.guard = 1}}},
    // N2 the opponent is stunned: stand B on into the weak high blast, air A into the weak spin
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .command = HIGH_BLAST_WEAK, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_AIR_A, .command = SPIN_WEAK}}},
    // N3 very close to an opponent on the floor: the throw
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 100,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N4 the opponent crouches: dash A, else a jump in
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = DASH_A, .other = 1},
               {.lines = CPU_UP | CPU_FORWARD}}},
    // N5 the opponent falls: C, else the strong spin
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 10, .lines = CPU_TAP_C, .other = 1},
               {.command = SPIN_STRONG}}},
    // N6 falling: air B, else air A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    // N7, N8 a hit absorbed, on the ground or in the air: the weak spin back
    {.band = CPU_NEAR, .own_state = STATE_ABSORB_RECOIL, .chance = 10, .steps = {{.command = SPIN_WEAK}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_ABSORB_RECOIL, .chance = 10, .steps = {{.command = SPIN_WEAK}}},
    // N9 stand C: the strong high blast
    {.band = CPU_NEAR, .own_state = STATE_STAND_C, .chance = 10, .steps = {{.command = HIGH_BLAST_STRONG}}},
    // N10 now and then: a jump (maybe back) or a crouch; then B, or A
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_BACK, .then = 3, .other = 3},
               {.lines = CPU_DOWN, .then = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // M1 threatened: the super (the power looked at before the chance), else the guard
    {.band = CPU_MIDDLE, .threatened = 1, .chance = 1,
     .steps = {{.min_power = SUPER_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 50, .command = SUPER, .other = 2},
               {.guard = 1}}},
    // M2 the opponent is stunned: stand B on into the weak blast, else dash C
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .command = BLAST_WEAK, .other = 1},
               {.command = DASH_C}}},
    // M3 the opponent dashes in: dash B
    {.band = CPU_MIDDLE, .opponent_state = STATE_DASH, .chance = 20, .steps = {{.command = DASH_B}}},
    // M4 the opponent falls: C, else dash B
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 1}, {.command = DASH_B}}},
    // M5 falling: air C, else air A
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_A}}},
    // M6 a hit absorbed: the weak high blast
    {.band = CPU_MIDDLE, .own_state = STATE_ABSORB_RECOIL, .chance = 10, .steps = {{.command = HIGH_BLAST_WEAK}}},
    // M7 crouch C: the strong high blast
    {.band = CPU_MIDDLE, .own_state = STATE_CROUCH_C, .chance = 10, .steps = {{.command = HIGH_BLAST_STRONG}}},
    // M8 dash C: the strong blast
    {.band = CPU_MIDDLE, .own_state = STATE_DASH_C, .chance = 10, .steps = {{.command = BLAST_STRONG}}},
    // M9 now and then: a jump (maybe back), a crouch, C or B
    {.band = CPU_MIDDLE, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_BACK},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 4},
               {.lines = CPU_TAP_B}}},

    // F1 threatened: the guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1, .steps = {{.guard = 1}}},
    // F2 falling: air C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // F3 dash C: the strong blast
    {.band = CPU_FAR, .own_state = STATE_DASH_C, .chance = 10, .steps = {{.command = BLAST_STRONG}}},
    // F4 now and then: the strong high blast, dash C or the weak blast; mar never walks in
    {.band = CPU_FAR, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .command = HIGH_BLAST_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH_C, .other = 2},
               {.command = BLAST_WEAK}}},
};
// clang-format on

}  // namespace

void mar_RunCpu(Fighter* fighter) { RunCpuRules(fighter, MAR_CPU); }
