// fan's five engine hooks: the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher.

#include "fighters/fan/fan.h"

#include "engine/action_checks.h"
#include "fighters/fan/fan_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

// Each of fan's own kinds goes to fan's check, and kinds 3 and 7 (command normal 3 and air command
// normal) write nothing to result. Every kind without a case, such as the timed guard's, falls to
// CheckSharedAction. Kind 21 therefore never reaches the shared half power cancel check.
void fan_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: fan_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: fan_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: fan_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: fan_CheckCommandNormal2(fighter, result); break;
    // fan has no third or air command normal: 96 is reached through kind 9.
    case ACTION_KIND_COMMAND_NORMAL_3: break;
    // Like kind 3 above, this case leaves result exactly as the caller passed it.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: fan_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: fan_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: fan_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: fan_CheckSuper(fighter, result); break;
    // fan's own, in place of the shared half power cancel.
    case ACTION_KIND_HALF_POWER_CANCEL: fan_CheckHalfPowerCancel(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Read every frame, whether or not the scan started a move.
void fan_AfterAction(Fighter* fighter) { ReadTimedGuardInput(fighter); }

// fan_EnterState only forwards the record to SetJumpFamilyVariant, so fan adds nothing of its own
// on entering a state.
void fan_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// This hook is deliberately empty: fan does nothing for any state here.
void fan_EnterStateB(StateRecord* state) {}

// RunSharedState runs first and ends the frame when it returns true. Any state id it handles is
// never reached by fan's switch, even where a case below names it.
void fan_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, the full power cancels
    // and the timed guard's own block are shared by every fighter; the half
    // power cancels come back here.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    // The empty state does nothing and is not reported as a state without an entry.
    case STATE_NONE: break;
    case STATE_INTRO: fan_RunIntro(fighter, state); break;
    case STATE_STAND: fan_RunStand(fighter, state); break;
    case STATE_TURN: fan_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: fan_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: fan_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: fan_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: fan_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: fan_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: fan_RunCrouchTurn(fighter, state); break;
    // All three ground jumps share fan_RunJump, which gets the same record with its current id.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: fan_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: fan_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: fan_RunSuperJump(fighter, state); break;
    case STATE_FALL: fan_RunFall(fighter, state); break;
    case STATE_LAND: fan_RunLand(fighter, state); break;
    case STATE_DASH: fan_RunDash(fighter, state); break;
    case STATE_DASH_STOP: fan_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: fan_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: fan_RunAirDash(fighter, state); break;
    case STATE_AIR_DASH_FALL: fan_RunAirDashFall(fighter, state); break;
    case STATE_STAND_A: fan_RunStandA(fighter, state); break;
    case STATE_STAND_B: fan_RunStandB(fighter, state); break;
    // The throw attempt runs the standing C row too. fan_RunStandC arms the attempt on the move's
    // first frame and draws the swing's trail by step, clamping steps past 8 to the last trail
    // entry.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: fan_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: fan_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: fan_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: fan_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: fan_RunAirA(fighter, state); break;
    case STATE_AIR_B: fan_RunAirB(fighter, state); break;
    // The air throw attempt shares the air C function, which passes AIR_THROW_REACH_X to
    // RunDancerAirNormal just as air A and B do.
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: fan_RunAirC(fighter, state); break;
    case STATE_DASH_A: fan_RunDashA(fighter, state); break;
    case STATE_DASH_B: fan_RunDashB(fighter, state); break;
    case STATE_DASH_C: fan_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: fan_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: fan_RunCommandNormal2(fighter, state); break;
    // Command normal 3 reuses command normal 2's row but runs it through RunDancerForwardCThrow,
    // which is how it also throws.
    case STATE_COMMAND_NORMAL_3: fan_RunCommandNormal3(fighter, state); break;
    case STATE_THROW: fan_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: fan_RunAirThrow(fighter, state); break;
    // The heal and its end run on the single HEAL row from d_moves.cpp, so a change to that row
    // affects both.
    case STATE_HEAL: fan_RunHeal(fighter, state); break;
    case STATE_HEAL_END: fan_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: fan_RunPowerUp(fighter, state); break;
    // Both half power cancels cost 500 power, or 0 when the record's entry_power_up equals
    // POWER_UP_COST_1000. The ground one passes 0 to RunHalfPowerCancelCosting and the air one
    // passes 1.
    case STATE_HALF_POWER_CANCEL: fan_RunHalfPowerCancel(fighter, state); break;
    case STATE_AIR_HALF_POWER_CANCEL: fan_RunAirHalfPowerCancel(fighter, state); break;
    // fan's special ids run 103 to 114 and then 118 to 123. Ids 115 to 117 are skipped and fall to
    // the default case.
    case FAN_SHOT_WEAK: fan_RunShotWeak(fighter, state); break;
    case FAN_SHOT_STRONG: fan_RunShotStrong(fighter, state); break;
    case FAN_SHOT_EX: fan_RunShotEx(fighter, state); break;
    case FAN_AIR_SHOT_WEAK: fan_RunAirShotWeak(fighter, state); break;
    case FAN_AIR_SHOT_STRONG: fan_RunAirShotStrong(fighter, state); break;
    case FAN_AIR_SHOT_EX: fan_RunAirShotEx(fighter, state); break;
    case FAN_BLAST_WEAK: fan_RunBlastWeak(fighter, state); break;
    case FAN_BLAST_STRONG: fan_RunBlastStrong(fighter, state); break;
    case FAN_BLAST_EX: fan_RunBlastEx(fighter, state); break;
    case FAN_AIR_BLAST_WEAK: fan_RunAirBlastWeak(fighter, state); break;
    case FAN_AIR_BLAST_STRONG: fan_RunAirBlastStrong(fighter, state); break;
    case FAN_AIR_BLAST_EX: fan_RunAirBlastEx(fighter, state); break;
    case FAN_AIR_STRIKE_WEAK: fan_RunAirStrikeWeak(fighter, state); break;
    case FAN_AIR_STRIKE_STRONG: fan_RunAirStrikeStrong(fighter, state); break;
    case FAN_AIR_STRIKE_EX: fan_RunAirStrikeEx(fighter, state); break;
    case FAN_FLASH_DASH_WEAK: fan_RunFlashDashWeak(fighter, state); break;
    case FAN_FLASH_DASH_STRONG: fan_RunFlashDashStrong(fighter, state); break;
    case FAN_FLASH_DASH_EX: fan_RunFlashDashEx(fighter, state); break;
    // The super's finishes are started by fan_Connect63, not by this switch.
    case STATE_SUPER_1: fan_RunSuper(fighter, state); break;
    case STATE_WIN: fan_RunWin(fighter, state); break;
    // No air command normal (97); 115..117 and 124..129 are never entered.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
