#include "fighters/shi/shi.h"

void shi_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void shi_AfterAction(Fighter* fighter) {}

void shi_EnterState(StateRecord* state) {}

void shi_EnterStateB(StateRecord* state) {}

void shi_RunState(Fighter* fighter, StateRecord* state) {}

void shi_RunCpu(Fighter* fighter) {}

void shi_RunObject(Fighter* owner, GameObject* object) {}
