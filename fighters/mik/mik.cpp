// mik's four engine hooks: the action dispatcher, the two enter-state hooks
// and the state dispatcher. mik has no post-action hook and no connects.

#include "fighters/mik/mik.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mik/mik_states.h"
#include "states/common.h"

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
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: mik_RunIntro(fighter, state); break;
    case STATE_STAND: mik_RunStand(fighter, state); break;
    case STATE_TURN: mik_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: mik_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: mik_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: mik_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: mik_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: mik_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: mik_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: mik_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: mik_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: mik_RunSuperJump(fighter, state); break;
    case STATE_FALL: mik_RunFall(fighter, state); break;
    case STATE_LAND: mik_RunLand(fighter, state); break;
    case STATE_DASH: mik_RunDash(fighter, state); break;
    case STATE_DASH_STOP: mik_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: mik_RunBackDash(fighter, state); break;
    case STATE_STAND_A: mik_RunStandA(fighter, state); break;
    case STATE_STAND_B: mik_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: mik_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: mik_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: mik_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: mik_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: mik_RunAirA(fighter, state); break;
    case STATE_AIR_B: mik_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: mik_RunAirC(fighter, state); break;
    case STATE_DASH_A: mik_RunDashA(fighter, state); break;
    case STATE_DASH_B: mik_RunDashB(fighter, state); break;
    case STATE_DASH_C: mik_RunDashC(fighter, state); break;
    case STATE_THROW: mik_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: mik_RunAirThrow(fighter, state); break;
    case STATE_HEAL: mik_RunHeal(fighter, state); break;
    case STATE_HEAL_END: mik_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: mik_RunPowerUp(fighter, state); break;
    case MIK_SHOT_WEAK: mik_RunShotWeak(fighter, state); break;
    case MIK_SHOT_STRONG: mik_RunShotStrong(fighter, state); break;
    case MIK_SHOT_EX: mik_RunShotEx(fighter, state); break;
    case MIK_LUNGE_WEAK: mik_RunLungeWeak(fighter, state); break;
    case MIK_LUNGE_STRONG: mik_RunLungeStrong(fighter, state); break;
    case MIK_LUNGE_EX: mik_RunLungeEx(fighter, state); break;
    case MIK_STRIKE_WEAK: mik_RunStrikeWeak(fighter, state); break;
    case MIK_STRIKE_STRONG: mik_RunStrikeStrong(fighter, state); break;
    case MIK_STRIKE_EX: mik_RunStrikeEx(fighter, state); break;
    case MIK_SCATTER_WEAK: mik_RunScatterWeak(fighter, state); break;
    case MIK_SCATTER_STRONG: mik_RunScatterStrong(fighter, state); break;
    case MIK_SCATTER_EX: mik_RunScatterEx(fighter, state); break;
    case MIK_AIR_LUNGE_WEAK: mik_RunAirLungeWeak(fighter, state); break;
    case MIK_AIR_LUNGE_STRONG: mik_RunAirLungeStrong(fighter, state); break;
    case MIK_AIR_LUNGE_EX: mik_RunAirLungeEx(fighter, state); break;
    case STATE_SUPER_1: mik_RunSuper(fighter, state); break;
    case STATE_WIN: mik_RunWin(fighter, state); break;
    // No air dashes (26..28), command normals (94..97), 118..129 or 131.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
