// hat's five engine hooks: the action dispatcher, the post-action hook that
// frees the burst latches, the two enter-state hooks and the state dispatcher.

#include "fighters/hat/hat.h"

#include "engine/action_checks.h"
#include "fighters/hat/hat_states.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "states/common.h"

// Sends each action kind to hat's own check for it, which fills result; the two empty cases leave
// result as it came, and every kind not listed here goes to the shared check.
void hat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: hat_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: hat_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: hat_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: hat_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: break;  // hat has no third command normal
    // The air command normal kind is also answered with nothing, so hat never offers that action
    // from this dispatcher.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: hat_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: hat_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: hat_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: hat_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// Maps a button line to the fighter flag that latches it; any line other than A, B or C gives
// nullptr, so a caller must check the pointer or pass only those three.
uint8_t* hat_Latch(Fighter* fighter, int32_t line) {
    switch (line) {
    case INPUT_A: return &fighter->fighter_flags[HAT_FLAG_LATCH_A];
    case INPUT_B: return &fighter->fighter_flags[HAT_FLAG_LATCH_B];
    case INPUT_C: return &fighter->fighter_flags[HAT_FLAG_LATCH_C];
    default: return nullptr;
    }
}

// Clears each latch that holds exactly 1 once its button is no longer held; any other latch value
// is kept. The pointer is read without a null check because the list holds only the three lines
// hat_Latch maps.
void hat_ReleaseLatches(Fighter* fighter) {
    constexpr int32_t BUTTONS[] = {INPUT_A, INPUT_B, INPUT_C};
    for (int32_t line : BUTTONS) {
        uint8_t* latch = hat_Latch(fighter, line);
        if (*latch == 1 && !Held(fighter, line)) *latch = 0;
    }
}

// Releasing the latches is the only work done here, so a latch set during an action survives until
// a later pass finds its button up.
void hat_AfterAction(Fighter* fighter) { hat_ReleaseLatches(fighter); }

// The jump, air-dash and air-recovery families keep their direction in variant.
void hat_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// This second enter-state hook does nothing for hat; the state record is left exactly as it
// arrives.
void hat_EnterStateB(StateRecord* state) {}

// Runs one frame of hat's current state. The shared runner goes first, and when it reports the
// state as handled, hat's own table below is not consulted at all.
void hat_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // dodges are shared by every fighter; the other defence systems' ids
    // (29..49) run nothing for hat.
    if (RunSharedState(fighter, state)) return;
    // Several ids share one runner here: the three jumps, the five air jumps, the three super
    // jumps and both air dashes each go to one function for their group.
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: hat_RunIntro(fighter, state); break;
    case STATE_STAND: hat_RunStand(fighter, state); break;
    case STATE_TURN: hat_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: hat_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: hat_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: hat_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: hat_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: hat_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: hat_RunCrouchTurn(fighter, state); break;
    // The jump direction is not taken from the id in this switch; the enter-state hook keeps it in
    // variant for these families.
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: hat_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: hat_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: hat_RunSuperJump(fighter, state); break;
    case STATE_FALL: hat_RunFall(fighter, state); break;
    case STATE_LAND: hat_RunLand(fighter, state); break;
    case STATE_DASH: hat_RunDash(fighter, state); break;
    case STATE_DASH_STOP: hat_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: hat_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: hat_RunAirDash(fighter, state); break;
    case STATE_AIR_DASH_FALL: hat_RunAirDashFall(fighter, state); break;
    case STATE_STAND_A: hat_RunStandA(fighter, state); break;
    case STATE_STAND_B: hat_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    // The throw attempt plays through the stand C runner rather than a runner of its own.
    case STATE_THROW_ATTEMPT: hat_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: hat_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: hat_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: hat_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: hat_RunAirA(fighter, state); break;
    case STATE_AIR_B: hat_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    // Likewise the air throw attempt runs through the air C runner.
    case STATE_AIR_THROW_ATTEMPT: hat_RunAirC(fighter, state); break;
    case STATE_DASH_A: hat_RunDashA(fighter, state); break;
    case STATE_DASH_B: hat_RunDashB(fighter, state); break;
    case STATE_DASH_C: hat_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: hat_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: hat_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: hat_RunCommandNormal3(fighter, state); break;
    case STATE_THROW: hat_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: hat_RunAirThrow(fighter, state); break;
    // The heal, its early end and the power-up run from the D-button move rows.
    case STATE_HEAL: hat_RunHeal(fighter, state); break;
    case STATE_HEAL_END: hat_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: hat_RunPowerUp(fighter, state); break;
    // Hat's own special ids follow; the three ground grabs go to the grab runner, which keeps the
    // throw phase in variant and its frame count in step_frame.
    case HAT_RUSH_WEAK: hat_RunRushWeak(fighter, state); break;
    case HAT_RUSH_STRONG: hat_RunRushStrong(fighter, state); break;
    case HAT_RUSH_EX: hat_RunRushEx(fighter, state); break;
    case HAT_GRAB_WEAK: hat_RunGrabWeak(fighter, state); break;
    case HAT_GRAB_STRONG: hat_RunGrabStrong(fighter, state); break;
    case HAT_GRAB_EX: hat_RunGrabEx(fighter, state); break;
    case HAT_BREAKER_WEAK: hat_RunBreakerWeak(fighter, state); break;
    case HAT_BREAKER_STRONG: hat_RunBreakerStrong(fighter, state); break;
    case HAT_BREAKER_EX: hat_RunBreakerEx(fighter, state); break;
    case HAT_BURST_A: hat_RunBurstA(fighter, state); break;
    case HAT_BURST_B: hat_RunBurstB(fighter, state); break;
    case HAT_BURST_C: hat_RunBurstC(fighter, state); break;
    case HAT_AIR_BURST_A: hat_RunAirBurstA(fighter, state); break;
    case HAT_AIR_BURST_B: hat_RunAirBurstB(fighter, state); break;
    case HAT_AIR_BURST_C: hat_RunAirBurstC(fighter, state); break;
    case HAT_AIR_GRAB_WEAK: hat_RunAirGrabWeak(fighter, state); break;
    case HAT_AIR_GRAB_STRONG: hat_RunAirGrabStrong(fighter, state); break;
    case HAT_AIR_GRAB_EX: hat_RunAirGrabEx(fighter, state); break;
    case HAT_SUPER: hat_RunSuper(fighter, state); break;
    // Any id past the win state that reaches the default is reported as having no entry instead of
    // being run.
    case STATE_WIN: hat_RunWin(fighter, state); break;
    // No air command normal (97); 121..129 and 131 are not in hat's plan.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}
