#include "fighters/nal/nal.h"

void nal_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void nal_AfterAction(Fighter* fighter) {}

void nal_EnterState(StateRecord* state) {}

void nal_EnterStateB(StateRecord* state) {}

void nal_RunState(Fighter* fighter, StateRecord* state) {}

void nal_RunCpu(Fighter* fighter) {}

void nal_RunObject(Fighter* owner, GameObject* object) {}
