#pragma once
// Fighter dem (id 18): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void dem_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void dem_AfterAction(Fighter* fighter);          // post-action hook
void dem_EnterState(StateRecord* state);         // sets variant from the new current state
void dem_EnterStateB(StateRecord* state);
void dem_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void dem_RunCpu(Fighter* fighter);                        // built-in computer opponent
void dem_RunObject(Fighter* owner, GameObject* object);   // object updater
