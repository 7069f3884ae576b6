// lit's four engine hooks: the action dispatcher, the two enter-state hooks
// and the state dispatcher. lit has no post-action hook and no connects.

#include "fighters/lit/lit.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/lit/lit_states.h"
#include "states/common.h"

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
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: lit_RunIntro(fighter, state); break;
    case STATE_STAND: lit_RunStand(fighter, state); break;
    case STATE_TURN: lit_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: lit_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: lit_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: lit_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: lit_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: lit_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: lit_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: lit_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: lit_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: lit_RunSuperJump(fighter, state); break;
    case STATE_FALL: lit_RunFall(fighter, state); break;
    case STATE_LAND: lit_RunLand(fighter, state); break;
    case STATE_DASH: lit_RunDash(fighter, state); break;
    case STATE_DASH_STOP: lit_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: lit_RunBackDash(fighter, state); break;
    // Routed, though no check of lit's asks for them.
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: lit_RunAirDash(fighter, state); break;
    case STATE_STAND_A: lit_RunStandA(fighter, state); break;
    case STATE_STAND_B: lit_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: lit_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: lit_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: lit_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: lit_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: lit_RunAirA(fighter, state); break;
    case STATE_AIR_B: lit_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: lit_RunAirC(fighter, state); break;
    case STATE_DASH_A: lit_RunDashA(fighter, state); break;
    case STATE_DASH_B: lit_RunDashB(fighter, state); break;
    case STATE_DASH_C: lit_RunDashC(fighter, state); break;
    case STATE_THROW: lit_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: lit_RunAirThrow(fighter, state); break;
    case STATE_HEAL: lit_RunHeal(fighter, state); break;
    case STATE_HEAL_END: lit_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: lit_RunPowerUp(fighter, state); break;
    case LIT_SHOT_WEAK: lit_RunShotWeak(fighter, state); break;
    case LIT_SHOT_STRONG: lit_RunShotStrong(fighter, state); break;
    case LIT_SHOT_EX: lit_RunShotEx(fighter, state); break;
    case LIT_RUSH_WEAK: lit_RunRushWeak(fighter, state); break;
    case LIT_RUSH_STRONG: lit_RunRushStrong(fighter, state); break;
    case LIT_RUSH_EX: lit_RunRushEx(fighter, state); break;
    case LIT_STRIKE_WEAK: lit_RunStrikeWeak(fighter, state); break;
    case LIT_STRIKE_STRONG: lit_RunStrikeStrong(fighter, state); break;
    case LIT_STRIKE_EX: lit_RunStrikeEx(fighter, state); break;
    case LIT_PILLAR_WEAK: lit_RunPillarWeak(fighter, state); break;
    case LIT_PILLAR_STRONG: lit_RunPillarStrong(fighter, state); break;
    case LIT_PILLAR_EX: lit_RunPillarEx(fighter, state); break;
    case LIT_AIR_RUSH_WEAK: lit_RunAirRushWeak(fighter, state); break;
    case LIT_AIR_RUSH_STRONG: lit_RunAirRushStrong(fighter, state); break;
    case LIT_AIR_RUSH_EX: lit_RunAirRushEx(fighter, state); break;
    case STATE_SUPER_1: lit_RunSuper(fighter, state); break;
    case STATE_WIN: lit_RunWin(fighter, state); break;
    // No air-dash fall (28), command normals (94..97), 118..129 or 131.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
