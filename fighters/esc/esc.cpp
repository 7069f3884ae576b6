#include "fighters/esc/esc.h"

#include "engine/action_checks.h"
#include "states/common.h"

void esc_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void esc_AfterAction(Fighter* fighter) { ReadPushGuardInput(fighter); }

void esc_EnterState(StateRecord* state) {}

void esc_EnterStateB(StateRecord* state) {}

void esc_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void esc_RunCpu(Fighter* fighter) {}

void esc_RunObject(Fighter* owner, GameObject* object) {}

void esc_Connect36(Fighter* fighter) {}

void esc_Connect37(Fighter* fighter) {}

void esc_Connect38(Fighter* fighter) {}
