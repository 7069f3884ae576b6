#pragma once
// Fighter see (id 3): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void see_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void see_AfterAction(Fighter* fighter);          // post-action hook
void see_EnterState(StateRecord* state);         // sets variant from the new current state
void see_EnterStateB(StateRecord* state);
void see_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void see_RunCpu(Fighter* fighter);                        // built-in computer opponent
void see_RunObject(Fighter* owner, GameObject* object);   // object updater
void see_Connect63(Fighter* fighter);                     // connect id 63
