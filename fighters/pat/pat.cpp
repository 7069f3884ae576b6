#include "fighters/pat/pat.h"

#include "engine/action_checks.h"
#include "states/common.h"

void pat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void pat_AfterAction(Fighter* fighter) { ReadParryInput(fighter); }

void pat_EnterState(StateRecord* state) {}

void pat_EnterStateB(StateRecord* state) {}

void pat_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void pat_RunCpu(Fighter* fighter) {}

void pat_Connect42(Fighter* fighter) {}

void pat_Connect43(Fighter* fighter) {}

void pat_Connect44(Fighter* fighter) {}

void pat_Connect45(Fighter* fighter) {}

void pat_Connect46(Fighter* fighter) {}

void pat_Connect47(Fighter* fighter) {}

void pat_Connect63(Fighter* fighter) {}
