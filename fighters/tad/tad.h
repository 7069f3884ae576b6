#pragma once
// Fighter tad (id 20): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void tad_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void tad_EnterState(StateRecord* state);         // sets variant from the new current state
void tad_EnterStateB(StateRecord* state);
void tad_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void tad_RunCpu(Fighter* fighter);                        // built-in computer opponent
void tad_RunObject(Fighter* owner, GameObject* object);   // object updater
void tad_Connect63(Fighter* fighter);                     // connect id 63
