#include "fighters/mak/mak.h"

void mak_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void mak_EnterState(StateRecord* state) {}

void mak_EnterStateB(StateRecord* state) {}

void mak_RunState(Fighter* fighter, StateRecord* state) {}

void mak_RunCpu(Fighter* fighter) {}

void mak_RunObject(Fighter* owner, GameObject* object) {}

void mak_Connect42(Fighter* fighter) {}

void mak_Connect43(Fighter* fighter) {}

void mak_Connect44(Fighter* fighter) {}

void mak_Connect48(Fighter* fighter) {}

void mak_Connect49(Fighter* fighter) {}

void mak_Connect51(Fighter* fighter) {}

void mak_Connect52(Fighter* fighter) {}
