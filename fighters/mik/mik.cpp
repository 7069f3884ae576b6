#include "fighters/mik/mik.h"

#include "states/common.h"

void mik_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void mik_EnterState(StateRecord* state) {}

void mik_EnterStateB(StateRecord* state) {}

void mik_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void mik_RunCpu(Fighter* fighter) {}

void mik_RunObject(Fighter* owner, GameObject* object) {}
