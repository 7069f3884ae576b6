// men's five engine hooks: the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher.

#include "fighters/men/men.h"

#include "engine/action_checks.h"
#include "fighters/kit/cpu_rules.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/men/men_states.h"
#include "states/common.h"

// Sends each action kind the scan offers to men's own check for it; every check writes into result
// only when its rule holds, so an empty result passes the kind over. Kinds without a case here go
// to CheckSharedAction.
void men_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: men_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: men_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: men_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: men_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: men_CheckCommandNormal3(fighter, result); break;
    // The break keeps this kind from falling to CheckSharedAction, so nothing is ever offered for
    // it.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // men has no air command normal
    case ACTION_KIND_POWER_UP: men_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: men_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: men_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: men_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Read on every frame after the action scan, whether or not a transition fired.
void men_AfterAction(Fighter* fighter) { ReadPushGuardInput(fighter); }

// Every state men enters is handed to SetJumpFamilyVariant; men adds no entry work of its own.
void men_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// Left empty: men does nothing on the second enter-state hook.
void men_EnterStateB(StateRecord* state) {}

// Runs one frame of men's current state. The shared states are tried first, and when
// RunSharedState reports it ran one, men's switch is skipped, so a state number handled both there
// and here only ever runs the shared version.
void men_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // push guard's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // The STATE_ and MEN_ numbers share one switch, so they must stay distinct; a duplicate case
    // label is a compile error.
    switch (state->current) {
    // A state of none runs nothing, and having its own case keeps it from being reported by the
    // default.
    case STATE_NONE: break;
    case STATE_INTRO: men_RunIntro(fighter, state); break;
    case STATE_STAND: men_RunStand(fighter, state); break;
    case STATE_TURN: men_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: men_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: men_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: men_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: men_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: men_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: men_RunCrouchTurn(fighter, state); break;
    // The three ground jumps share one runner; JUMP's arcs are indexed by variant, 0 up, 1 forward
    // and 2 back, each with vy -178 and gravity 7.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: men_RunJump(fighter, state); break;
    // All five air jumps run AIR_JUMP, which differs from JUMP only in its lift-off pictures: {25,
    // 25} forward and {25, 36} back, {25, 16} otherwise.
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: men_RunAirJump(fighter, state); break;
    // Same three variants as the ground jump but on SUPER_JUMP's arcs, vy -222 with gravity 8, and
    // 30 frames of after-images.
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: men_RunSuperJump(fighter, state); break;
    case STATE_FALL: men_RunFall(fighter, state); break;
    case STATE_LAND: men_RunLand(fighter, state); break;
    case STATE_DASH: men_RunDash(fighter, state); break;
    case STATE_DASH_STOP: men_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: men_RunBackDash(fighter, state); break;
    case STATE_STAND_A: men_RunStandA(fighter, state); break;
    case STATE_STAND_B: men_RunStandB(fighter, state); break;
    // A throw attempt from the ground runs the stand C runner, as the air throw attempt runs the
    // air C one.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: men_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: men_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: men_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: men_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: men_RunAirA(fighter, state); break;
    case STATE_AIR_B: men_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: men_RunAirC(fighter, state); break;
    case STATE_DASH_A: men_RunDashA(fighter, state); break;
    case STATE_DASH_B: men_RunDashB(fighter, state); break;
    case STATE_DASH_C: men_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: men_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: men_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: men_RunCommandNormal3(fighter, state); break;
    case STATE_THROW: men_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: men_RunAirThrow(fighter, state); break;
    // The heal, its early end and the power-up come from the D-button moves; the heal end carries
    // on the heal's step and frame.
    case STATE_HEAL: men_RunHeal(fighter, state); break;
    case STATE_HEAL_END: men_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: men_RunPowerUp(fighter, state); break;
    // men's specials, weak, strong and EX of each, as entered from men_CheckSpecial and
    // men_CheckExSpecial.
    case MEN_SHOT_WEAK: men_RunShotWeak(fighter, state); break;
    case MEN_SHOT_STRONG: men_RunShotStrong(fighter, state); break;
    case MEN_SHOT_EX: men_RunShotEx(fighter, state); break;
    case MEN_RISING_WEAK: men_RunRisingWeak(fighter, state); break;
    case MEN_RISING_STRONG: men_RunRisingStrong(fighter, state); break;
    case MEN_RISING_EX: men_RunRisingEx(fighter, state); break;
    case MEN_RUSH_WEAK: men_RunRushWeak(fighter, state); break;
    case MEN_RUSH_STRONG: men_RunRushStrong(fighter, state); break;
    case MEN_RUSH_EX: men_RunRushEx(fighter, state); break;
    case MEN_AIR_SHOT_WEAK: men_RunAirShotWeak(fighter, state); break;
    case MEN_AIR_SHOT_STRONG: men_RunAirShotStrong(fighter, state); break;
    case MEN_AIR_SHOT_EX: men_RunAirShotEx(fighter, state); break;
    case MEN_HOP_WEAK: men_RunHopWeak(fighter, state); break;
    case MEN_HOP_STRONG: men_RunHopStrong(fighter, state); break;
    case MEN_HOP_EX: men_RunHopEx(fighter, state); break;
    case MEN_AIR_LUNGE_WEAK: men_RunAirLungeWeak(fighter, state); break;
    case MEN_AIR_LUNGE_STRONG: men_RunAirLungeStrong(fighter, state); break;
    case MEN_AIR_LUNGE_EX: men_RunAirLungeEx(fighter, state); break;
    // men_CheckSuper enters STATE_SUPER_1 on the ground and STATE_SUPER_2 in the air, so each
    // number has its own runner.
    case STATE_SUPER_1: men_RunSuperGround(fighter, state); break;
    case STATE_SUPER_2: men_RunSuperAir(fighter, state); break;
    // The victory pose is picked by the life left on entry: the long pose above three quarters of
    // the maximum.
    case STATE_WIN: men_RunWin(fighter, state); break;
    // No air dashes (26..28), no air command normal (97).
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// The computer opponent men shares with esc.
void men_RunCpu(Fighter* fighter) { RunShotAndRiseCpu(fighter); }
