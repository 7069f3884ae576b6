#pragma once
// Pending states, immediate changes and the passes that apply and run them.

#include <cstdint>

#include "engine/battle.h"

void RequestStateA(int32_t state, Fighter* fighter);  // fresh entry at the next apply pass
void RequestStateB(int32_t state, Fighter* fighter);  // follow-up keeping variant, locals and reaction parameters
void SetStateNow(int32_t state, Fighter* fighter);    // immediate; drops both pending requests

void ApplyPendingStateA(BattleWorld* world);
void ApplyPendingStateB(BattleWorld* world);
void RunFighterStates(BattleWorld* world);

// Tests on the state the fighter was in when this frame began (1 or 0).
uint8_t WasInReaction(Fighter* fighter);
uint8_t WasInTimedGuardImpact(Fighter* fighter);
uint8_t WasInAbsorbImpact(Fighter* fighter);
