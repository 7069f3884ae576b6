#pragma once
// The world on screen: stage picture, camera, stage particles, fighters,
// after-images, objects and the super-move screen effects, with the sprite
// geometry every drawer of a fighter's pictures places them by.

#include <cstdint>

#include "engine/battle.h"

// Where one picture of a fighter's set sits, in sprite pixels (drawn at twice
// that size): its size and its top-left corner relative to the fighter's
// origin for a fighter facing right (mirrored when facing left).
struct SpriteGeometry {
    int16_t width;
    int16_t height;
    int16_t x_offset;
    int16_t y_offset;  // negative = above the origin
};

// A fighter's geometry array, indexed by sprite number.
struct SpriteGeometrySet {
    const SpriteGeometry* sprites;  // null for the ids without fighter code
    int32_t count;
};

// By fighter id. An entry of width or height 0 has no picture.
extern const SpriteGeometrySet SpriteGeometryTable[FIGHTER_IDS];

// The geometry of a fighter's sprite, or null for an id or a sprite outside
// the table and for empty entries: such a sprite is not drawn.
const SpriteGeometry* FindSpriteGeometry(int32_t fighter_id, int32_t sprite);

// Loaded by the battle load: picture `stage` of "data/stg.bin".
void LoadStageImage(BattleWorld* world);

void InitCameraAndParticles(BattleWorld* world);
void UpdateShakeAndParticles(BattleWorld* world);

void DrawStage(BattleWorld* world);
void DrawScreenEffects(BattleWorld* world);
void DrawParticlesBehind(BattleWorld* world);
void DrawSuperCutIn(BattleWorld* world);
void DrawObjectsBehind(BattleWorld* world);
void DrawAfterImages(BattleWorld* world);
void DrawFighters(BattleWorld* world, int32_t frame_count);
void DrawObjectsInFront(BattleWorld* world);
void DrawParticlesInFront(BattleWorld* world);
