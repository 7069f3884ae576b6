#pragma once
// Pads or replay buffer into the fighters' input lines, and the clears.

#include "engine/battle.h"

void SampleInputs(BattleWorld* world);
void ClearInputs(BattleWorld* world);
void ClearButtonsDuringCall(BattleWorld* world);
void ClearInputsAfterDecision(BattleWorld* world);
