// shi's five engine hooks: the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher.

#include "fighters/shi/shi.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/shi/shi_states.h"
#include "states/common.h"

// Routes one action kind to its check. Nine kinds go to shi's own checks; COMMAND_NORMAL_3 and
// AIR_COMMAND_NORMAL do nothing, so result stays exactly as the caller passed it; every other kind
// goes to CheckSharedAction. The function keeps no state between calls and writes nothing to
// result itself.
void shi_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: shi_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: shi_CheckJump(fighter, result); break;
    case ACTION_KIND_C: shi_CheckC(fighter, result); break;  // in place of the shared C check
    case ACTION_KIND_COMMAND_NORMAL_1: shi_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: shi_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: break;    // shi has no third command normal
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // nor an air one
    case ACTION_KIND_POWER_UP: shi_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: shi_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: shi_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: shi_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Read on every frame after the action scan, whether or not a transition fired.
void shi_AfterAction(Fighter* fighter) { ReadPushGuardInput(fighter); }

// shi does no entry work of its own here beyond the kit's SetJumpFamilyVariant.
void shi_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// Empty: shi has nothing to do in this second enter-state hook, and the record is left as it
// arrives.
void shi_EnterStateB(StateRecord* state) {}

// Runs the fighter's current state once. The shared states are tried first. Anything they do not
// claim is looked up by state->current, where several ids share one handler: the jumps, the air
// jumps, the super jumps, the air dashes, stand C with the throw attempt, and air C with the air
// throw attempt. An id with no case is reported rather than ignored, except STATE_NONE, which does
// nothing.
void shi_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // push guard's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    // An empty record runs nothing and, unlike an id with no case, is not reported.
    case STATE_NONE: break;
    case STATE_INTRO: shi_RunIntro(fighter, state); break;
    case STATE_STAND: shi_RunStand(fighter, state); break;
    case STATE_TURN: shi_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: shi_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: shi_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: shi_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: shi_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: shi_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: shi_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share one handler and get the same record, so only state->current
    // tells them apart.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: shi_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    // Both extra air-jump ids also run the air-jump handler, five ids in all.
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: shi_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: shi_RunSuperJump(fighter, state); break;
    case STATE_FALL: shi_RunFall(fighter, state); break;
    case STATE_LAND: shi_RunLand(fighter, state); break;
    case STATE_DASH: shi_RunDash(fighter, state); break;
    case STATE_DASH_STOP: shi_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: shi_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: shi_RunAirDash(fighter, state); break;
    case STATE_AIR_DASH_FALL: shi_RunAirDashFall(fighter, state); break;
    case STATE_STAND_A: shi_RunStandA(fighter, state); break;
    case STATE_STAND_B: shi_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    // The throw attempt runs stand C's handler, so a change there affects both ids.
    case STATE_THROW_ATTEMPT: shi_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: shi_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: shi_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: shi_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: shi_RunAirA(fighter, state); break;
    case STATE_AIR_B: shi_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    // Likewise, the air throw attempt runs air C's handler.
    case STATE_AIR_THROW_ATTEMPT: shi_RunAirC(fighter, state); break;
    case STATE_DASH_A: shi_RunDashA(fighter, state); break;
    case STATE_DASH_B: shi_RunDashB(fighter, state); break;
    case STATE_DASH_C: shi_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: shi_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: shi_RunCommandNormal2(fighter, state); break;
    case STATE_THROW: shi_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: shi_RunAirThrow(fighter, state); break;
    case STATE_HEAL: shi_RunHeal(fighter, state); break;
    case STATE_HEAL_END: shi_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: shi_RunPowerUp(fighter, state); break;
    // From here on the ids are shi's own ShiState values, 103 to 126 and 130, each with one
    // handler.
    case SHI_BURST_SHOT_WEAK: shi_RunBurstShotWeak(fighter, state); break;
    case SHI_BURST_SHOT_STRONG: shi_RunBurstShotStrong(fighter, state); break;
    case SHI_BURST_SHOT_EX: shi_RunBurstShotEx(fighter, state); break;
    case SHI_DELAYED_BLAST_WEAK: shi_RunDelayedBlastWeak(fighter, state); break;
    case SHI_DELAYED_BLAST_STRONG: shi_RunDelayedBlastStrong(fighter, state); break;
    case SHI_DELAYED_BLAST_EX: shi_RunDelayedBlastEx(fighter, state); break;
    case SHI_BARRIER_WEAK: shi_RunBarrierWeak(fighter, state); break;
    case SHI_BARRIER_STRONG: shi_RunBarrierStrong(fighter, state); break;
    case SHI_BARRIER_EX: shi_RunBarrierEx(fighter, state); break;
    case SHI_UNGUARDABLE_STRIKE_WEAK: shi_RunUnguardableStrikeWeak(fighter, state); break;
    case SHI_UNGUARDABLE_STRIKE_STRONG: shi_RunUnguardableStrikeStrong(fighter, state); break;
    case SHI_UNGUARDABLE_STRIKE_EX: shi_RunUnguardableStrikeEx(fighter, state); break;
    case SHI_AIR_BURST_SHOT_WEAK: shi_RunAirBurstShotWeak(fighter, state); break;
    case SHI_AIR_BURST_SHOT_STRONG: shi_RunAirBurstShotStrong(fighter, state); break;
    case SHI_AIR_BURST_SHOT_EX: shi_RunAirBurstShotEx(fighter, state); break;
    case SHI_LONG_BLAST_WEAK: shi_RunLongBlastWeak(fighter, state); break;
    case SHI_LONG_BLAST_STRONG: shi_RunLongBlastStrong(fighter, state); break;
    case SHI_LONG_BLAST_EX: shi_RunLongBlastEx(fighter, state); break;
    case SHI_AIR_LONG_BLAST_WEAK: shi_RunAirLongBlastWeak(fighter, state); break;
    case SHI_AIR_LONG_BLAST_STRONG: shi_RunAirLongBlastStrong(fighter, state); break;
    case SHI_AIR_LONG_BLAST_EX: shi_RunAirLongBlastEx(fighter, state); break;
    case SHI_AIR_DELAYED_BLAST_WEAK: shi_RunAirDelayedBlastWeak(fighter, state); break;
    case SHI_AIR_DELAYED_BLAST_STRONG: shi_RunAirDelayedBlastStrong(fighter, state); break;
    case SHI_AIR_DELAYED_BLAST_EX: shi_RunAirDelayedBlastEx(fighter, state); break;
    case SHI_SUPER: shi_RunSuper(fighter, state); break;
    // STATE_WIN comes last although the super is 130; the order of cases in this switch carries no
    // meaning.
    case STATE_WIN: shi_RunWin(fighter, state); break;
    // No command normals 96 and 97.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// Runs one object by its type. Only the four shots from the normal moves, 76 to 79, have updaters
// named here. owner is handed on unchanged, so each updater works for whichever side owns the
// object at this call.
void shi_RunObject(Fighter* owner, GameObject* object) {
    switch (object->type) {
    case SHI_OBJ_THROWN_SHOT: shi_RunThrownShot(owner, object); break;
    case SHI_OBJ_SHOT_BREAK: shi_RunShotBreak(owner, object); break;
    case SHI_OBJ_HOVER_SHOT: shi_RunHoverShot(owner, object); break;
    case SHI_OBJ_DIVE_SHOT: shi_RunDiveShot(owner, object); break;
    // The burst, blast, barrier, zone and flash kinds (80..100); any other
    // kind, a deleted one among them, does nothing.
    default: shi_RunSpecialObject(owner, object); break;
    }
}
