/*
 * Declares the single entry that spawns a hit spark's effects and sound.
 */
#pragma once

#include <cstdint>

#include "engine/battle.h"

void SpawnHitSpark(uint8_t strength, int32_t spark_kind, int32_t variant, int8_t direction, int16_t x, int16_t y);
