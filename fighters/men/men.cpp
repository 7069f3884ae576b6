#include "fighters/men/men.h"

#include "engine/action_checks.h"
#include "states/common.h"

void men_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void men_AfterAction(Fighter* fighter) { ReadPushGuardInput(fighter); }

void men_EnterState(StateRecord* state) {}

void men_EnterStateB(StateRecord* state) {}

void men_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void men_RunCpu(Fighter* fighter) {}

void men_RunObject(Fighter* owner, GameObject* object) {}
