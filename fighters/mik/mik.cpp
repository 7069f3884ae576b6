// mik's four engine hooks: the action dispatcher, the two enter-state hooks
// and the state dispatcher. mik has no post-action hook and no connects.

#include "fighters/mik/mik.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mik/mik_states.h"
#include "states/common.h"

namespace {

constexpr ShotLungeMoves MOVES = {
    .basic = &MIK_BASIC,
    .normals = &MIK_NORMALS,
    .throws = &MIK_THROWS,
    .d_moves = &MIK_D_MOVES,
    .techniques = &MIK_TECHNIQUES,
    .super_moves = &MIK_SUPER_MOVES,
};

}  // namespace

void mik_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: mik_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: mik_CheckJump(fighter, result); break;
    // mik has no command normals.
    case ACTION_KIND_COMMAND_NORMAL_1:
    case ACTION_KIND_COMMAND_NORMAL_2:
    case ACTION_KIND_COMMAND_NORMAL_3:
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: mik_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: mik_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: mik_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: mik_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

void mik_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

void mik_EnterStateB(StateRecord* state) {}

void mik_RunState(Fighter* fighter, StateRecord* state) {
    // Written before the state runs, so a state entered during the power-up
    // keeps its hardness to its end even after the power-up has moved on.
    DeclarePowerUpDefence(fighter, POWER_UP_COST_2000, MIK_POWERED_DEFENCE);
    // Guard, stun, recoveries, being held, throw clash, the power cancels and
    // the absorb stance's block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    if (RunShotLungeState(fighter, state, &MOVES)) return;
    ReportStateWithoutEntry(fighter, state->current);
}
