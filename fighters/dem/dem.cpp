// dem's engine hooks: the action dispatcher, the parry's input after it, the
// two enter-state hooks and the state dispatcher.

#include "fighters/dem/dem.h"

#include "engine/action_checks.h"
#include "fighters/dem/dem_states.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

// Maps one action kind to dem's check for it. Each check writes into result only when one of its
// rules holds, so a kind whose check finds nothing leaves result as it came in.
void dem_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: dem_CheckGroundMove(fighter, result); break;
    case ACTION_KIND_JUMP: dem_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: dem_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: dem_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: dem_CheckCommandNormal3(fighter, result); break;
    // This case keeps the kind away from CheckSharedAction, which the default would otherwise
    // call, so dem never gets an air command normal.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // dem has none
    case ACTION_KIND_D: dem_CheckButtonD(fighter, result); break;
    case ACTION_KIND_POWER_UP: dem_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: dem_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: dem_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: dem_CheckSuper(fighter, result); break;
    // Every kind without its own case here, the A, B and C normals among them, is decided by the
    // shared checks.
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Runs after the action checks. Its only work is reading the parry's input, so dem adds no rule of
// its own at this point.
void dem_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

// Entering a jump-family state stores the variant that RunTakeOff later reads through JumpVariant
// to index CROUCHED_BOX and pick the arc.
void dem_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// Pending state B keeps the variant: the air dash hands its drift to the fall.
void dem_EnterStateB(StateRecord* state) {}

// States every fighter shares are run first. Only when RunSharedState returns false does dem's own
// switch run.
void dem_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, the power cancels and
    // the parry are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    // Nothing runs in STATE_NONE, and it is not reported as a state without an entry.
    case STATE_NONE: break;
    case STATE_INTRO: dem_RunIntro(fighter, state); break;
    case STATE_STAND: dem_RunStand(fighter, state); break;
    case STATE_TURN: dem_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: dem_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: dem_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: dem_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: dem_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: dem_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: dem_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share one JumpRow. The variant set on entry picks the arc, so a
    // forward jump reads {50, -148, 6}.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: dem_RunJump(fighter, state); break;
    // All five air jump states play AIR_JUMP.
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: dem_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: dem_RunSuperJump(fighter, state); break;
    // The fall also carries the drift after an air dash. dem_RunFall picks between the glide row
    // and the fall row.
    case STATE_FALL: dem_RunFall(fighter, state); break;
    case STATE_LAND: dem_RunLand(fighter, state); break;
    case STATE_DASH: dem_RunDash(fighter, state); break;
    case STATE_DASH_STOP: dem_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: dem_RunBackDash(fighter, state); break;
    // Both air dash directions share AIR_DASH, whose glides hold one entry for forward and one for
    // back.
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: dem_RunAirDash(fighter, state); break;
    case STATE_STAND_A: dem_RunStandA(fighter, state); break;
    case STATE_STAND_B: dem_RunStandB(fighter, state); break;
    // A throw attempt plays the standing C move.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: dem_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: dem_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: dem_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: dem_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: dem_RunAirA(fighter, state); break;
    case STATE_AIR_B: dem_RunAirB(fighter, state); break;
    // An air throw attempt plays the air C move.
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: dem_RunAirC(fighter, state); break;
    case STATE_DASH_A: dem_RunDashA(fighter, state); break;
    case STATE_DASH_B: dem_RunDashB(fighter, state); break;
    case STATE_DASH_C: dem_RunDashC(fighter, state); break;
    // The command normals map to the moves their checks accept: B with forward, B with
    // down-forward, and C with down in the air.
    case STATE_COMMAND_NORMAL_1: dem_RunForwardB(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: dem_RunDownForwardB(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: dem_RunAirDownC(fighter, state); break;
    case STATE_THROW: dem_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: dem_RunAirThrow(fighter, state); break;
    case STATE_HEAL: dem_RunHeal(fighter, state); break;
    case STATE_HEAL_END: dem_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: dem_RunPowerUp(fighter, state); break;
    // The three summon states are consecutive, which the CPU table relies on to treat them as one
    // previous-state range.
    case DEM_SUMMON_WEAK: dem_RunSummonWeak(fighter, state); break;
    case DEM_SUMMON_STRONG: dem_RunSummonStrong(fighter, state); break;
    case DEM_SUMMON_EX: dem_RunSummonEx(fighter, state); break;
    case DEM_RISING_WEAK: dem_RunRisingStrikeWeak(fighter, state); break;
    case DEM_RISING_STRONG: dem_RunRisingStrikeStrong(fighter, state); break;
    case DEM_RISING_EX: dem_RunRisingStrikeEx(fighter, state); break;
    case DEM_LEAP_WEAK: dem_RunLeapStrikeWeak(fighter, state); break;
    case DEM_LEAP_STRONG: dem_RunLeapStrikeStrong(fighter, state); break;
    case DEM_LEAP_EX: dem_RunLeapStrikeEx(fighter, state); break;
    case DEM_AIR_RISING_WEAK: dem_RunAirRisingStrikeWeak(fighter, state); break;
    case DEM_AIR_RISING_STRONG: dem_RunAirRisingStrikeStrong(fighter, state); break;
    case DEM_AIR_RISING_EX: dem_RunAirRisingStrikeEx(fighter, state); break;
    case DEM_PHANTOM_WEAK: dem_RunPhantomDashWeak(fighter, state); break;
    case DEM_PHANTOM_STRONG: dem_RunPhantomDashStrong(fighter, state); break;
    case DEM_PHANTOM_EX: dem_RunPhantomDashEx(fighter, state); break;
    // dem_CheckSuper enters this state only on the ground, with at least DEM_SUPER_COST power and
    // the super command ready.
    case STATE_SUPER_1: dem_RunSuper(fighter, state); break;
    // dem_CheckGroundMove enters this state once RoundDecidedLongAgo holds.
    case STATE_WIN: dem_RunWin(fighter, state); break;
    // No air-dash fall (28), air command normal (97), 118..129 or 131.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
