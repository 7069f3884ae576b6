// tad's engine hooks: the action dispatcher, the two enter-state hooks and the
// state dispatcher. tad has no post-action hook: the absorb stance is entered
// through the checks, not through an input read after them.

#include "fighters/tad/tad.h"

#include "fighters/kit/cpu_rules.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad_states.h"
#include "states/common.h"

void tad_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {
    switch (kind) {
    case ACTION_KIND_MOVE: tad_CheckGroundMove(fighter, result); break;
    case ACTION_KIND_JUMP: tad_CheckJump(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_1: tad_CheckCommandNormal1(fighter, result); break;
    case ACTION_KIND_COMMAND_NORMAL_2: tad_CheckCommandNormal2(fighter, result); break;
    // No command normals 96 and 97; no power-up check, so nothing asks for 102.
    case ACTION_KIND_COMMAND_NORMAL_3:
    case ACTION_KIND_AIR_COMMAND_NORMAL:
    case ACTION_KIND_POWER_UP: break;
    case ACTION_KIND_SPECIAL: tad_CheckSpecial(fighter, result); break;
    case ACTION_KIND_EX_SPECIAL: tad_CheckExSpecial(fighter, result); break;
    case ACTION_KIND_SUPER: tad_CheckSuper(fighter, result); break;
    default: CheckSharedAction(fighter, kind, result); break;  // nothing for kinds past 23
    }
}

void tad_EnterState(StateRecord* state) { SetJumpFamilyVariant(state); }

void tad_EnterStateB(StateRecord* state) {}

void tad_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, being held, throw clash, power cancels and the
    // absorb stance's block are shared; the other defence systems' states run
    // nothing for tad.
    if (RunSharedState(fighter, state)) return;
    if (RunRouletteState(fighter, state, &TAD_MOVES)) return;
    switch (state->current) {
    case STATE_NONE: break;
    case STATE_DASH_B: tad_RunDashB(fighter, state); break;
    case STATE_DASH_C: tad_RunDashC(fighter, state); break;
    case TAD_AIMED_WEAK: tad_RunAimedRushWeak(fighter, state); break;
    case TAD_AIMED_STRONG: tad_RunAimedRushStrong(fighter, state); break;
    case TAD_AIMED_EX: tad_RunAimedRushEx(fighter, state); break;
    case TAD_SUMMON_WEAK: tad_RunSummonWeak(fighter, state); break;
    case TAD_SUMMON_STRONG: tad_RunSummonStrong(fighter, state); break;
    case TAD_SUMMON_EX: tad_RunSummonEx(fighter, state); break;
    case TAD_SHOT_WEAK: tad_RunShotWeak(fighter, state); break;
    case TAD_SHOT_STRONG: tad_RunShotStrong(fighter, state); break;
    case TAD_SHOT_EX: tad_RunShotEx(fighter, state); break;
    case TAD_AIR_AIMED_WEAK: tad_RunAirAimedRushWeak(fighter, state); break;
    case TAD_AIR_AIMED_STRONG: tad_RunAirAimedRushStrong(fighter, state); break;
    case TAD_AIR_AIMED_EX: tad_RunAirAimedRushEx(fighter, state); break;
    case TAD_RISING_SHOT_WEAK: tad_RunRisingShotWeak(fighter, state); break;
    case TAD_RISING_SHOT_STRONG: tad_RunRisingShotStrong(fighter, state); break;
    case TAD_RISING_SHOT_EX: tad_RunRisingShotEx(fighter, state); break;
    case TAD_CHARGE_WEAK: tad_RunChargeStrikeWeak(fighter, state); break;
    case TAD_CHARGE_STRONG: tad_RunChargeStrikeStrong(fighter, state); break;
    case TAD_CHARGE_EX: tad_RunChargeStrikeEx(fighter, state); break;
    case TAD_AIR_SHOT_WEAK: tad_RunAirShotWeak(fighter, state); break;
    case TAD_AIR_SHOT_STRONG: tad_RunAirShotStrong(fighter, state); break;
    case TAD_AIR_SHOT_EX: tad_RunAirShotEx(fighter, state); break;
    case STATE_SUPER_1: tad_RunRouletteSuper(fighter, state); break;
    // 29..43, 50..57, 96, 97, 124..129 and 131 are never entered.
    default: ReportStateWithoutEntry(fighter, state->current); break;
    }
}

void tad_RunCpu(Fighter* fighter) { RunRouletteCpu(fighter); }

