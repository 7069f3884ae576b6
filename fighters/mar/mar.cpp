#include "fighters/mar/mar.h"

void mar_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void mar_EnterState(StateRecord* state) {}

void mar_EnterStateB(StateRecord* state) {}

void mar_RunState(Fighter* fighter, StateRecord* state) {}

void mar_RunCpu(Fighter* fighter) {}

void mar_RunObject(Fighter* owner, GameObject* object) {}

void mar_Connect48(Fighter* fighter) {}

void mar_Connect49(Fighter* fighter) {}

void mar_Connect50(Fighter* fighter) {}
