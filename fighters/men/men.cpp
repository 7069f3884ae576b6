#include "fighters/men/men.h"

void men_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void men_AfterAction(Fighter* fighter) {}

void men_EnterState(StateRecord* state) {}

void men_EnterStateB(StateRecord* state) {}

void men_RunState(Fighter* fighter, StateRecord* state) {}

void men_RunCpu(Fighter* fighter) {}

void men_RunObject(Fighter* owner, GameObject* object) {}
