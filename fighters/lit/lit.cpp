#include "fighters/lit/lit.h"

void lit_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void lit_EnterState(StateRecord* state) {}

void lit_EnterStateB(StateRecord* state) {}

void lit_RunState(Fighter* fighter, StateRecord* state) {}

void lit_RunCpu(Fighter* fighter) {}

void lit_RunObject(Fighter* owner, GameObject* object) {}
