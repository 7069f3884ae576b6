#pragma once
// Fighter nal (id 17): the entry points the engine reaches through its switches.

#include <cstdint>

#include "engine/battle.h"

void nal_CheckAction(Fighter* fighter, uint8_t kind,
                     TransitionResult* result);  // action dispatcher, kinds 23 down to 0
void nal_AfterAction(Fighter* fighter);  // post-action hook; the transition pass has no case for nal and never calls it
void nal_EnterState(StateRecord* state);  // sets variant from the new current state
void nal_EnterStateB(StateRecord* state);
void nal_RunState(Fighter* fighter, StateRecord* state);  // state dispatcher
void nal_RunCpu(Fighter* fighter);                        // built-in computer opponent
void nal_RunObject(Fighter* owner, GameObject* object);   // object updater
