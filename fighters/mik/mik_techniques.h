#pragma once
// What mik's special states share beyond the kit's shot-and-lunge specials:
// the spark variant of its strikes.

#include "engine/battle.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/kit/shot_lunge.h"

constexpr int32_t MIK_SPARK_VARIANT = 7;  // the usual sparks of mik's strikes

// A strike of a special: damage and strength with its guards, class, spark,
// the usual spark variant (unless plain) and the special's on-hit windows.
constexpr AttackRow MikStrike(uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength, int32_t spark,
                              bool plain = false) {
    return SpecialStrike(flags, attack_class, damage, strength, spark, plain ? 0 : MIK_SPARK_VARIANT);
}
