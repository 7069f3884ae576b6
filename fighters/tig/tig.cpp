#include "fighters/tig/tig.h"

void tig_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void tig_AfterAction(Fighter* fighter) {}

void tig_EnterState(StateRecord* state) {}

void tig_EnterStateB(StateRecord* state) {}

void tig_RunState(Fighter* fighter, StateRecord* state) {}

void tig_RunCpu(Fighter* fighter) {}

void tig_RunObject(Fighter* owner, GameObject* object) {}

void tig_Connect44(Fighter* fighter) {}
