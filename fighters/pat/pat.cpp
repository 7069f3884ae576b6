#include "fighters/pat/pat.h"

void pat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void pat_AfterAction(Fighter* fighter) {}

void pat_EnterState(StateRecord* state) {}

void pat_EnterStateB(StateRecord* state) {}

void pat_RunState(Fighter* fighter, StateRecord* state) {}

void pat_RunCpu(Fighter* fighter) {}

void pat_Connect42(Fighter* fighter) {}

void pat_Connect43(Fighter* fighter) {}

void pat_Connect44(Fighter* fighter) {}

void pat_Connect45(Fighter* fighter) {}

void pat_Connect46(Fighter* fighter) {}

void pat_Connect47(Fighter* fighter) {}

void pat_Connect63(Fighter* fighter) {}
