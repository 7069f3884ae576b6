// The pictures of the effect looks, loaded once per battle.
#include "battle/effects.h"
#include "shell/archive.h"

void LoadEffectImages(BattleWorld* world) {
    LoadArchiveImages(world->effect_images, EFFECT_IMAGES, "data/eft.bin", "data/eft.pal", 0);
}
