#pragma once
// The computer player: helpers for the fighters' own opponents and the training dummy.
// Lines 2 and 3 mean back and forward here; the helpers swap them by side.

#include <cstdint>

#include "engine/battle.h"

void RunCpuPlayers(BattleWorld* world);
void HoldCpuInput(Fighter* fighter, int32_t line);
void TapCpuInput(Fighter* fighter, int32_t line);  // presses only if not held last frame
void TriggerCpuCommand(Fighter* fighter, int32_t command);
void StartCpuParry(Fighter* fighter);
uint8_t RollCpuChance(int32_t n);        // 1 in n, scaled by the difficulty
uint32_t GetCpuThreat(Fighter* fighter); // attack flags of the most pressing threat, or 0
void RunTrainingDummy(Fighter* fighter);
