// ran's five engine hooks: the action dispatcher, the post-action hook, the two
// enter-state hooks and the state dispatcher.

#include "fighters/ran/ran.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/ran/ran_states.h"
#include "states/common.h"

// Routes one action kind to ran's own check, which writes its verdict through result. Kinds
// without a case here go to CheckSharedAction with the same arguments, so adding a case for a kind
// takes that kind away from the shared check.
void ran_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: ran_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: ran_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: ran_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: ran_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: ran_CheckCommandNormal3(fighter, result); break;
    // The bare break also keeps this kind away from CheckSharedAction, so result is left exactly
    // as the caller passed it.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // ran has no air command normal
    case ACTION_KIND_D: ran_CheckButtonD(fighter, result); break;
    case ACTION_KIND_POWER_UP: ran_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: ran_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: ran_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: ran_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// The post-action hook does one thing: it calls ReadParryInput on the same fighter.
void ran_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

// The jump, air-dash and air-recovery families keep their direction in variant.
void ran_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// The second enter-state hook has an empty body, so ran's only work on entering a state is the
// variant that ran_EnterState sets.
void ran_EnterStateB(StateRecord* state) {}

// Runs one update of the fighter's current state. RunSharedState goes first, and a true return
// ends the call, so a state it handles never reaches ran's switch even if a case below names it.
void ran_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // parry's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // Several ids share one function: the three jump ids, the five air-jump ids, the three
    // super-jump ids, stand C with the throw attempt, and air C with the air throw attempt. For
    // the jump families, the direction is in variant, set by ran_EnterState.
    switch (state->current) {
    // STATE_NONE does nothing, and because it has its own case it is not passed to
    // ReportStateWithoutEntry the way unlisted ids are.
    case STATE_NONE: break;
    case STATE_INTRO: ran_RunIntro(fighter, state); break;
    case STATE_STAND: ran_RunStand(fighter, state); break;
    case STATE_TURN: ran_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: ran_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: ran_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: ran_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: ran_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: ran_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: ran_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: ran_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: ran_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: ran_RunSuperJump(fighter, state); break;
    case STATE_FALL: ran_RunFall(fighter, state); break;
    case STATE_LAND: ran_RunLand(fighter, state); break;
    case STATE_DASH: ran_RunDash(fighter, state); break;
    case STATE_DASH_STOP: ran_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: ran_RunBackDash(fighter, state); break;
    case STATE_STAND_A: ran_RunStandA(fighter, state); break;
    case STATE_STAND_B: ran_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: ran_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: ran_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: ran_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: ran_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: ran_RunAirA(fighter, state); break;
    case STATE_AIR_B: ran_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: ran_RunAirC(fighter, state); break;
    case STATE_DASH_A: ran_RunDashA(fighter, state); break;
    case STATE_DASH_B: ran_RunDashB(fighter, state); break;
    case STATE_DASH_C: ran_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: ran_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: ran_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: ran_RunCommandNormal3(fighter, state); break;
    case STATE_THROW: ran_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: ran_RunAirThrow(fighter, state); break;
    case STATE_HEAL: ran_RunHeal(fighter, state); break;
    case STATE_HEAL_END: ran_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: ran_RunPowerUp(fighter, state); break;
    // Ids 103 to 117 are ran's own specials from RanState: calls, rising rushes, hop smashes, air
    // calls and hop sweeps, each as a weak, strong and EX triple in that id order.
    case RAN_CALL_WEAK: ran_RunCallWeak(fighter, state); break;
    case RAN_CALL_STRONG: ran_RunCallStrong(fighter, state); break;
    case RAN_CALL_EX: ran_RunCallEx(fighter, state); break;
    // Each rising rush, hop smash and hop sweep function runs a constant SpecialRow from
    // strikes.cpp through RunSpecial.
    case RAN_RISING_RUSH_WEAK: ran_RunRisingRushWeak(fighter, state); break;
    case RAN_RISING_RUSH_STRONG: ran_RunRisingRushStrong(fighter, state); break;
    case RAN_RISING_RUSH_EX: ran_RunRisingRushEx(fighter, state); break;
    case RAN_HOP_SMASH_WEAK: ran_RunHopSmashWeak(fighter, state); break;
    case RAN_HOP_SMASH_STRONG: ran_RunHopSmashStrong(fighter, state); break;
    case RAN_HOP_SMASH_EX: ran_RunHopSmashEx(fighter, state); break;
    case RAN_AIR_CALL_WEAK: ran_RunAirCallWeak(fighter, state); break;
    case RAN_AIR_CALL_STRONG: ran_RunAirCallStrong(fighter, state); break;
    case RAN_AIR_CALL_EX: ran_RunAirCallEx(fighter, state); break;
    case RAN_HOP_SWEEP_WEAK: ran_RunHopSweepWeak(fighter, state); break;
    case RAN_HOP_SWEEP_STRONG: ran_RunHopSweepStrong(fighter, state); break;
    case RAN_HOP_SWEEP_EX: ran_RunHopSweepEx(fighter, state); break;
    // RAN_SUPER is an alias of STATE_SUPER_1, so this case is the shared super id 130, run by
    // ran's own function.
    case RAN_SUPER: ran_RunSuper(fighter, state); break;
    // Any id not listed, including those named in the comment below, goes to
    // ReportStateWithoutEntry along with the id.
    case STATE_WIN: ran_RunWin(fighter, state); break;
    // No air dashes (26, 27, 28), no air command normal (97), nothing in
    // 118..129 and 131.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
