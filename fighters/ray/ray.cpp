#include "fighters/ray/ray.h"

#include "states/common.h"

void ray_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void ray_EnterState(StateRecord* state) {}

void ray_EnterStateB(StateRecord* state) {}

void ray_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void ray_RunCpu(Fighter* fighter) {}

void ray_RunObject(Fighter* owner, GameObject* object) {}

void ray_Connect38(Fighter* fighter) {}

void ray_Connect63(Fighter* fighter) {}
