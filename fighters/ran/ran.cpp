#include "fighters/ran/ran.h"

void ran_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void ran_AfterAction(Fighter* fighter) {}

void ran_EnterState(StateRecord* state) {}

void ran_EnterStateB(StateRecord* state) {}

void ran_RunState(Fighter* fighter, StateRecord* state) {}

void ran_RunCpu(Fighter* fighter) {}

void ran_RunObject(Fighter* owner, GameObject* object) {}
