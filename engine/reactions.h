/*
 * Declares the reaction entry points: ApplyReaction picks one of the Enter functions from a
 * reaction id, and each Enter function can also be called directly to put a fighter into that
 * reaction state on this frame.
 */
#pragma once
// Reaction dispatch: a reaction id puts a fighter into a state at once.

#include <cstdint>

#include "engine/battle.h"

void ApplyReaction(Fighter* fighter, int32_t reaction);  // ids outside 2..63 do nothing

void EnterStandTimedGuardImpact(Fighter* fighter);
void EnterCrouchTimedGuardImpact(Fighter* fighter);
void EnterAirTimedGuardImpact(Fighter* fighter);
void EnterStandParry(Fighter* fighter);
void EnterCrouchParry(Fighter* fighter);
void EnterAirParry(Fighter* fighter);
void EnterStandPushGuardStun(Fighter* fighter);
void EnterCrouchPushGuardStun(Fighter* fighter);
void EnterAirPushGuardStun(Fighter* fighter);
void EnterAbsorbImpact(Fighter* fighter);
void EnterAirAbsorbImpact(Fighter* fighter);
void EnterStandGuardImpact(Fighter* fighter);
void EnterCrouchGuardImpact(Fighter* fighter);
void EnterAirGuardImpact(Fighter* fighter);
// Both take the raw reaction id and store its offset from the first id of its range as the state
// variant.
void EnterHitStun(Fighter* fighter, int32_t reaction);
void EnterLaunched(Fighter* fighter, int32_t reaction);
void EnterThrow(Fighter* fighter);
void EnterAirThrow(Fighter* fighter);
void EnterThrowClash(Fighter* fighter);
void EnterAirThrowClash(Fighter* fighter);
