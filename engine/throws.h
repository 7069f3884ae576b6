/*
 * Declares the per-frame pass that resolves both fighters' throw attempts.
 */
#pragma once

#include "engine/battle.h"

void ResolveThrows(BattleWorld* world);
