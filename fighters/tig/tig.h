#pragma once
// Fighter tig (id 13): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void tig_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void tig_AfterAction(Fighter* fighter);          // post-action hook
void tig_EnterState(StateRecord* state);         // sets variant from the new current state
void tig_EnterStateB(StateRecord* state);
void tig_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void tig_RunCpu(Fighter* fighter);                        // built-in computer opponent
void tig_RunObject(Fighter* owner, GameObject* object);   // object updater
void tig_Connect44(Fighter* fighter);                     // connect id 44
