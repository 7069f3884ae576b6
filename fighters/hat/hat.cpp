#include "fighters/hat/hat.h"

void hat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void hat_AfterAction(Fighter* fighter) {}

void hat_EnterState(StateRecord* state) {}

void hat_EnterStateB(StateRecord* state) {}

void hat_RunState(Fighter* fighter, StateRecord* state) {}

void hat_RunCpu(Fighter* fighter) {}

void hat_RunObject(Fighter* owner, GameObject* object) {}

void hat_Connect39(Fighter* fighter) {}

void hat_Connect40(Fighter* fighter) {}

void hat_Connect41(Fighter* fighter) {}

void hat_Connect44(Fighter* fighter) {}

void hat_Connect51(Fighter* fighter) {}

void hat_Connect52(Fighter* fighter) {}

void hat_Connect53(Fighter* fighter) {}

void hat_Connect63(Fighter* fighter) {}
