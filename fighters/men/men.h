#pragma once
// Fighter men (id 10): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void men_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void men_AfterAction(Fighter* fighter);          // post-action hook
void men_EnterState(StateRecord* state);         // sets variant from the new current state
void men_EnterStateB(StateRecord* state);
void men_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void men_RunCpu(Fighter* fighter);                        // built-in computer opponent
void men_RunObject(Fighter* owner, GameObject* object);   // object updater
