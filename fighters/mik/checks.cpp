// mik's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind. A shot may not start again while its own
// objects are out.

#include <iterator>

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/mik/mik.h"
#include "shell/input.h"

namespace {

constexpr int32_t CMD_SUPER = 68;  // forward to back through down + C

constexpr int32_t M = CHECK_SAVE_TURN;
constexpr int32_t V = CHECK_VALID;

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 24..26 forward, down, down-forward; 63..65 back to forward
// through down.
// {command, state A, flags, {not in states}, refused while this object (to blocking_last) is out}
constexpr CommandRule GROUND_SPECIALS[] = {
    {63, MIK_SCATTER_WEAK,   M, {0, 0}},                                                           //  1
    {64, MIK_SCATTER_STRONG, M, {0, 0}},                                                           //  2
    {65, MIK_SCATTER_STRONG, M, {0, 0}},                                                           //  3
    {24, MIK_LUNGE_WEAK,     M, {0, 0}},                                                           //  4
    {25, MIK_LUNGE_STRONG,   M, {0, 0}},                                                           //  5
    {26, MIK_LUNGE_STRONG,   M, {0, 0}},                                                           //  6
    {16, MIK_SHOT_WEAK,      M, {0, 0}, MIK_OBJ_SHOT_WEAK_FLASH, 0, MIK_OBJ_SHOT_WEAK},            //  7
    {17, MIK_SHOT_STRONG,    M, {0, 0}, MIK_OBJ_SHOT_STRONG_FLASH, 0, MIK_OBJ_SHOT_STRONG},        //  8
    {18, MIK_SHOT_STRONG,    M, {0, 0}, MIK_OBJ_SHOT_STRONG_FLASH, 0, MIK_OBJ_SHOT_STRONG},        //  9
    {20, MIK_STRIKE_WEAK,    M, {0, 0}},                                                           // 10
    {21, MIK_STRIKE_STRONG,  M, {0, 0}},                                                           // 11
    {22, MIK_STRIKE_STRONG,  M, {0, 0}},                                                           // 12
};
// In the air the state spends the air special itself.
constexpr CommandRule AIR_SPECIALS[] = {
    {24, MIK_AIR_LUNGE_WEAK,   V, {0, 0}},                                                         // 1
    {25, MIK_AIR_LUNGE_STRONG, V, {0, 0}},                                                         // 2
    {26, MIK_AIR_LUNGE_STRONG, V, {0, 0}},                                                         // 3
};
// The EX states spend the power themselves.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {65, MIK_SCATTER_EX, M, {MIK_SCATTER_EX, 0}},                                                  // 1
    {26, MIK_LUNGE_EX,   M, {MIK_LUNGE_EX, MIK_AIR_LUNGE_EX}},                                     // 2
    {18, MIK_SHOT_EX,    M, {MIK_SHOT_EX, 0}, MIK_OBJ_SHOT_EX_FLASH, 0, MIK_OBJ_SHOT_EX},          // 3
    {22, MIK_STRIKE_EX,  M, {MIK_STRIKE_EX, 0}},                                                   // 4
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {26, MIK_AIR_LUNGE_EX, V, {MIK_LUNGE_EX, MIK_AIR_LUNGE_EX}},                                   // 1
};
// clang-format on

constexpr ShotLungeChecks CHECKS = {
    GROUND_SPECIALS, std::size(GROUND_SPECIALS), AIR_SPECIALS, std::size(AIR_SPECIALS),
    GROUND_EX_SPECIALS, std::size(GROUND_EX_SPECIALS), AIR_EX_SPECIALS, std::size(AIR_EX_SPECIALS),
    CMD_SUPER, MIK_SUPER_COST,
};

}  // namespace

void mik_CheckMove(Fighter* f, TransitionResult* result) { CheckAbsorbGroundMove(f, result); }

void mik_CheckJump(Fighter* f, TransitionResult* result) { CheckAbsorbJump(f, result); }

void mik_CheckPowerUp(Fighter* f, TransitionResult* result) {
    // The power is paid by the power-up state itself, on its sixth frame.
    CheckPowerUpCommand(f, result, POWER_UP_COMMAND_DOWN, MIK_POWER_UP_COST);
}

void mik_CheckSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeSpecial(f, result, &CHECKS); }
void mik_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeExSpecial(f, result, &CHECKS); }
void mik_CheckSuper(Fighter* f, TransitionResult* result) { CheckShotLungeSuper(f, result, &CHECKS); }
