#pragma once
// Fighter shi (id 7): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void shi_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void shi_AfterAction(Fighter* fighter);          // post-action hook
void shi_EnterState(StateRecord* state);         // sets variant from the new current state
void shi_EnterStateB(StateRecord* state);
void shi_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void shi_RunCpu(Fighter* fighter);                        // built-in computer opponent
void shi_RunObject(Fighter* owner, GameObject* object);   // object updater
