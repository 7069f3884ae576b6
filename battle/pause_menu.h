#pragma once
// The pause and training menu, the training refills and the training input history.

#include <cstdint>

#include "engine/battle.h"

// 0 resume, 1 back to select, 2 back to title, 255 stay paused (PAUSE_... in
// battle/battle_scene.h).
uint8_t UpdatePauseMenu(BattleWorld* world);
void DrawPauseMenu(BattleWorld* world);
void RefillTrainingGauges(BattleWorld* world);
void RecordInputHistory(BattleWorld* world);
void DrawInputHistory(BattleWorld* world);
