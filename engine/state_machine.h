#pragma once
// Pending states, immediate changes and the passes that apply and run them.

#include <cstdint>

#include "engine/battle.h"
#include "shell/game_state.h"

// Frozen: the hit-stop timer runs and no exemption does. Frozen fighters take no
// state change, run no state function and keep last frame's declarations.
inline bool IsFighterFrozen(const Fighter* fighter) { return fighter->freeze > 0 && fighter->freeze_exempt == 0; }

// Side 0 or 1 of the fighter (the owner side of its objects).
inline uint8_t FighterSide(const Fighter* fighter) { return fighter->player->side; }

// The fighter's row in the per-fighter tables, kept within 0..21.
inline int32_t FighterIdRow(const Fighter* fighter) {
    int32_t id = fighter->player->fighter_id;
    if (id < 0) return 0;
    if (id >= FIGHTER_IDS) return FIGHTER_IDS - 1;
    return id;
}

int32_t StateClassOf(int32_t state);      // StateClass of a state id; 1 outside the plan
void ClearStepGroup(StateRecord* state);  // step .. frame_locals := 0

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

// True for the guard impact and guard stun states (59, 60, 62, 63, 65, 66).
bool IsGuardImpactOrStunState(int32_t state);
