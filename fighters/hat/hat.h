#pragma once
// Fighter hat (id 1): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void hat_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void hat_AfterAction(Fighter* fighter);          // post-action hook
void hat_EnterState(StateRecord* state);         // sets variant from the new current state
void hat_EnterStateB(StateRecord* state);
void hat_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void hat_RunCpu(Fighter* fighter);                        // built-in computer opponent
void hat_RunObject(Fighter* owner, GameObject* object);   // object updater
void hat_Connect39(Fighter* fighter);                     // connect id 39
void hat_Connect40(Fighter* fighter);                     // connect id 40
void hat_Connect41(Fighter* fighter);                     // connect id 41
void hat_Connect44(Fighter* fighter);                     // connect id 44
void hat_Connect51(Fighter* fighter);                     // connect id 51
void hat_Connect52(Fighter* fighter);                     // connect id 52
void hat_Connect53(Fighter* fighter);                     // connect id 53
void hat_Connect63(Fighter* fighter);                     // connect id 63
