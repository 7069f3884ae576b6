#pragma once
// Fighter ran (id 0): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void ran_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void ran_AfterAction(Fighter* fighter);          // post-action hook
void ran_EnterState(StateRecord* state);         // sets variant from the new current state
void ran_EnterStateB(StateRecord* state);
void ran_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void ran_RunCpu(Fighter* fighter);                        // built-in computer opponent
void ran_RunObject(Fighter* owner, GameObject* object);   // object updater
