#include "fighters/zov/zov.h"

void zov_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void zov_AfterAction(Fighter* fighter) {}

void zov_EnterState(StateRecord* state) {}

void zov_EnterStateB(StateRecord* state) {}

void zov_RunState(Fighter* fighter, StateRecord* state) {}

void zov_RunCpu(Fighter* fighter) {}

void zov_RunObject(GameObject* object) {}

void zov_Connect42(Fighter* fighter) {}

void zov_Connect43(Fighter* fighter) {}

void zov_Connect44(Fighter* fighter) {}
