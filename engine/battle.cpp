/*
 * Defines the single global world that battle.h declares extern.
 */
#include "engine/battle.h"

BattleWorld Battle;
