#include "fighters/tad/tad.h"

void tad_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void tad_EnterState(StateRecord* state) {}

void tad_EnterStateB(StateRecord* state) {}

void tad_RunState(Fighter* fighter, StateRecord* state) {}

void tad_RunCpu(Fighter* fighter) {}

void tad_RunObject(Fighter* owner, GameObject* object) {}

void tad_Connect63(Fighter* fighter) {}
