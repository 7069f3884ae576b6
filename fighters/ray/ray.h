#pragma once
// Fighter ray (id 4): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void ray_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void ray_EnterState(StateRecord* state);         // sets variant from the new current state
void ray_EnterStateB(StateRecord* state);
void ray_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void ray_RunCpu(Fighter* fighter);                        // built-in computer opponent
void ray_RunObject(Fighter* owner, GameObject* object);   // object updater
void ray_Connect38(Fighter* fighter);                     // connect id 38
void ray_Connect63(Fighter* fighter);                     // connect id 63
