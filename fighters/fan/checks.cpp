// fan's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.

#include <iterator>

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/fan/fan.h"
#include "fighters/kit/dancer.h"
#include "fighters/kit/shot_lunge.h"
#include "shell/input.h"

namespace {

constexpr uint16_t HALF_POWER_CANCEL_COST = 500;

constexpr int32_t M = CHECK_SAVE_TURN;  // the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 63..65 back to forward through down; 66..68 forward to
// back through down. A rule is refused (and the list ends) while fan owns an
// object of its kinds.
// {command, state A, flags, {not in states}, blocking kind[, 0 (power: the check tests it), last blocking kind]}
constexpr CommandRule GROUND_SPECIALS[] = {
    {16, FAN_BLAST_WEAK,        M, {0, 0}, FAN_OBJ_BLAST_NEAR, 0, FAN_OBJ_BLAST_AHEAD},       // 1
    {17, FAN_BLAST_STRONG,      M, {0, 0}, FAN_OBJ_BLAST_STRONG},             // 2
    {18, FAN_BLAST_STRONG,      M, {0, 0}, FAN_OBJ_BLAST_STRONG},             // 3
    {66, FAN_FLASH_DASH_WEAK,   M, {0, 0}},                                                  // 4
    {67, FAN_FLASH_DASH_STRONG, M, {0, 0}},                                                  // 5
    {68, FAN_FLASH_DASH_STRONG, M, {0, 0}},                                                  // 6
    {20, FAN_SHOT_WEAK,         M, {0, 0}, FAN_OBJ_SHOT_WEAK},           // 7
    {21, FAN_SHOT_STRONG,       M, {0, 0}, FAN_OBJ_SHOT_STRONG},       // 8
    {22, FAN_SHOT_STRONG,       M, {0, 0}, FAN_OBJ_SHOT_STRONG},       // 9
};
constexpr CommandRule AIR_SPECIALS[] = {
    {63, FAN_AIR_STRIKE_WEAK,   S, {0, 0}},                                                  // 1
    {64, FAN_AIR_STRIKE_STRONG, S, {0, 0}},                                                  // 2
    {65, FAN_AIR_STRIKE_STRONG, S, {0, 0}},                                                  // 3
    {16, FAN_AIR_BLAST_WEAK,    S, {0, 0}, FAN_OBJ_AIR_BLAST},     // 4
    {17, FAN_AIR_BLAST_STRONG,  S, {0, 0}, FAN_OBJ_FLOOR_BLAST}, // 5
    {18, FAN_AIR_BLAST_STRONG,  S, {0, 0}, FAN_OBJ_FLOOR_BLAST}, // 6
    {20, FAN_AIR_SHOT_WEAK,     S, {0, 0}, FAN_OBJ_DIVING_SHOT_WEAK},     // 7
    {21, FAN_AIR_SHOT_STRONG,   S, {0, 0}, FAN_OBJ_DIVING_SHOT_STRONG}, // 8
    {22, FAN_AIR_SHOT_STRONG,   S, {0, 0}, FAN_OBJ_DIVING_SHOT_STRONG}, // 9
};
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {18, FAN_BLAST_EX,      M, {FAN_BLAST_EX, FAN_AIR_BLAST_EX}, FAN_OBJ_ORBIT_0, 0, FAN_OBJ_ORBIT_7},        // 1
    {68, FAN_FLASH_DASH_EX, M, {FAN_FLASH_DASH_EX, 0}},                                                          // 2
    {22, FAN_SHOT_EX,       M, {FAN_SHOT_EX, FAN_AIR_SHOT_EX}, FAN_OBJ_EX_SHOT, 0, FAN_OBJ_EX_DELAYED_SHOT_3},       // 3
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {65, FAN_AIR_STRIKE_EX, S, {FAN_AIR_STRIKE_EX, 0}},                                                          // 1
    {18, FAN_AIR_BLAST_EX,  S, {FAN_BLAST_EX, FAN_AIR_BLAST_EX}, FAN_OBJ_EX_AIR_BLAST},    // 2
    {22, FAN_AIR_SHOT_EX,   S, {FAN_SHOT_EX, FAN_AIR_SHOT_EX}, FAN_OBJ_EX_DIVING_SHOT, 0, FAN_OBJ_STRIKE_FORWARD},  // 3
};
// clang-format on

// The super is the dancers' own (CheckDancerSuper), not the table's.
constexpr ShotLungeChecks CHECKS = {GROUND_SPECIALS,    (int)std::size(GROUND_SPECIALS),
                                    AIR_SPECIALS,       (int)std::size(AIR_SPECIALS),
                                    GROUND_EX_SPECIALS, (int)std::size(GROUND_EX_SPECIALS),
                                    AIR_EX_SPECIALS,    (int)std::size(AIR_EX_SPECIALS),
                                    DANCER_CMD_SUPER,   DANCER_SUPER_COST};

}  // namespace

void fan_CheckMove(Fighter* f, TransitionResult* result) {
    // fan walks, crouches, guards, dashes and poses as the shared ground-move
    // check has it, except that only standing turns about: a turn under way
    // is not started again.
    CheckStandingMove(f, result);
}

void fan_CheckJump(Fighter* f, TransitionResult* result) { CheckJumpWithAirDashes(f, result); }

void fan_CheckCommandNormal1(Fighter* f, TransitionResult* result) { CheckForwardANormal(f, result); }

void fan_CheckCommandNormal2(Fighter* f, TransitionResult* result) { CheckForwardCNormal(f, result); }

// The power is paid by the power-up state itself.
void fan_CheckPowerUp(Fighter* f, TransitionResult* result) { CheckPowerUpCommand(f, result, POWER_UP_COMMAND, FAN_POWER_UP_COST); }

void fan_CheckSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeSpecial(f, result, &CHECKS); }
void fan_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeExSpecial(f, result, &CHECKS); }
void fan_CheckSuper(Fighter* f, TransitionResult* result) { CheckDancerSuper(f, result, STATE_SUPER_1); }

void fan_CheckHalfPowerCancel(Fighter* f, TransitionResult* result) {
    // B and C within 3 frames of each other, in either order.
    const bool pair = (f->press_timer3[INPUT_B] != 0 && Pressed(f, INPUT_C)) ||
                      (Pressed(f, INPUT_B) && f->press_timer3[INPUT_C] != 0);
    if (!pair) return;
    // fan's own power-up waives the price and the once-a-combo rule.
    if (f->power_up_mode != POWER_UP_COST_1000 &&
        (f->power < HALF_POWER_CANCEL_COST || f->half_power_cancels_used != 0)) {
        return;
    }
    if (f->airborne != 1) SetTransitionResult(result, STATE_HALF_POWER_CANCEL, 0, CHECK_TURN);
    else if (f->pos_y < AIR_ATTACK_CEILING_Y) SetTransitionResult(result, STATE_AIR_HALF_POWER_CANCEL, 0, CHECK_TURN);
}
