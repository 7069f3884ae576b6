// han's engine hooks: the action dispatcher, the two enter-state hooks and the
// state dispatcher. han has no post-action hook: the absorb stance is entered
// through the checks, not through an input read after them.

#include "fighters/han/han.h"

#include "fighters/han/han_states.h"
#include "fighters/kit/cpu_rules.h"
#include "fighters/kit/fighter_kit.h"
#include "states/common.h"

void han_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: han_CheckMove(fighter, result); break;
    case ACTION_KIND_JUMP: han_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: han_CheckCommandNormal(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: han_CheckAirCommandNormal(fighter, result); break;
    // No command normals 96 and 97; no power-up check, so nothing asks for 102.
    case ACTION_KIND_COMMAND_NORMAL_3:
    case ACTION_KIND_AIR_COMMAND_NORMAL:
    case ACTION_KIND_POWER_UP: break;
    case ACTION_KIND_SPECIAL: han_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: han_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: han_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

void han_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

void han_EnterStateB(StateRecord* state) {}

void han_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // absorb stance's block are shared; the other defence systems' states run
    // nothing for han.
    if (RunSharedState(fighter, state)) return;
    if (RunRouletteState(fighter, state, &HAN_MOVES)) return;
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_DASH_B: han_RunDashB(fighter, state); break;
    case STATE_DASH_C: han_RunDashC(fighter, state); break;
    case HAN_AIMED_WEAK: han_RunAimedWeak(fighter, state); break;
    case HAN_AIMED_STRONG: han_RunAimedStrong(fighter, state); break;
    case HAN_AIMED_EX: han_RunAimedEx(fighter, state); break;
    case HAN_SUMMON_WEAK: han_RunSummonWeak(fighter, state); break;
    case HAN_SUMMON_STRONG: han_RunSummonStrong(fighter, state); break;
    case HAN_SUMMON_EX: han_RunSummonEx(fighter, state); break;
    case HAN_SHOT_WEAK: han_RunShotWeak(fighter, state); break;
    case HAN_SHOT_STRONG: han_RunShotStrong(fighter, state); break;
    case HAN_SHOT_EX: han_RunShotEx(fighter, state); break;
    case HAN_AIR_AIMED_WEAK: han_RunAirAimedWeak(fighter, state); break;
    case HAN_AIR_AIMED_STRONG: han_RunAirAimedStrong(fighter, state); break;
    case HAN_AIR_AIMED_EX: han_RunAirAimedEx(fighter, state); break;
    case HAN_ANTI_AIR_WEAK: han_RunAntiAirWeak(fighter, state); break;
    case HAN_ANTI_AIR_STRONG: han_RunAntiAirStrong(fighter, state); break;
    case HAN_ANTI_AIR_EX: han_RunAntiAirEx(fighter, state); break;
    case HAN_CHARGE_WEAK: han_RunChargeWeak(fighter, state); break;
    case HAN_CHARGE_STRONG: han_RunChargeStrong(fighter, state); break;
    case HAN_CHARGE_EX: han_RunChargeEx(fighter, state); break;
    case STATE_SUPER_1: han_RunRoulette(fighter, state); break;
    // 96, 97, 121..129 and 131 are never entered.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

void han_RunCpu(Fighter* fighter) { RunRouletteCpu(fighter); }

