// esc's five engine hooks: the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher; and the object updater,
// computer opponent and connect routines the engine reaches by esc's id.

#include "fighters/esc/esc.h"

#include "engine/action_checks.h"
#include "fighters/esc/esc_states.h"
#include "fighters/kit/cpu_rules.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

// Sends each action kind to esc's own check, which fills result. Kinds without a case here go to
// the shared checks, and the air command normal kind runs no check at all.
void esc_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: esc_CheckGroundMove(fighter, result); break;
    case ACTION_KIND_JUMP: esc_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: esc_CheckForwardA(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: esc_CheckForwardB(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: esc_CheckAirForwardB(fighter, result); break;
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;  // esc has no air command normal of this kind
    case ACTION_KIND_POWER_UP: esc_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: esc_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: esc_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: esc_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Read on every frame after the action scan, whether or not a transition fired.
void esc_AfterAction(Fighter* fighter) { ReadPushGuardInput(fighter); }

// Calls only SetJumpFamilyVariant; esc adds nothing of its own on entering a state.
void esc_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// Left empty: the second enter-state hook does nothing for esc.
void esc_EnterStateB(StateRecord* state) {}

// The shared handler runs first. When it returns true it has taken the frame, and esc's own runner
// is not called.
void esc_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // push guard's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    // Dispatches on the current state id. Where several ids share one runner, that runner gets the
    // same record and can read state->current to tell them apart.
    switch (state->current) {
    // STATE_NONE runs nothing and is not reported, unlike ids that have no case.
    case STATE_NONE: break;
    case STATE_INTRO: esc_RunIntro(fighter, state); break;
    case STATE_STAND: esc_RunStand(fighter, state); break;
    case STATE_TURN: esc_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: esc_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: esc_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: esc_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: esc_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: esc_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: esc_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: esc_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: esc_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: esc_RunSuperJump(fighter, state); break;
    case STATE_FALL: esc_RunFall(fighter, state); break;
    case STATE_LAND: esc_RunLand(fighter, state); break;
    case STATE_DASH: esc_RunDash(fighter, state); break;
    case STATE_DASH_STOP: esc_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: esc_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: esc_RunAirDash(fighter, state); break;
    case STATE_STAND_A: esc_RunStandA(fighter, state); break;
    case STATE_STAND_B: esc_RunStandB(fighter, state); break;
    // The throw attempt runs on Stand C's runner, just as the air throw attempt runs on Air C's.
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: esc_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: esc_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: esc_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: esc_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: esc_RunAirA(fighter, state); break;
    case STATE_AIR_B: esc_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: esc_RunAirC(fighter, state); break;
    case STATE_DASH_A: esc_RunDashA(fighter, state); break;
    case STATE_DASH_B: esc_RunDashB(fighter, state); break;
    case STATE_DASH_C: esc_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: esc_RunForwardA(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: esc_RunForwardB(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: esc_RunAirForwardB(fighter, state); break;
    case STATE_THROW: esc_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: esc_RunAirThrow(fighter, state); break;
    // The D-button states 100..102. The heal and its early end run on a normal or quick row chosen
    // by ESC_QUICK_MODE.
    case STATE_HEAL: esc_RunHeal(fighter, state); break;
    case STATE_HEAL_END: esc_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: esc_RunPowerUp(fighter, state); break;
    // esc's specials, 103..120, in threes of weak, strong then EX, followed by the supers 130 and
    // 131.
    case ESC_COMMAND_THROW_WEAK: esc_RunCommandThrowWeak(fighter, state); break;
    case ESC_COMMAND_THROW_STRONG: esc_RunCommandThrowStrong(fighter, state); break;
    case ESC_COMMAND_THROW_EX: esc_RunCommandThrowEx(fighter, state); break;
    case ESC_PROJECTILE_WEAK: esc_RunProjectileWeak(fighter, state); break;
    case ESC_PROJECTILE_STRONG: esc_RunProjectileStrong(fighter, state); break;
    case ESC_PROJECTILE_EX: esc_RunProjectileEx(fighter, state); break;
    case ESC_LAUNCHER_WEAK: esc_RunLauncherWeak(fighter, state); break;
    case ESC_LAUNCHER_STRONG: esc_RunLauncherStrong(fighter, state); break;
    case ESC_LAUNCHER_EX: esc_RunLauncherEx(fighter, state); break;
    case ESC_AIR_LAUNCHER_WEAK: esc_RunAirLauncherWeak(fighter, state); break;
    case ESC_AIR_LAUNCHER_STRONG: esc_RunAirLauncherStrong(fighter, state); break;
    case ESC_AIR_LAUNCHER_EX: esc_RunAirLauncherEx(fighter, state); break;
    // The counters pass 0, 1 or 2 to one ground runner and one air runner, which pick their rows
    // and kind by that index.
    case ESC_COUNTER_WEAK: esc_RunCounterWeak(fighter, state); break;
    case ESC_COUNTER_STRONG: esc_RunCounterStrong(fighter, state); break;
    case ESC_COUNTER_EX: esc_RunCounterEx(fighter, state); break;
    case ESC_AIR_COUNTER_WEAK: esc_RunAirCounterWeak(fighter, state); break;
    case ESC_AIR_COUNTER_STRONG: esc_RunAirCounterStrong(fighter, state); break;
    case ESC_AIR_COUNTER_EX: esc_RunAirCounterEx(fighter, state); break;
    case ESC_SUPER: esc_RunSuper(fighter, state); break;
    case ESC_AIR_SUPER: esc_RunAirSuper(fighter, state); break;
    // The win pose is the last id with a script; every other id falls to the report below.
    case STATE_WIN: esc_RunWin(fighter, state); break;
    // 28 (no air-dash fall of its own: the fall carries the dash), 97 and
    // 121..129 have no script.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// men's rule rows, shared: esc's checks turn the same commands into its own moves.
void esc_RunCpu(Fighter* fighter) { RunShotAndRiseCpu(fighter); }
