#pragma once
// Common poses (held, launched, lying...) every fighter has, by pose 0..16.

#include <cstdint>

#include "engine/battle.h"

int32_t GetPoseSprite(Fighter* fighter, int32_t pose);
int16_t GetPoseBoxFrame(Fighter* fighter, int32_t pose);
