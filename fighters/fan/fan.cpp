#include "fighters/fan/fan.h"

#include "engine/action_checks.h"
#include "states/common.h"

void fan_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void fan_AfterAction(Fighter* fighter) { ReadTimedGuardInput(fighter); }

void fan_EnterState(StateRecord* state) {}

void fan_EnterStateB(StateRecord* state) {}

void fan_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void fan_RunCpu(Fighter* fighter) {}

void fan_RunObject(Fighter* owner, GameObject* object) {}

void fan_Connect63(Fighter* fighter) {}
