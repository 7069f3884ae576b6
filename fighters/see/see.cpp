#include "fighters/see/see.h"

void see_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void see_AfterAction(Fighter* fighter) {}

void see_EnterState(StateRecord* state) {}

void see_EnterStateB(StateRecord* state) {}

void see_RunState(Fighter* fighter, StateRecord* state) {}

void see_RunCpu(Fighter* fighter) {}

void see_RunObject(Fighter* owner, GameObject* object) {}

void see_Connect63(Fighter* fighter) {}
