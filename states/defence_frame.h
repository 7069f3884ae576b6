#pragma once
// What the defence-system states share beyond the common frame: the stun
// picture columns and the kinds offered when an air reaction passes to the fall.

#include <cstdint>

#include "engine/battle.h"
#include "states/common.h"

// Declares column counter*10/total of the row, on the guard states' layer 4.
void ShowStunColumn(Fighter* fighter, const StunPictures* row, int32_t counter, int32_t total);

// Jump, D, power-up, A, B, C, the command normals, the air command normal and
// the specials: what an air reaction offers as it passes to the fall.
void OpenAirRecoveryWindows(Fighter* fighter);
