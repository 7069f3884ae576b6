#pragma once
// The effect ring: its pictures, its ageing and its looks.

#include "engine/battle.h"

// Loaded by the battle load: the 53 pictures of "data/eft.bin" into effect_images.
void LoadEffectImages(BattleWorld* world);

void ClearEffects(BattleWorld* world);
void UpdateEffects(BattleWorld* world);
void DrawEffects(BattleWorld* world);
