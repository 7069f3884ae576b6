// tig's five engine hooks (the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher) and the power-up count its
// powered moves read.

#include "fighters/tig/tig.h"

#include "engine/action_checks.h"
#include "engine/enums.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tig/tig_states.h"
#include "states/common.h"

// Routes tig's action kinds to tig's own checks and hands every other kind to CheckSharedAction.
// The air command normal leaves result as it was passed in.
void tig_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: tig_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: tig_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: tig_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: tig_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: tig_CheckCommandNormal3(fighter, result); break;
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // tig has no air command normal
    case ACTION_KIND_POWER_UP: tig_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: tig_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: tig_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: tig_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Reading the parry input is all this hook does for tig.
void tig_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

// tig has no air dashes, so 26 and 27 are never entered and their variants
// do not matter.
void tig_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// tig needs nothing from this hook.
void tig_EnterStateB(StateRecord* state) {}

// Runs one frame of whatever state is current, preferring the shared handling.
void tig_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // parry's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // Reached only when RunSharedState reports that it did not handle the state.
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: tig_RunIntro(fighter, state); break;
    case STATE_STAND: tig_RunStand(fighter, state); break;
    case STATE_TURN: tig_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: tig_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: tig_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: tig_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: tig_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: tig_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: tig_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share one runner; the air jumps and super jumps below are grouped the
    // same way.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: tig_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: tig_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: tig_RunSuperJump(fighter, state); break;
    case STATE_FALL: tig_RunFall(fighter, state); break;
    case STATE_LAND: tig_RunLand(fighter, state); break;
    case STATE_DASH: tig_RunDash(fighter, state); break;
    case STATE_DASH_STOP: tig_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: tig_RunBackDash(fighter, state); break;
    case STATE_STAND_A: tig_RunStandA(fighter, state); break;
    case STATE_STAND_B: tig_RunStandB(fighter, state); break;
    // The throw attempt runs through the stand C runner, just as the air throw attempt runs
    // through air C.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: tig_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: tig_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: tig_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: tig_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: tig_RunAirA(fighter, state); break;
    case STATE_AIR_B: tig_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: tig_RunAirC(fighter, state); break;
    case STATE_DASH_A: tig_RunDashA(fighter, state); break;
    case STATE_DASH_B: tig_RunDashB(fighter, state); break;
    case STATE_DASH_C: tig_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: tig_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: tig_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: tig_RunCommandNormal3(fighter, state); break;
    case STATE_THROW: tig_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: tig_RunAirThrow(fighter, state); break;
    case STATE_HEAL: tig_RunHeal(fighter, state); break;
    case STATE_HEAL_END: tig_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: tig_RunPowerUp(fighter, state); break;
    // tig's own specials and super, from the dives to the super.
    case TIG_DIVE_WEAK: tig_RunDiveWeak(fighter, state); break;
    case TIG_DIVE_STRONG: tig_RunDiveStrong(fighter, state); break;
    case TIG_DIVE_EX: tig_RunDiveEx(fighter, state); break;
    case TIG_AIR_DIVE_WEAK: tig_RunAirDiveWeak(fighter, state); break;
    case TIG_AIR_DIVE_STRONG: tig_RunAirDiveStrong(fighter, state); break;
    case TIG_AIR_DIVE_EX: tig_RunAirDiveEx(fighter, state); break;
    case TIG_CHAIN_WEAK: tig_RunChainWeak(fighter, state); break;
    case TIG_CHAIN_STRONG: tig_RunChainStrong(fighter, state); break;
    case TIG_CHAIN_EX: tig_RunChainEx(fighter, state); break;
    case TIG_BURST_WEAK: tig_RunBurstWeak(fighter, state); break;
    case TIG_BURST_STRONG: tig_RunBurstStrong(fighter, state); break;
    case TIG_BURST_EX: tig_RunBurstEx(fighter, state); break;
    case TIG_ORB_WEAK: tig_RunOrbWeak(fighter, state); break;
    case TIG_ORB_STRONG: tig_RunOrbStrong(fighter, state); break;
    case TIG_ORB_EX: tig_RunOrbEx(fighter, state); break;
    case TIG_SUPER: tig_RunSuper(fighter, state); break;
    // Any state without a case, including the ones tig never enters, is reported.
    case STATE_WIN: tig_RunWin(fighter, state); break;
    // No air dashes (26..28), no air command normal (97).
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// Reads the fighter flag slot FIGHTER_FLAG_TIG as the power-up count.
int32_t tig_PowerUpCount(const Fighter* fighter) { return fighter->fighter_flags[FIGHTER_FLAG_TIG]; }

// Each power-up adds a twentieth of the base. For example, 4 power-ups on base 1200 give
// 24*1200/20 = 1440.
uint16_t tig_PoweredDamage(const Fighter* fighter, int32_t mode, uint16_t base) {
    // Every other mode leaves the damage at its base value.
    if (mode != POWER_UP_FREE) return base;
    // The division comes after the product, so small bases keep their steps.
    return (uint16_t)((tig_PowerUpCount(fighter) + 20) * (int32_t)base / 20);
}
