// nal's own action checks. Each tries its rules in order; the first that holds
// fills the transition result, and a check that fills nothing lets the scan go
// on to the next lower open kind.

#include <iterator>

#include "engine/action_checks.h"
#include "engine/commands.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/dancer.h"
#include "fighters/kit/shot_lunge.h"
#include "fighters/nal/nal.h"
#include "shell/input.h"

namespace {


constexpr int32_t G = CHECK_SAVE_TURN;  // on the ground the motion runs on into the special
constexpr int32_t S = CHECK_STOP_TURN;  // in the air it stops

// clang-format off
// Commands, with A, B, C: 16..18 down, down-forward, forward; 20..22 down,
// down-back, back; 66..68 forward to back through down.
// {command, state A, flags, {not in states}}
constexpr CommandRule GROUND_SPECIALS[] = {
    {16, NAL_QCF_WEAK,   G},  // 1
    {17, NAL_QCF_STRONG, G},  // 2
    {18, NAL_QCF_STRONG, G},  // 3
    {66, NAL_HCB_WEAK,   G},  // 4
    {67, NAL_HCB_STRONG, G},  // 5
    {68, NAL_HCB_STRONG, G},  // 6
    {20, NAL_QCB_WEAK,   G},  // 7
    {21, NAL_QCB_STRONG, G},  // 8
    {22, NAL_QCB_STRONG, G},  // 9
};
constexpr CommandRule AIR_SPECIALS[] = {
    {16, NAL_AIR_QCF_WEAK,   S},  // 1
    {17, NAL_AIR_QCF_STRONG, S},  // 2
    {18, NAL_AIR_QCF_STRONG, S},  // 3
    {66, NAL_AIR_HCB_WEAK,   S},  // 4
    {67, NAL_AIR_HCB_STRONG, S},  // 5
    {68, NAL_AIR_HCB_STRONG, S},  // 6
    {20, NAL_AIR_QCB_WEAK,   S},  // 7
    {21, NAL_AIR_QCB_STRONG, S},  // 8
    {22, NAL_AIR_QCB_STRONG, S},  // 9
};
// An EX rule whose state is current is passed over for the next.
constexpr CommandRule GROUND_EX_SPECIALS[] = {
    {18, NAL_QCF_EX, G, {NAL_QCF_EX, NAL_AIR_QCF_EX}},  // 1
    {68, NAL_HCB_EX, G, {NAL_HCB_EX, 0}},               // 2
    {22, NAL_QCB_EX, G, {NAL_QCB_EX, NAL_AIR_QCB_EX}},  // 3
};
constexpr CommandRule AIR_EX_SPECIALS[] = {
    {18, NAL_AIR_QCF_EX, S, {NAL_QCF_EX, NAL_AIR_QCF_EX}},            // 1
    {68, NAL_AIR_HCB_EX, S, {NAL_AIR_HCB_EX_OTHER, NAL_AIR_HCB_EX}},  // 2
    {22, NAL_AIR_QCB_EX, S, {NAL_QCB_EX, NAL_AIR_QCB_EX}},            // 3
};
// clang-format on

// The super is the dancers' own (CheckDancerSuper), not the table's.
constexpr ShotLungeChecks CHECKS = {GROUND_SPECIALS,    (int)std::size(GROUND_SPECIALS),
                                    AIR_SPECIALS,       (int)std::size(AIR_SPECIALS),
                                    GROUND_EX_SPECIALS, (int)std::size(GROUND_EX_SPECIALS),
                                    AIR_EX_SPECIALS,    (int)std::size(AIR_EX_SPECIALS),
                                    DANCER_CMD_SUPER,   DANCER_SUPER_COST};

}  // namespace

// Walks, crouches, guards, dashes and poses as the shared ground-move check
// has it, except that only standing turns about.
void nal_CheckGroundMove(Fighter* f, TransitionResult* result) { CheckStandingMove(f, result); }

void nal_CheckJump(Fighter* f, TransitionResult* result) { CheckJumpWithAirDashes(f, result); }

void nal_CheckForwardA(Fighter* f, TransitionResult* result) { CheckForwardANormal(f, result); }

// Offered before kind 4: C with forward on the ground is never the throw
// attempt 83, while C with back still is.
void nal_CheckForwardC(Fighter* f, TransitionResult* result) { CheckForwardCNormal(f, result); }

// In the air only, unlike the kit's ground power-up; the state pays.
void nal_CheckPowerUp(Fighter* f, TransitionResult* result) {
    if (!CommandReady(f, POWER_UP_COMMAND) || f->power_up_mode != POWER_UP_NONE || f->airborne != 1 ||
        f->power < NAL_POWER_UP_COST) {
        return;
    }
    SetTransitionResult(result, STATE_POWER_UP, 0, CHECK_STOP_TURN);
    ResetCommandGroup(f, POWER_UP_COMMAND);
}

void nal_CheckSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeSpecial(f, result, &CHECKS); }
void nal_CheckExSpecial(Fighter* f, TransitionResult* result) { CheckShotLungeExSpecial(f, result, &CHECKS); }
void nal_CheckSuper(Fighter* f, TransitionResult* result) { CheckDancerSuper(f, result, NAL_SUPER); }
