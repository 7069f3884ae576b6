#pragma once
// Fighter sat (id 12): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void sat_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void sat_EnterState(StateRecord* state);         // sets variant from the new current state
void sat_EnterStateB(StateRecord* state);
void sat_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void sat_RunCpu(Fighter* fighter);                        // built-in computer opponent
void sat_RunObject(Fighter* owner, GameObject* object);   // object updater
void sat_Connect48(Fighter* fighter);                     // connect id 48
void sat_Connect49(Fighter* fighter);                     // connect id 49
void sat_Connect50(Fighter* fighter);                     // connect id 50
