// zov's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 and 2 look at no distance; the
// others belong to the near (N), middle (M) or far (F) band. The generator is
// shared with the rest of the game, so the order of the chances is part of
// the behaviour.

#include "fighters/kit/cpu_rules.h"
#include "fighters/zov/zov.h"

namespace {

// Commands the rows raise (what zov's checks make of them in brackets).
constexpr int16_t DASH = 0;            // (23)
constexpr int16_t DASH_A = 2;          // (91)
constexpr int16_t DASH_B = 3;          // (92)
constexpr int16_t CHARGE_WEAK = 16;    // (103)
constexpr int16_t CHARGE_STRONG = 17;  // (104)
constexpr int16_t CHARGE_C = 18;       // (105 with 1000 power, else 104)
constexpr int16_t HOP_WEAK = 20;       // (115, 118 in the air)
constexpr int16_t HOP_STRONG = 21;     // (116, 119)
constexpr int16_t HOP_C = 22;          // (117, 120 with 1000 power, else 116, 119)
constexpr int16_t THROW_WEAK = 63;     // (109)
constexpr int16_t THROW_STRONG = 64;   // (110)

constexpr int32_t THROW_RANGE = 1000;
constexpr uint16_t EX_POWER = 1000;
constexpr int32_t ESCAPE = 20;

// In a wall dive (`dive`, chance 10): A or B, where the dive lands.
constexpr CpuRule DiveLanding(uint8_t band, int32_t dive) {
    return {.band = band,
            .own_state = dive,
            .chance = 10,
            .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A, .other = 1}, {.lines = CPU_TAP_B}}};
}

// clang-format off
constexpr CpuRule ZOV_CPU[] = {
    // 1 launched, air recovery allowed; launched otherwise
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    // 2 held: try to break free, and nothing else
    CpuThrowEscapeRule(ESCAPE),

    // N1 threatened: a parry or the guard
    CpuParryGuardRule(CPU_NEAR),
    // N2 the opponent is reeling: go on with the combo; nothing during a charge strike
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_A, .value2 = STATE_CROUCH_A, .lines = CPU_TAP_B,
                .other = 1},                                                                              // 0
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_B, .lines = CPU_TAP_C, .other = 2},               // 1
               {.gate = CPU_OWN_STATE, .value = STATE_STAND_C, .command = CHARGE_WEAK, .other = 3},           // 2
               {.gate = CPU_OWN_STATE_OR, .value = ZOV_CHARGE_STRIKE_WEAK, .value2 = ZOV_CHARGE_STRIKE_STRONG,
                .other = 4},                                                                              // 3
               {.lines = CPU_TAP_A}}},                                                                    // 4
    // N3 close to an opponent on the floor: a command throw now and then, else the throw
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 20,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .command = THROW_STRONG, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .command = THROW_WEAK, .other = 2},
               {.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N4 the opponent crouches: dash A, else forward B
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = DASH_A, .other = 1}, {.lines = CPU_FORWARD | CPU_TAP_B}}},
    // N5 falling: air C or A; N6 air A, N7 air B: chain on
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 50,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 1}, {.lines = CPU_TAP_A}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_A, .chance = 10, .steps = {{.lines = CPU_TAP_B}}},
    {.band = CPU_NEAR, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // N8 now and then: a jump (maybe forward), then forward B, forward A or A
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .lines = CPU_UP, .then = 1, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 2, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD | CPU_TAP_B, .other = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_FORWARD | CPU_TAP_A, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // M1 threatened: the EX hop strike as a reversal, else a parry or the guard
    CpuReversalOrParryGuardRule(CPU_MIDDLE, 50, EX_POWER, HOP_C),
    // M2 the opponent is reeling: C after B, else the strong charge strike
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE_OR, .value = STATE_STAND_B, .value2 = STATE_CROUCH_B, .lines = CPU_TAP_C,
                .other = 1},
               {.gate = CPU_OWN_STATE_OR, .value = ZOV_CHARGE_STRIKE_WEAK, .value2 = ZOV_CHARGE_STRIKE_STRONG,
                .other = 2},
               {.command = CHARGE_STRONG}}},
    // M3 the opponent stands: dash A; M4 it crouches: the strong hop or dash B
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.command = DASH_A}}},
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .command = HOP_STRONG, .other = 1}, {.command = DASH_B}}},
    // M5 the opponent falls: a low C
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 20,
     .steps = {{.lines = CPU_DOWN | CPU_FORWARD | CPU_TAP_C}}},
    // M6 falling: air B or C; M7 air B: C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_C}}},
    {.band = CPU_MIDDLE, .own_state = STATE_AIR_B, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // M8, M9 the wall dives' landing spot
    DiveLanding(CPU_MIDDLE, ZOV_WALL_DIVE_WEAK),
    DiveLanding(CPU_MIDDLE, ZOV_WALL_DIVE_STRONG),
    // M10 now and then: a jump in, a crouch, or a special
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .command = CHARGE_STRONG, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .command = HOP_STRONG, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .command = HOP_WEAK, .other = 5},
               {.lines = CPU_TAP_B}}},

    // F1 threatened: the EX charge strike as a reversal, else a parry or the guard
    CpuReversalOrParryGuardRule(CPU_FAR, 20, EX_POWER, CHARGE_C),
    // F2..F5 punish from afar, or close in
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = CHARGE_STRONG}}},
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10, .steps = {{.command = DASH}}},
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // F6 a dash keeps going (chance 0 always holds, without a draw)
    {.band = CPU_FAR, .own_state = STATE_DASH, .chance = 0, .steps = {{.lines = CPU_FORWARD}}},
    // F7 the wall dives' landing spot, each dive its own row
    DiveLanding(CPU_FAR, ZOV_WALL_DIVE_WEAK),
    DiveLanding(CPU_FAR, ZOV_WALL_DIVE_STRONG),
    DiveLanding(CPU_FAR, ZOV_WALL_DIVE_EX),
    // F8 now and then: a jump (maybe back or forward) or a crouch, then the strong hop or a dash
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .then = 4, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = HOP_STRONG, .other = 5},
               {.gate = CPU_CHANCE, .value = 2, .command = DASH}}},
};
// clang-format on

}  // namespace

void zov_RunCpu(Fighter* fighter) { RunCpuRules(fighter, ZOV_CPU); }
