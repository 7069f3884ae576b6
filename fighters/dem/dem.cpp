#include "fighters/dem/dem.h"

void dem_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void dem_AfterAction(Fighter* fighter) {}

void dem_EnterState(StateRecord* state) {}

void dem_EnterStateB(StateRecord* state) {}

void dem_RunState(Fighter* fighter, StateRecord* state) {}

void dem_RunCpu(Fighter* fighter) {}

void dem_RunObject(Fighter* owner, GameObject* object) {}
