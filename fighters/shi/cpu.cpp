// shi's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 and 2 look at no distance; the
// others belong to the near (N), middle (M) or far (F) band. Close by, shi
// guards with back and D, its push guard.

#include "fighters/kit/cpu_rules.h"
#include "fighters/shi/shi.h"

namespace {

// Commands, as shi's checks read them.
constexpr int16_t DASH_B = 3;         // the dash attack (92)
constexpr int16_t BURST_WEAK = 16;    // 103, in the air 115
constexpr int16_t BURST_STRONG = 17;  // 104, in the air 116
constexpr int16_t BARRIER_EX = 22;    // 111 with 1000 power, else 110
constexpr int16_t BLAST_WEAK = 24;    // 106, in the air 124
constexpr int16_t BLAST_STRONG = 25;  // 107, in the air 125
constexpr int16_t SUPER = 84;         // 130 with 3000 power
constexpr int32_t THROW_REACH = 1000;
constexpr int32_t THROW_HEIGHT = 500;
constexpr uint16_t EX_POWER = 1000;
constexpr uint16_t SUPER_POWER = 3000;

// Guard; close by with D held too, which is the push guard.
constexpr CpuRule Guard(uint8_t band, uint8_t buttons) {
    return {.band = band, .threatened = 1, .chance = 1, .steps = {{.guard = 1, .hold_buttons = buttons}}};
}

// clang-format off
constexpr CpuRule SHI_CPU[] = {
    // 1 launched: a recovery, then D
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // 2 held: try the throw escape now and then, nothing else
    {.own_state = STATE_HELD_BY_OPPONENT,
     .steps = {{.gate = CPU_CHANCE, .value = 15, .lines = CPU_FORWARD | CPU_TAP_C}}},

    // N1 threatened: the push guard
    Guard(CPU_NEAR, CPU_TAP_D),
    // N2 the opponent is stunned: the follow-up of the own normal
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_A, .lines = CPU_TAP_B, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 2},
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .command = BURST_WEAK, .other = 3},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_A, .lines = CPU_DOWN | CPU_TAP_B, .other = 4},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_B, .lines = CPU_DOWN | CPU_TAP_C, .other = 5},
               {.lines = CPU_TAP_A}}},
    // N3 very close and level: the throw
    {.band = CPU_NEAR, .closer_than = THROW_REACH, .height_below = THROW_HEIGHT, .chance = 50,
     .steps = {{.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N4 the opponent is launched: the EX barrier now and then with the power, else the weak blast
    {.band = CPU_NEAR, .opponent_state = STATE_LAUNCHED, .chance = 10,
     .steps = {{.min_power = EX_POWER, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .command = BARRIER_EX, .other = 2},
               {.command = BLAST_WEAK}}},
    // N5 falling: air A; N6 after the air dash: air B
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_A}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_DASH_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    // N7 now and then: maybe crouch, then B or A
    {.band = CPU_NEAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .then = 1, .other = 1},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // M1 threatened: guard
    Guard(CPU_MIDDLE, 0),
    // M2 the opponent is stunned: the dash attack out of crouching B, else the weak burst
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_CROUCH_B, .command = DASH_B, .other = 1},
               {.command = BURST_WEAK}}},
    // M3 the opponent is launched: the strong blast
    {.band = CPU_MIDDLE, .opponent_state = STATE_LAUNCHED, .chance = 10, .steps = {{.command = BLAST_STRONG}}},
    // M4 falling: air C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M5 landing with the power: the super
    {.band = CPU_MIDDLE, .own_state = STATE_LAND, .min_power = SUPER_POWER, .chance = 20,
     .steps = {{.command = SUPER}}},
    // M6 now and then: a jump (back or forward), a crouch, C or B
    {.band = CPU_MIDDLE, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 5},
               {.lines = CPU_TAP_B}}},

    // F1 threatened: guard
    Guard(CPU_FAR, 0),
    // F2 the opponent is stunned: the weak burst
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = BURST_WEAK}}},
    // F3 the opponent falls: crouching C
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_DOWN | CPU_TAP_C}}},
    // F4 the opponent is launched: the strong blast
    {.band = CPU_FAR, .opponent_state = STATE_LAUNCHED, .chance = 10, .steps = {{.command = BLAST_STRONG}}},
    // F5 falling: air C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // F6 landing with the power: the super
    {.band = CPU_FAR, .own_state = STATE_LAND, .min_power = SUPER_POWER, .chance = 20,
     .steps = {{.command = SUPER}}},
    // F7 now and then: a jump (back or forward) or a crouch; then the strong burst or C
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_BACK, .then = 4, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = BURST_STRONG, .other = 5},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C}}},
};
// clang-format on

}  // namespace

void shi_RunCpu(Fighter* fighter) { RunCpuRules(fighter, SHI_CPU); }
