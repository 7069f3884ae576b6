#include "fighters/shi/shi.h"

#include "engine/action_checks.h"
#include "states/common.h"

void shi_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void shi_AfterAction(Fighter* fighter) { ReadPushGuardInput(fighter); }

void shi_EnterState(StateRecord* state) {}

void shi_EnterStateB(StateRecord* state) {}

void shi_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void shi_RunCpu(Fighter* fighter) {}

void shi_RunObject(Fighter* owner, GameObject* object) {}
