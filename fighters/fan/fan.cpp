#include "fighters/fan/fan.h"

void fan_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void fan_AfterAction(Fighter* fighter) {}

void fan_EnterState(StateRecord* state) {}

void fan_EnterStateB(StateRecord* state) {}

void fan_RunState(Fighter* fighter, StateRecord* state) {}

void fan_RunCpu(Fighter* fighter) {}

void fan_RunObject(Fighter* owner, GameObject* object) {}

void fan_Connect63(Fighter* fighter) {}
