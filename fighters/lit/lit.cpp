// lit's four engine hooks: the action dispatcher, the two enter-state hooks
// and the state dispatcher. lit has no post-action hook and no connects.

#include "fighters/lit/lit.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/lit/lit_states.h"
#include "states/common.h"

namespace {

constexpr ShotLungeMoves MOVES = {
    .basic = &LIT_BASIC,
    .normals = &LIT_NORMALS,
    .throws = &LIT_THROWS,
    .d_moves = &LIT_D_MOVES,
    .techniques = &LIT_TECHNIQUES,
    .super_moves = &LIT_SUPER_MOVES,
};

}  // namespace

void lit_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: lit_CheckGroundMove(fighter, result); break;
    case ACTION_KIND_JUMP: lit_CheckJump(fighter, result); break;
    // lit has no command normals.
    case ACTION_KIND_COMMAND_NORMAL_1:
    case ACTION_KIND_COMMAND_NORMAL_2:
    case ACTION_KIND_COMMAND_NORMAL_3:
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: lit_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: lit_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: lit_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: lit_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

void lit_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

void lit_EnterStateB(StateRecord* state) {}

void lit_RunState(Fighter* fighter, StateRecord* state) {
    // Written before the state runs, so a state entered during the power-up
    // keeps its hardness to its end even after the power-up has moved on.
    DeclarePowerUpDefence(fighter, POWER_UP_COST_2000, LIT_POWERED_DEFENCE);
    // Guard, stun, recoveries, being held, throw clash, the power cancels and
    // the absorb stance's block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // The fall after an air dash, and the air dashes, are lit's own.
    switch (state->current) {
    case STATE_FALL: lit_RunFall(fighter, state); return;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: lit_RunAirDash(fighter, state); return;
    default: break;
    }
    if (RunShotLungeState(fighter, state, &MOVES)) return;
    ReportStateWithoutEntry(fighter, state->current);
}
