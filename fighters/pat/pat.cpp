// pat's five engine hooks (the action dispatcher, the post-action hook, the
// two enter-state hooks and the state dispatcher) and its stock.

#include "fighters/pat/pat.h"

#include "engine/action_checks.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/pat/pat_states.h"
#include "states/common.h"

// Routes the engine's hooks for pat to pat's own functions. pat_CheckAction sends each action kind
// pat handles to its own check and passes every unlisted kind to CheckSharedAction. pat_RunState
// lets RunSharedState claim the shared states first, then switches on state->current, with several
// ids sharing one runner. The stock helpers wrap the shared stock calls with POWER_UP_STOCK and
// pat's two frame counts, so every special reaches the stock the same way.
void pat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: pat_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: pat_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: pat_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: pat_CheckCommandNormal2(fighter, result); break;
    // No third command normal and no air command normal.
    case ACTION_KIND_COMMAND_NORMAL_3:
    // These two kinds break without any check, so they never reach CheckSharedAction either;
    // moving them to the default would hand them to the shared checks.
    case ACTION_KIND_AIR_COMMAND_NORMAL: break;
    case ACTION_KIND_POWER_UP: pat_CheckPowerUp(fighter, result); break;
    case ACTION_KIND_SPECIAL: pat_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: pat_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: pat_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

// The only post-action work pat adds is reading the parry input.
void pat_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void pat_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

// The heal end (101) carries the heal's counters on; nothing to set.
void pat_EnterStateB(StateRecord* state) {}

void pat_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // parry's own states are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
    switch (state->current) {
    // STATE_NONE does nothing and, unlike an unlisted id, is not reported.
    case STATE_NONE: break;
    case STATE_INTRO: pat_RunIntro(fighter, state); break;
    case STATE_STAND: pat_RunStand(fighter, state); break;
    case STATE_TURN: pat_RunTurn(fighter, state); break;
    case STATE_WALK_FORWARD: pat_RunWalkForward(fighter, state); break;
    case STATE_WALK_BACK: pat_RunWalkBack(fighter, state); break;
    case STATE_CROUCH_DOWN: pat_RunCrouchDown(fighter, state); break;
    case STATE_CROUCH: pat_RunCrouch(fighter); break;
    case STATE_STAND_UP: pat_RunStandUp(fighter, state); break;
    case STATE_CROUCH_TURN: pat_RunCrouchTurn(fighter, state); break;
    case STATE_JUMP_UP:
    case STATE_JUMP_FORWARD:
    case STATE_JUMP_BACK: pat_RunJump(fighter, state); break;
    case STATE_AIR_JUMP_UP:
    case STATE_AIR_JUMP_FORWARD:
    case STATE_AIR_JUMP_BACK:
    case STATE_AIR_JUMP_EXTRA_1:
    case STATE_AIR_JUMP_EXTRA_2: pat_RunAirJump(fighter, state); break;
    case STATE_SUPER_JUMP_UP:
    case STATE_SUPER_JUMP_FORWARD:
    case STATE_SUPER_JUMP_BACK: pat_RunSuperJump(fighter, state); break;
    case STATE_FALL: pat_RunFall(fighter, state); break;
    case STATE_LAND: pat_RunLand(fighter, state); break;
    case STATE_DASH: pat_RunDash(fighter, state); break;
    case STATE_DASH_STOP: pat_RunDashStop(fighter, state); break;
    case STATE_BACK_DASH: pat_RunBackDash(fighter, state); break;
    case STATE_AIR_DASH:
    case STATE_AIR_BACK_DASH: pat_RunAirDash(fighter, state); break;
    case STATE_AIR_DASH_FALL: pat_RunAirDashFall(fighter, state); break;
    case STATE_STAND_A: pat_RunStandA(fighter, state); break;
    case STATE_STAND_B: pat_RunStandB(fighter, state); break;
    case STATE_STAND_C:
    case STATE_THROW_ATTEMPT: pat_RunStandC(fighter, state); break;
    case STATE_CROUCH_A: pat_RunCrouchA(fighter, state); break;
    case STATE_CROUCH_B: pat_RunCrouchB(fighter, state); break;
    case STATE_CROUCH_C: pat_RunCrouchC(fighter, state); break;
    case STATE_AIR_A: pat_RunAirA(fighter, state); break;
    case STATE_AIR_B: pat_RunAirB(fighter, state); break;
    case STATE_AIR_C:
    case STATE_AIR_THROW_ATTEMPT: pat_RunAirC(fighter, state); break;
    case STATE_DASH_A: pat_RunDashA(fighter, state); break;
    case STATE_DASH_B: pat_RunDashB(fighter, state); break;
    case STATE_DASH_C: pat_RunDashC(fighter, state); break;
    case STATE_COMMAND_NORMAL_1: pat_RunCommandNormal1(fighter, state); break;
    case STATE_COMMAND_NORMAL_2: pat_RunCommandNormal2(fighter, state); break;
    case STATE_COMMAND_NORMAL_3: pat_RunCommandNormal3(fighter, state); break;
    case STATE_THROW: pat_RunThrow(fighter, state); break;
    case STATE_AIR_THROW: pat_RunAirThrow(fighter, state); break;
    case STATE_HEAL: pat_RunHeal(fighter, state); break;
    case STATE_HEAL_END: pat_RunHealEnd(fighter, state); break;
    case STATE_POWER_UP: pat_RunPowerUp(fighter, state); break;
    case PAT_LUNGE_WEAK: pat_RunLungeWeak(fighter, state); break;
    case PAT_LUNGE_STRONG: pat_RunLungeStrong(fighter, state); break;
    case PAT_LUNGE_EX: pat_RunLungeEx(fighter, state); break;
    case PAT_RISING_STRIKE_WEAK: pat_RunRisingStrikeWeak(fighter, state); break;
    case PAT_RISING_STRIKE_STRONG: pat_RunRisingStrikeStrong(fighter, state); break;
    case PAT_RISING_STRIKE_EX: pat_RunRisingStrikeEx(fighter, state); break;
    case PAT_GRAB_SLAM_WEAK: pat_RunGrabSlamWeak(fighter, state); break;
    case PAT_GRAB_SLAM_STRONG: pat_RunGrabSlamStrong(fighter, state); break;
    case PAT_GRAB_SLAM_EX: pat_RunGrabSlamEx(fighter, state); break;
    case PAT_LEAP_GRAB_WEAK: pat_RunLeapGrabWeak(fighter, state); break;
    case PAT_LEAP_GRAB_STRONG: pat_RunLeapGrabStrong(fighter, state); break;
    case PAT_LEAP_GRAB_EX: pat_RunLeapGrabEx(fighter, state); break;
    // All eight air-strike ids share one runner, so any difference in hold length or EX has to
    // come from state->current inside pat_RunAirStrike.
    case PAT_AIR_STRIKE_60:
    case PAT_AIR_STRIKE_300:
    case PAT_AIR_STRIKE_600:
    case PAT_AIR_STRIKE_1200:
    case PAT_AIR_STRIKE_EX_60:
    case PAT_AIR_STRIKE_EX_300:
    case PAT_AIR_STRIKE_EX_600:
    case PAT_AIR_STRIKE_EX_1200: pat_RunAirStrike(fighter, state); break;
    case PAT_CHAIN_SUPER: pat_RunChainSuper(fighter, state); break;
    case STATE_WIN: pat_RunWin(fighter, state); break;
    // 29..34, 38..57, 97, 123..129, 131 and ids past the plan: nothing runs.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

// The count lives under POWER_UP_STOCK and stays within 0..PAT_STOCK_LIMIT.
int32_t pat_StockCount(const Fighter* fighter) { return StockCount(fighter, POWER_UP_STOCK); }

void pat_UseStock(Fighter* fighter) {
    // Each call takes one stock. The specials call it only on step 0, frame 0, so a single run
    // never takes twice.
    TakeStock(fighter, POWER_UP_STOCK, PAT_STOCK_AFTER_FRAMES, PAT_STOCK_END_FRAMES);
}

// This reports how the current state began, not the present count. A special that spends the last
// stock on its first frame therefore stays powered to its end.
bool pat_IsStockPowered(const Fighter* fighter) { return EnteredWithStock(fighter, POWER_UP_STOCK); }
