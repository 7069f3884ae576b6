#pragma once
// Fighter pat (id 2): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void pat_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void pat_AfterAction(Fighter* fighter);          // post-action hook
void pat_EnterState(StateRecord* state);         // sets variant from the new current state
void pat_EnterStateB(StateRecord* state);
void pat_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void pat_RunCpu(Fighter* fighter);                        // built-in computer opponent
void pat_Connect42(Fighter* fighter);                     // connect id 42
void pat_Connect43(Fighter* fighter);                     // connect id 43
void pat_Connect44(Fighter* fighter);                     // connect id 44
void pat_Connect45(Fighter* fighter);                     // connect id 45
void pat_Connect46(Fighter* fighter);                     // connect id 46
void pat_Connect47(Fighter* fighter);                     // connect id 47
void pat_Connect63(Fighter* fighter);                     // connect id 63
