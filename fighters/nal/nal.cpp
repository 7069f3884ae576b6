// nal's five engine hooks: the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher.

#include "fighters/nal/nal.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/nal/nal_states.h"
#include "states/common.h"

void nal_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: nal_CheckGroundMove(fighter, result); break;
    case ACTION_KIND_JUMP: nal_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: nal_CheckForwardA(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: nal_CheckForwardC(fighter, result); break;
    // No third or air command normal: 96 is reached through kind 9.
    case ACTION_KIND_COMMAND_NORMAL_3: break;
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: nal_CheckPowerUp(fighter, result); break;
    // nal has no special, EX or super state to enter: its checks for them
    // would leave it frozen in a state without a script, so no kind offers them.
    case ACTION_KIND_SPECIAL: break;
    case ACTION_KIND_EX_SPECIAL: break;
    case ACTION_KIND_SUPER: break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// The timed guard's input; the transition pass has no case for nal, so it is never read.
void nal_AfterAction(Fighter* fighter) { ReadTimedGuardInput(fighter); }

void nal_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

void nal_EnterStateB(StateRecord* state) {}

void nal_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, the power cancels and
    // the timed guard's block (routed, never entered: nal has no defence
    // system) are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: nal_RunIntro(fighter, state); break;
    case STATE_STAND: nal_RunStand(fighter, state); break;
    case STATE_TURN: nal_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: nal_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: nal_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: nal_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: nal_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: nal_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: nal_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: nal_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: nal_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: nal_RunSuperJump(fighter, state); break;
    case STATE_FALL: nal_RunFall(fighter, state); break;
    case STATE_LAND: nal_RunLand(fighter, state); break;
    case STATE_DASH: nal_RunDash(fighter, state); break;
    case STATE_DASH_STOP: nal_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: nal_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: nal_RunAirDash(fighter, state); break;
    case STATE_AIR_DASH_FALL: nal_RunAirDashFall(fighter, state); break;
    case STATE_STAND_A: nal_RunStandA(fighter, state); break;
    case STATE_STAND_B: nal_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: nal_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: nal_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: nal_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: nal_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: nal_RunAirA(fighter, state); break;
    case STATE_AIR_B: nal_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: nal_RunAirC(fighter, state); break;
    case STATE_DASH_A: nal_RunDashA(fighter, state); break;
    case STATE_DASH_B: nal_RunDashB(fighter, state); break;
    case STATE_DASH_C: nal_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: nal_RunForwardA(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: nal_RunDashStopForwardC(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: nal_RunForwardC(fighter, state); break;
    case STATE_THROW: nal_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: nal_RunAirThrow(fighter, state); break;
    case STATE_HEAL: nal_RunHeal(fighter, state); break;
    case STATE_HEAL_END: nal_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: nal_RunPowerUp(fighter, state); break;
    case STATE_WIN: nal_RunWin(fighter, state); break;
    // The other defence systems' blocks, the air command normal 97 and the
    // special and super states 103..131 run nothing.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
