#pragma once
// Timed-guard, parry and push-guard records and the per-frame declaration resets.

#include <cstdint>

#include "engine/battle.h"

void OpenTimedGuard(Fighter* fighter, uint8_t window, int32_t kind);
void SetTimedGuardInputs(Fighter* fighter, uint8_t down, uint8_t back);
void StartParry(Fighter* fighter, int32_t type);  // 5 stand, 6 crouch, 7 air
void ContinueParry(Fighter* fighter);             // takes the second input of a running parry
void RequestPushGuard(Fighter* fighter, uint8_t free);
void SetPushGuardInputs(Fighter* fighter, uint8_t down, uint8_t back);

void UpdateTimedGuard(BattleWorld* world);
void UpdateParry(BattleWorld* world);
void UpdatePushGuard(BattleWorld* world);
void ClearAttackActive(BattleWorld* world);
void ClearThrow(BattleWorld* world);
void CountDownDefence(BattleWorld* world);
