#include "fighters/han/han.h"

void han_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void han_EnterState(StateRecord* state) {}

void han_EnterStateB(StateRecord* state) {}

void han_RunState(Fighter* fighter, StateRecord* state) {}

void han_RunCpu(Fighter* fighter) {}

void han_RunObject(Fighter* owner, GameObject* object) {}

void han_Connect63(Fighter* fighter) {}
