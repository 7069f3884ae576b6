#include "fighters/sat/sat.h"

#include "states/common.h"

void sat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void sat_EnterState(StateRecord* state) {}

void sat_EnterStateB(StateRecord* state) {}

void sat_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void sat_RunCpu(Fighter* fighter) {}

void sat_RunObject(Fighter* owner, GameObject* object) {}

void sat_Connect48(Fighter* fighter) {}

void sat_Connect49(Fighter* fighter) {}

void sat_Connect50(Fighter* fighter) {}
