#include "fighters/mak/mak.h"

#include "fighters/kit/cpu_rules.h"
#include "states/common.h"

void mak_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void mak_EnterState(StateRecord* state) {}

void mak_EnterStateB(StateRecord* state) {}

void mak_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

// The computer opponent mik, mak and lit share.
void mak_RunCpu(Fighter* fighter) { RunShotAndLungeCpu(fighter); }

void mak_RunObject(Fighter* owner, GameObject* object) {}

void mak_Connect42(Fighter* fighter) {}

void mak_Connect43(Fighter* fighter) {}

void mak_Connect44(Fighter* fighter) {}

void mak_Connect48(Fighter* fighter) {}

void mak_Connect49(Fighter* fighter) {}

void mak_Connect51(Fighter* fighter) {}

void mak_Connect52(Fighter* fighter) {}
