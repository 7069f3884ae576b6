#pragma once
// Fighter zov (id 5): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void zov_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void zov_AfterAction(Fighter* fighter);          // post-action hook
void zov_EnterState(StateRecord* state);         // sets variant from the new current state
void zov_EnterStateB(StateRecord* state);
void zov_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void zov_RunCpu(Fighter* fighter);                        // built-in computer opponent
void zov_RunObject(GameObject* object);                   // object updater; takes the object only
void zov_Connect42(Fighter* fighter);                     // connect id 42
void zov_Connect43(Fighter* fighter);                     // connect id 43
void zov_Connect44(Fighter* fighter);                     // connect id 44
