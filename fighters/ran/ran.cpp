#include "fighters/ran/ran.h"

#include "engine/action_checks.h"
#include "states/common.h"

void ran_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void ran_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void ran_EnterState(StateRecord* state) {}

void ran_EnterStateB(StateRecord* state) {}

void ran_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void ran_RunCpu(Fighter* fighter) {}

void ran_RunObject(Fighter* owner, GameObject* object) {}
