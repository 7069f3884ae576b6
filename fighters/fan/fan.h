#pragma once
// Fighter fan (id 8): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void fan_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void fan_AfterAction(Fighter* fighter);          // post-action hook
void fan_EnterState(StateRecord* state);         // sets variant from the new current state
void fan_EnterStateB(StateRecord* state);
void fan_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void fan_RunCpu(Fighter* fighter);                        // built-in computer opponent
void fan_RunObject(Fighter* owner, GameObject* object);   // object updater
void fan_Connect63(Fighter* fighter);                     // connect id 63
