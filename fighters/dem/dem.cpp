#include "fighters/dem/dem.h"

#include "engine/action_checks.h"
#include "states/common.h"

void dem_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void dem_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void dem_EnterState(StateRecord* state) {}

void dem_EnterStateB(StateRecord* state) {}

void dem_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void dem_RunCpu(Fighter* fighter) {}

void dem_RunObject(Fighter* owner, GameObject* object) {}
