// pat's computer opponent: rule rows run by the kit, tried in order; the
// first that holds decides the frame. Rows 1 to 3 look at no distance; the
// others belong to the near (N), middle (M) or far (F) band.

#include "fighters/kit/cpu_rules.h"
#include "fighters/pat/pat.h"

namespace {

// Commands, as pat's checks read them.
constexpr int16_t DASH = 0;               // 23
constexpr int16_t DASH_B = 3;             // 92, the overhead hop
constexpr int16_t DASH_C = 4;             // 93
constexpr int16_t LUNGE_WEAK = 16;        // 103
constexpr int16_t LUNGE_STRONG = 17;      // 104
constexpr int16_t LUNGE_EX = 18;          // 105 with 1000 power, else 104
constexpr int16_t RISING_WEAK = 24;       // 106
constexpr int16_t RISING_STRONG = 25;     // 107
constexpr int16_t RISING_EX = 26;         // 108 with 1000 power, else 107
constexpr int16_t GRAB_SLAM_WEAK = 44;    // 109: the A full turn
constexpr int16_t GRAB_SLAM_STRONG = 52;  // 110: the B full turn
constexpr int16_t GRAB_SLAM_EX = 60;      // 111 with 1000 power, else 110
constexpr int32_t THROW_RANGE = 1000;
constexpr uint16_t EX_POWER = 1000;

// clang-format off
constexpr CpuRule PAT_CPU[] = {
    // 1 launched, air recovery allowed; 2 launched otherwise; 3 held
    CPU_AIR_RECOVERY_RULE,
    CPU_GROUND_RECOVERY_RULE,
    CPU_THROW_ESCAPE_RULE,

    // N4 a parry just ended: the A grab-slam
    {.band = CPU_NEAR, .own_previous_from = STATE_STAND_PARRY, .own_previous_to = STATE_AIR_PARRY, .chance = 2,
     .steps = {{.command = GRAB_SLAM_WEAK}}},
    // N5 threatened: a reversal now and then, else a parry or the guard
    {.band = CPU_NEAR, .threatened = 1, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 100, .then = 1, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .min_power = EX_POWER, .command = RISING_EX, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .command = RISING_WEAK, .other = 3},
               {.command = RISING_STRONG},
               {.gate = CPU_CHANCE, .value = 10, .parry = 1, .then = 5, .other = 5},
               {.gate = CPU_PARRY_IDLE, .guard = 1}}},
    // N6 the opponent is stunned: the follow-up of the own move, the chain's next link
    {.band = CPU_NEAR, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_STAND_A, .lines = CPU_DOWN | CPU_TAP_A, .other = 1},
               {.gate = CPU_OWN_STATE, .value = STATE_CROUCH_A, .command = LUNGE_WEAK, .other = 2},
               {.gate = CPU_OWN_STATE, .value = PAT_CHAIN_SUPER, .then = 3},
               {.gate = CPU_OWN_VARIANT_AT_MOST, .value = 1, .lines = CPU_TAP_A, .other = 4},
               {.gate = CPU_OWN_VARIANT_AT_MOST, .value = 3, .lines = CPU_TAP_B, .other = 5},
               {.gate = CPU_OWN_VARIANT_AT_MOST, .value = 7, .lines = CPU_TAP_C, .other = 6},
               {.gate = CPU_OWN_VARIANT_AT_MOST, .value = 8, .lines = CPU_FORWARD | CPU_TAP_C}}},
    // N7 very close to an opponent on the floor: the B grab-slam, else the throw
    {.band = CPU_NEAR, .closer_than = THROW_RANGE, .opponent_on_floor = 1, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 10, .command = GRAB_SLAM_STRONG, .other = 1},
               {.lines = CPU_FORWARD | CPU_TAP_C}}},
    // N8 the opponent crouches: the overhead hop
    {.band = CPU_NEAR, .opponent_state = STATE_CROUCH, .chance = 10, .steps = {{.command = DASH_B}}},
    // N9 the opponent falls
    {.band = CPU_NEAR, .opponent_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_DOWN | CPU_TAP_B}}},
    // N10 falling: air B, else air A
    {.band = CPU_NEAR, .own_state = STATE_FALL, .chance = 50,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_A}}},
    // N11 now and then: a jump, forward or back; then B or A
    {.band = CPU_NEAR, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 5, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_FORWARD, .then = 3, .other = 2},
               {.lines = CPU_BACK, .then = 3},
               {.gate = CPU_CHANCE, .value = 5, .lines = CPU_TAP_B, .other = 4},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_A}}},

    // M12 threatened: the EX grab-slam or the EX lunge, else guard
    {.band = CPU_MIDDLE, .threatened = 1, .chance = 1,
     .steps = {{.gate = CPU_CHANCE, .value = 100, .min_power = EX_POWER, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 3, .command = GRAB_SLAM_EX, .other = 2},
               {.command = LUNGE_EX},
               {.guard = 1}}},
    // M13 the opponent is stunned: dash C out of dash A, else the weak lunge
    {.band = CPU_MIDDLE, .opponent_state = STATE_HIT_STUN, .chance = 1,
     .steps = {{.gate = CPU_OWN_STATE, .value = STATE_DASH_A, .command = DASH_C, .other = 1},
               {.command = LUNGE_WEAK}}},
    // M14 the opponent stands: crouching A
    {.band = CPU_MIDDLE, .opponent_state = STATE_STAND, .chance = 10, .steps = {{.lines = CPU_DOWN | CPU_TAP_A}}},
    // M15 the opponent crouches: the overhead hop
    {.band = CPU_MIDDLE, .opponent_state = STATE_CROUCH, .chance = 20, .steps = {{.command = DASH_B}}},
    // M16 the opponent falls: the weak rising strike
    {.band = CPU_MIDDLE, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.command = RISING_WEAK}}},
    // M17 falling: air B, else air C
    {.band = CPU_MIDDLE, .own_state = STATE_FALL, .chance = 10,
     .steps = {{.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_B, .other = 1}, {.lines = CPU_TAP_C}}},
    // M18 dash C: the weak rising strike
    {.band = CPU_MIDDLE, .own_state = STATE_DASH_C, .chance = 10, .steps = {{.command = RISING_WEAK}}},
    // M19 now and then: jump in, crouch, C or B
    {.band = CPU_MIDDLE, .chance = 5,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP | CPU_FORWARD, .other = 1},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_DOWN, .other = 2},
               {.gate = CPU_CHANCE, .value = 2, .lines = CPU_TAP_C, .other = 3},
               {.lines = CPU_TAP_B}}},

    // F20 threatened: guard
    {.band = CPU_FAR, .threatened = 1, .chance = 1, .steps = {{.guard = 1}}},
    // F21 the opponent is stunned: the strong lunge
    {.band = CPU_FAR, .opponent_state = STATE_HIT_STUN, .chance = 1, .steps = {{.command = LUNGE_STRONG}}},
    // F22 the opponent falls: C
    {.band = CPU_FAR, .opponent_state = STATE_FALL, .chance = 10, .steps = {{.lines = CPU_TAP_C}}},
    // F23 the opponent dashes back: dash after it
    {.band = CPU_FAR, .opponent_state = STATE_BACK_DASH, .chance = 10, .steps = {{.command = DASH}}},
    // F24 falling: air C
    {.band = CPU_FAR, .own_state = STATE_FALL, .chance = 20, .steps = {{.lines = CPU_TAP_C}}},
    // F25 dashing: keep running
    {.band = CPU_FAR, .own_state = STATE_DASH, .chance = 0, .steps = {{.lines = CPU_FORWARD}}},
    // F26 now and then: a jump back or forward, or a dash; then the strong lunge or D
    {.band = CPU_FAR, .chance = 15,
     .steps = {{.gate = CPU_CHANCE, .value = 3, .lines = CPU_UP, .then = 1, .other = 3},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_BACK, .then = 4, .other = 2},
               {.gate = CPU_CHANCE, .value = 3, .lines = CPU_FORWARD, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 3, .command = DASH, .then = 4, .other = 4},
               {.gate = CPU_CHANCE, .value = 5, .command = LUNGE_STRONG, .other = 5},
               {.gate = CPU_CHANCE, .value = 10, .lines = CPU_TAP_D}}},
};
// clang-format on

}  // namespace

void pat_RunCpu(Fighter* fighter) { RunCpuRules(fighter, PAT_CPU); }
