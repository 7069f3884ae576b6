#pragma once
// The effect ring of a battle: every short-lived picture that is not a
// fighter, an object or a stage particle. Effects are presentation only;
// nothing reads them back. SpawnEffect, the one way in, is declared with the
// other battle services in battle/services.h.

#include <cstdint>

#include "engine/battle.h"

// Effect kinds 1..236. Kinds 235 and 236 are test looks that nothing spawns:
// the update never ages or frees them.
constexpr int32_t EFFECT_KIND_LAST = 236;
constexpr int32_t EFFECT_KIND_UNAGED = 235;  // this kind and above are skipped by UpdateEffects

// Frees all 200 slots (kind 0). Every other field, and the world's write
// index, keeps its value: the next spawn still goes where the ring stopped.
void ClearEffects(BattleWorld* world);

// Loaded by the battle load: the 53 pictures of "data/eft.bin" into effect_images.
void LoadEffectImages(BattleWorld* world);

// One frame of every live effect: motion, working values and ageing by the
// rule of its kind; an effect whose lifetime ends is freed.
void UpdateEffects(BattleWorld* world);

// Every live effect in the look of its kind, slot 0 first, relative to the
// camera. Leaves the blend at none and the tint at white after every slot.
void DrawEffects(BattleWorld* world);
