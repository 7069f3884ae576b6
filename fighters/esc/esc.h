#pragma once
// Fighter esc (id 14): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void esc_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void esc_AfterAction(Fighter* fighter);          // post-action hook
void esc_EnterState(StateRecord* state);         // sets variant from the new current state
void esc_EnterStateB(StateRecord* state);
void esc_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void esc_RunCpu(Fighter* fighter);                        // built-in computer opponent
void esc_RunObject(Fighter* owner, GameObject* object);   // object updater
void esc_Connect36(Fighter* fighter);                     // connect id 36
void esc_Connect37(Fighter* fighter);                     // connect id 37
void esc_Connect38(Fighter* fighter);                     // connect id 38
