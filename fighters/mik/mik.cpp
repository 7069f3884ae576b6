#include "fighters/mik/mik.h"

void mik_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void mik_EnterState(StateRecord* state) {}

void mik_EnterStateB(StateRecord* state) {}

void mik_RunState(Fighter* fighter, StateRecord* state) {}

void mik_RunCpu(Fighter* fighter) {}

void mik_RunObject(Fighter* owner, GameObject* object) {}
