// mak's engine hooks: the action dispatcher, the two enter-state hooks and the
// state dispatcher. mak has no post-action hook: the absorb stance is entered
// through the checks, not through an input read after them.

#include "fighters/mak/mak.h"

#include "fighters/kit/cpu_rules.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak_states.h"
#include "states/common.h"

// Each listed kind goes to one of mak's own checks, which gets the same fighter and result. The
// switch never writes result itself, so the transition that comes back is whatever that check
// sets, or what the caller passed in.
void mak_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: mak_CheckGroundMove(fighter, result); break;
    case ACTION_KIND_JUMP: mak_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: mak_CheckForwardA(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: mak_CheckAirDownB(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: mak_CheckAirDownC(fighter, result); break;
    // This kind has its own empty case so it never reaches default. Nothing is called, so result
    // keeps whatever the caller put in it, and CheckSharedAction never sees this kind.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // no air command normal (97)
    case ACTION_KIND_POWER_UP: mak_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: mak_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: mak_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: mak_CheckSuper(fighter, result); break;
    // Any kind without a case above goes to the shared checks with its kind value unchanged.
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// All entry work is done by SetJumpFamilyVariant; nothing else here touches the record.
void mak_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// Empty body: entering a state through this second hook changes nothing in the record for mak.
void mak_EnterStateB(StateRecord* state) {}

// Runs the state the record holds: shared handling first, then mak's switch on state->current. For
// example, STATE_AIR_JUMP_EXTRA_2 reaches mak_RunAirJump like the other four air jumps if the
// shared runner declines it. An id with no case here is passed to ReportStateWithoutEntry.
void mak_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // absorb stance's block are shared; the other defence systems' states run
    // nothing for mak.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    // STATE_NONE has its own empty case so that an empty record does nothing instead of being
    // reported by default.
    case STATE_NONE: break;
    case STATE_INTRO: mak_RunIntro(fighter, state); break;
    case STATE_STAND: mak_RunStand(fighter, state); break;
    case STATE_TURN: mak_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: mak_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: mak_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: mak_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: mak_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: mak_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: mak_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share one runner, so that body runs for all three ids. The super
    // jumps below are grouped the same way.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: mak_RunJump(fighter, state); break;
    // All five air jump ids share mak_RunAirJump, the two extra ones included.
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: mak_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: mak_RunSuperJump(fighter, state); break;
    case STATE_FALL: mak_RunFall(fighter, state); break;
    case STATE_LAND: mak_RunLand(fighter, state); break;
    case STATE_DASH: mak_RunDash(fighter, state); break;
    case STATE_DASH_STOP: mak_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: mak_RunBackDash(fighter, state); break;
    case STATE_STAND_A: mak_RunStandA(fighter, state); break;
    case STATE_STAND_B: mak_RunStandB(fighter, state); break;
    // Stand C and the throw attempt run the same function. In normals.cpp it runs the STAND_C row
    // and calls ArmThrowAttempt on the first frame, whichever of the two ids is current.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: mak_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: mak_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: mak_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: mak_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: mak_RunAirA(fighter, state); break;
    case STATE_AIR_B: mak_RunAirB(fighter, state); break;
    // Air C and the air throw attempt likewise share mak_RunAirC.
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: mak_RunAirC(fighter, state); break;
    case STATE_DASH_A: mak_RunDashA(fighter, state); break;
    case STATE_DASH_B: mak_RunDashB(fighter, state); break;
    case STATE_DASH_C: mak_RunDashC(fighter, state); break;
    // The three command normal slots go to forward + A and the two dives, in the same order as
    // kinds COMMAND_NORMAL_1 to _3 in mak_CheckAction.
    case STATE_COMMAND_NORMAL_1: mak_RunForwardA(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: mak_RunAirDiveB(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: mak_RunAirDiveC(fighter, state); break;
    case STATE_THROW: mak_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: mak_RunAirThrow(fighter, state); break;
    case STATE_HEAL: mak_RunHeal(fighter, state); break;
    case STATE_HEAL_END: mak_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: mak_RunPowerUp(fighter, state); break;
    // From here the ids are mak's own MakState values, 103 to 123 in mak.h, each with its own
    // runner.
    case MAK_SPECIAL_DASH_WEAK: mak_RunSpecialDashWeak(fighter, state); break;
    case MAK_SPECIAL_DASH_STRONG: mak_RunSpecialDashStrong(fighter, state); break;
    case MAK_SPECIAL_DASH_EX: mak_RunSpecialDashEx(fighter, state); break;
    case MAK_AIR_SPECIAL_DASH_WEAK: mak_RunAirSpecialDashWeak(fighter, state); break;
    case MAK_AIR_SPECIAL_DASH_STRONG: mak_RunAirSpecialDashStrong(fighter, state); break;
    case MAK_AIR_SPECIAL_DASH_EX: mak_RunAirSpecialDashEx(fighter, state); break;
    case MAK_COMMAND_THROW_WEAK: mak_RunCommandThrowWeak(fighter, state); break;
    case MAK_COMMAND_THROW_STRONG: mak_RunCommandThrowStrong(fighter, state); break;
    case MAK_COMMAND_THROW_EX: mak_RunCommandThrowEx(fighter, state); break;
    case MAK_LEAP_STRIKE_WEAK: mak_RunLeapStrikeWeak(fighter, state); break;
    case MAK_LEAP_STRIKE_STRONG: mak_RunLeapStrikeStrong(fighter, state); break;
    case MAK_LEAP_STRIKE_EX: mak_RunLeapStrikeEx(fighter, state); break;
    case MAK_LEAP_GRAB_WEAK: mak_RunLeapGrabWeak(fighter, state); break;
    case MAK_LEAP_GRAB_STRONG: mak_RunLeapGrabStrong(fighter, state); break;
    case MAK_RISING_STRIKE_EX: mak_RunRisingStrikeEx(fighter, state); break;
    case MAK_AIR_GRAB_WEAK: mak_RunAirGrabWeak(fighter, state); break;
    case MAK_AIR_GRAB_STRONG: mak_RunAirGrabStrong(fighter, state); break;
    case MAK_AIR_RISING_STRIKE_EX: mak_RunAirRisingStrikeEx(fighter, state); break;
    case MAK_PROJECTILE_WEAK: mak_RunProjectileWeak(fighter, state); break;
    case MAK_PROJECTILE_STRONG: mak_RunProjectileStrong(fighter, state); break;
    case MAK_PROJECTILE_EX: mak_RunProjectileEx(fighter, state); break;
    // The super runs in the engine's STATE_SUPER_1 slot, not under a MakState id.
    case STATE_SUPER_1: mak_RunSuper(fighter, state); break;
    case STATE_WIN: mak_RunWin(fighter, state); break;
    // No air dashes (26..28), no air command normal (97).
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// The computer opponent mik, mak and lit share: one table of rule rows in
// the kit; what each command starts is mak's own checks' doing.
void mak_RunCpu(Fighter* fighter) { RunShotAndLungeCpu(fighter); }
