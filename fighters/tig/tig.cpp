#include "fighters/tig/tig.h"

#include "engine/action_checks.h"
#include "states/common.h"

void tig_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void tig_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void tig_EnterState(StateRecord* state) {}

void tig_EnterStateB(StateRecord* state) {}

void tig_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void tig_RunCpu(Fighter* fighter) {}

void tig_RunObject(Fighter* owner, GameObject* object) {}

void tig_Connect44(Fighter* fighter) {}
