#include "fighters/mar/mar.h"

#include "states/common.h"

void mar_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void mar_EnterState(StateRecord* state) {}

void mar_EnterStateB(StateRecord* state) {}

void mar_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void mar_RunCpu(Fighter* fighter) {}

void mar_RunObject(Fighter* owner, GameObject* object) {}

void mar_Connect48(Fighter* fighter) {}

void mar_Connect49(Fighter* fighter) {}

void mar_Connect50(Fighter* fighter) {}
