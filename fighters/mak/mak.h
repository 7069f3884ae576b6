#pragma once
// Fighter mak (id 15): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void mak_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void mak_EnterState(StateRecord* state);         // sets variant from the new current state
void mak_EnterStateB(StateRecord* state);
void mak_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void mak_RunCpu(Fighter* fighter);                        // built-in computer opponent
void mak_RunObject(Fighter* owner, GameObject* object);   // object updater
void mak_Connect42(Fighter* fighter);                     // connect id 42
void mak_Connect43(Fighter* fighter);                     // connect id 43
void mak_Connect44(Fighter* fighter);                     // connect id 44
void mak_Connect48(Fighter* fighter);                     // connect id 48
void mak_Connect49(Fighter* fighter);                     // connect id 49
void mak_Connect51(Fighter* fighter);                     // connect id 51
void mak_Connect52(Fighter* fighter);                     // connect id 52
