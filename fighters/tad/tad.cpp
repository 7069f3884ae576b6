#include "fighters/tad/tad.h"

#include "states/common.h"

void tad_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void tad_EnterState(StateRecord* state) {}

void tad_EnterStateB(StateRecord* state) {}

void tad_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void tad_RunCpu(Fighter* fighter) {}

void tad_RunObject(Fighter* owner, GameObject* object) {}

void tad_Connect63(Fighter* fighter) {}
