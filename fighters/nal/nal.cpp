#include "fighters/nal/nal.h"

#include "engine/action_checks.h"
#include "states/common.h"

void nal_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void nal_AfterAction(Fighter* fighter) { ReadTimedGuardInput(fighter); }

void nal_EnterState(StateRecord* state) {}

void nal_EnterStateB(StateRecord* state) {}

void nal_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void nal_RunCpu(Fighter* fighter) {}

void nal_RunObject(Fighter* owner, GameObject* object) {}
