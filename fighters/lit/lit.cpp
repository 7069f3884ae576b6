#include "fighters/lit/lit.h"

#include "fighters/kit/cpu_rules.h"
#include "states/common.h"

void lit_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void lit_EnterState(StateRecord* state) {}

void lit_EnterStateB(StateRecord* state) {}

void lit_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

// The computer opponent mik, mak and lit share.
void lit_RunCpu(Fighter* fighter) { RunShotAndLungeCpu(fighter); }

void lit_RunObject(Fighter* owner, GameObject* object) {}
