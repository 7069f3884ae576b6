#pragma once
// Round call, round result and pushing the fighters apart.

#include "engine/battle.h"

void UpdateRoundCall(BattleWorld* world);
void UpdateRoundResult(BattleWorld* world);
void PushFightersApart(BattleWorld* world);
