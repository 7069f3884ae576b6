#pragma once
// Fighter mik (id 9): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void mik_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void mik_EnterState(StateRecord* state);         // sets variant from the new current state
void mik_EnterStateB(StateRecord* state);
void mik_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void mik_RunCpu(Fighter* fighter);                        // built-in computer opponent
void mik_RunObject(Fighter* owner, GameObject* object);   // object updater
