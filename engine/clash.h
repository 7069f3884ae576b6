#pragma once
// Attack clashes and hits involving objects.

#include "engine/battle.h"

void ResolveHitsOnObjects(BattleWorld* world);
void ResolveAttackClash(BattleWorld* world);
void ResolveClashBoxHits(BattleWorld* world);
void ResolveObjectClash(BattleWorld* world);
void ResolveObjectHits(BattleWorld* world);
// As ResolveObjectHits but against the defender's clash boxes; nothing calls it.
void ResolveObjectHitsOld(BattleWorld* world);
