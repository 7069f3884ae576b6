#pragma once
// Fighter lit (id 19): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void lit_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void lit_EnterState(StateRecord* state);         // sets variant from the new current state
void lit_EnterStateB(StateRecord* state);
void lit_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void lit_RunCpu(Fighter* fighter);                        // built-in computer opponent
void lit_RunObject(Fighter* owner, GameObject* object);   // object updater
