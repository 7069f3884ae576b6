// sat's engine hooks: the action dispatcher, the two enter-state hooks and the
// state dispatcher, and its computer opponent. sat has no post-action hook.

#include "fighters/sat/sat.h"

#include "engine/action_checks.h"
#include "fighters/hat/hat_cpu.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/sat/sat_states.h"
#include "states/common.h"

void sat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: sat_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: sat_CheckJump(fighter, result); break;
    // Offered before the shared C checks (kinds 4 and 7): C with a direction
    // is a command normal while its object is not out.
    case ACTION_KIND_COMMAND_NORMAL_1: sat_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: sat_CheckCommandNormal2(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_3: sat_CheckCommandNormal3(fighter, result); break;
    case ACTION_KIND_AIR_COMMAND_NORMAL: sat_CheckAirCommandNormal(fighter, result); break;
    case ACTION_KIND_POWER_UP: sat_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: sat_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: sat_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: sat_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// The jump and air-recovery families keep their direction in variant; sat
// has no air dashes, which never reach it.
void sat_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

void sat_EnterStateB(StateRecord* state) {}

void sat_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // dodges are shared by every fighter; the other defence systems' ids
    // (29..49) run nothing for sat.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_INTRO: sat_RunIntro(fighter, state); break;
    case STATE_STAND: sat_RunStand(fighter, state); break;
    case STATE_TURN: sat_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: sat_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: sat_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: sat_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: sat_RunCrouch(fighter, state); break;
    case STATE_STAND_UP: sat_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: sat_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: sat_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: sat_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: sat_RunSuperJump(fighter, state); break;
    case STATE_FALL: sat_RunFall(fighter, state); break;
    case STATE_LAND: sat_RunLand(fighter, state); break;
    case STATE_DASH: sat_RunDash(fighter, state); break;
    case STATE_DASH_STOP: sat_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: sat_RunBackDash(fighter, state); break;
    case STATE_STAND_A: sat_RunStandA(fighter, state); break;
    case STATE_STAND_B: sat_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: sat_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: sat_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: sat_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: sat_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: sat_RunAirA(fighter, state); break;
    case STATE_AIR_B: sat_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: sat_RunAirC(fighter, state); break;
    case STATE_DASH_A: sat_RunDashA(fighter, state); break;
    case STATE_DASH_B: sat_RunDashB(fighter, state); break;
    case STATE_DASH_C: sat_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: sat_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: sat_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: sat_RunCommandNormal3(fighter, state); break;
    case STATE_AIR_COMMAND_NORMAL: sat_RunAirCommandNormal(fighter, state); break;
    case STATE_THROW: sat_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: sat_RunAirThrow(fighter, state); break;
    case STATE_HEAL: sat_RunHeal(fighter, state); break;
    case STATE_HEAL_END: sat_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: sat_RunPowerUp(fighter, state); break;
    case SAT_HOMING_SHOT_WEAK: sat_RunHomingShotWeak(fighter, state); break;
    case SAT_HOMING_SHOT_STRONG: sat_RunHomingShotStrong(fighter, state); break;
    case SAT_HOMING_SHOT_EX: sat_RunHomingShotEx(fighter, state); break;
    case SAT_AIR_HOMING_SHOT_WEAK: sat_RunAirHomingShotWeak(fighter, state); break;
    case SAT_AIR_HOMING_SHOT_STRONG: sat_RunAirHomingShotStrong(fighter, state); break;
    case SAT_AIR_HOMING_SHOT_EX: sat_RunAirHomingShotEx(fighter, state); break;
    case SAT_BURST_ROW_WEAK: sat_RunBurstRowWeak(fighter, state); break;
    case SAT_BURST_ROW_STRONG: sat_RunBurstRowStrong(fighter, state); break;
    case SAT_BURST_ROW_EX: sat_RunBurstRowEx(fighter, state); break;
    case SAT_DELAYED_BURST_WEAK: sat_RunDelayedBurstWeak(fighter, state); break;
    case SAT_DELAYED_BURST_STRONG: sat_RunDelayedBurstStrong(fighter, state); break;
    case SAT_DELAYED_BURST_EX: sat_RunDelayedBurstEx(fighter, state); break;
    case SAT_MARK_THROW_WEAK: sat_RunMarkThrowWeak(fighter, state); break;
    case SAT_MARK_THROW_STRONG: sat_RunMarkThrowStrong(fighter, state); break;
    case SAT_MARK_THROW_EX: sat_RunMarkThrowEx(fighter, state); break;
    case SAT_DETONATE_WEAK: sat_RunDetonateWeak(fighter, state); break;
    case SAT_DETONATE_STRONG: sat_RunDetonateStrong(fighter, state); break;
    case SAT_DETONATE_EX: sat_RunDetonateEx(fighter, state); break;
    case SAT_SUPER: sat_RunSuper(fighter, state); break;
    case STATE_WIN: sat_RunWin(fighter, state); break;
    // No air dash (26..28); 121..129 and 131 are not in sat's plan.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// sat plays hat's computer rows: what a raised command gives is up to sat's
// own checks (hat's power-up command 19 and EX breaker 22 start nothing here).
void sat_RunCpu(Fighter* fighter) { RunHatCpuRules(fighter); }
