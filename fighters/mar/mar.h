#pragma once
// Fighter mar (id 6): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void mar_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void mar_EnterState(StateRecord* state);         // sets variant from the new current state
void mar_EnterStateB(StateRecord* state);
void mar_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void mar_RunCpu(Fighter* fighter);                        // built-in computer opponent
void mar_RunObject(Fighter* owner, GameObject* object);   // object updater
void mar_Connect48(Fighter* fighter);                     // connect id 48
void mar_Connect49(Fighter* fighter);                     // connect id 49
void mar_Connect50(Fighter* fighter);                     // connect id 50
