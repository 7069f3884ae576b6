#pragma once
// Fighter han (id 11): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void han_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void han_EnterState(StateRecord* state);         // sets variant from the new current state
void han_EnterStateB(StateRecord* state);
void han_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void han_RunCpu(Fighter* fighter);                        // built-in computer opponent
void han_RunObject(Fighter* owner, GameObject* object);   // object updater
void han_Connect63(Fighter* fighter);                     // connect id 63
