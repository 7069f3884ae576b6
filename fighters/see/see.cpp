#include "fighters/see/see.h"

#include "engine/action_checks.h"
#include "states/common.h"

void see_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void see_AfterAction(Fighter* fighter) { ReadTimedGuardInput(fighter); }

void see_EnterState(StateRecord* state) {}

void see_EnterStateB(StateRecord* state) {}

void see_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void see_RunCpu(Fighter* fighter) {}

void see_RunObject(Fighter* owner, GameObject* object) {}

void see_Connect63(Fighter* fighter) {}
