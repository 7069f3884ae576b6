#include "fighters/han/han.h"

#include "states/common.h"

void han_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void han_EnterState(StateRecord* state) {}

void han_EnterStateB(StateRecord* state) {}

void han_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void han_RunCpu(Fighter* fighter) {}

void han_RunObject(Fighter* owner, GameObject* object) {}

void han_Connect63(Fighter* fighter) {}
