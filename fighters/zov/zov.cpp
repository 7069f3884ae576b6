#include "fighters/zov/zov.h"

#include "engine/action_checks.h"
#include "states/common.h"

void zov_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void zov_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void zov_EnterState(StateRecord* state) {}

void zov_EnterStateB(StateRecord* state) {}

void zov_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void zov_RunCpu(Fighter* fighter) {}

void zov_RunObject(GameObject* object) {}

void zov_Connect42(Fighter* fighter) {}

void zov_Connect43(Fighter* fighter) {}

void zov_Connect44(Fighter* fighter) {}
