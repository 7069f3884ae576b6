#include "fighters/hat/hat.h"

#include "shell/input.h"
#include "states/common.h"

void hat_CheckAction(Fighter* fighter, uint8_t kind, TransitionResult* result) {}

void hat_AfterAction(Fighter* fighter) {
    // The projectile specials latch A, B and C in flags 4..6 so a held button
    // does not fire again; a released button frees its latch.
    if (fighter->held[INPUT_A] == 0) fighter->fighter_flags[4] = 0;
    if (fighter->held[INPUT_B] == 0) fighter->fighter_flags[5] = 0;
    if (fighter->held[INPUT_C] == 0) fighter->fighter_flags[6] = 0;
}

void hat_EnterState(StateRecord* state) {}

void hat_EnterStateB(StateRecord* state) {}

void hat_RunState(Fighter* fighter, StateRecord* state) {
    // Guard, stun, recoveries, throws held, power cancels and the defence
    // system's own block are shared by every fighter.
    if (RunSharedState(fighter, state)) return;
}

void hat_RunCpu(Fighter* fighter) {}

void hat_RunObject(Fighter* owner, GameObject* object) {}

void hat_Connect39(Fighter* fighter) {}

void hat_Connect40(Fighter* fighter) {}

void hat_Connect41(Fighter* fighter) {}

void hat_Connect44(Fighter* fighter) {}

void hat_Connect51(Fighter* fighter) {}

void hat_Connect52(Fighter* fighter) {}

void hat_Connect53(Fighter* fighter) {}

void hat_Connect63(Fighter* fighter) {}
