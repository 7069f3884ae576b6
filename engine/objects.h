#pragma once
// The 100-slot object table: projectiles and other fighter objects.

#include <cstdint>

#include "engine/battle.h"

constexpr uint8_t OBJECT_OWNER_FREE = 255;
constexpr int32_t OBJECT_KIND_FREE = 0;
constexpr int32_t OBJECT_KIND_DELETED = 1;  // freed at the end of RunObjects

// nullptr when slots 0..98 are all in use.
GameObject* SpawnObject(Fighter* fighter, int32_t kind, uint8_t arg, int32_t param, int16_t x, int16_t y,
                        int8_t direction);
// An object spawned by another object's updater: it belongs to `fighter`, the
// fighter the updater was given (the parent's owner now, the reflector if the
// parent was turned over), and keeps the parent's owner_slot, so the same
// updater that knows its kind runs it, draws it and ends it. A child spawned
// with SpawnObject after a reflection would go to the reflector's updater,
// which ignores the kind, and hold its slot for the rest of the round.
GameObject* SpawnChildObject(const GameObject* parent, Fighter* fighter, int32_t kind, uint8_t arg, int32_t param,
                             int16_t x, int16_t y, int8_t direction);
void DeleteObject(GameObject* object);  // freed at the end of RunObjects
void FreeObject(GameObject* object);
void SetObjectKind(GameObject* object, int32_t kind);

void SetObjectAttack(GameObject* object, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                     int32_t spark_kind);
void ModifyObjectAttack(GameObject* object, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent,
                        int32_t freeze_kind, int32_t spark_variant);
void SetObjectAttackGuardGauge(GameObject* object, uint16_t guard_damage, uint16_t crush_scale,
                               uint16_t guard_regen_delay, uint16_t guard_regen_rate);
void SetObjectHitReactions(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                           int32_t recovery);
void SetObjectStandHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                               int32_t recovery);
void SetObjectCrouchHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                int32_t recovery);
void SetObjectAirHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                             int32_t recovery);
void SetObjectDownHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                              int32_t recovery);
void SetObjectCounterHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                 int32_t recovery);
void SetObjectRepeatHitReaction(GameObject* object, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback,
                                int8_t launch, int32_t recovery);
void SetObjectAttackMarker(GameObject* object);
void ClearObjectAttack(GameObject* object);

uint8_t HasObjectOfKind(Fighter* fighter, int32_t kind);
// Also resets the scales to 100 and the rotations to 0.
void SetObjectSprite(GameObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t draw_mode,
                     uint8_t alpha, int16_t box_frame);
void SetObjectScale(GameObject* object, int16_t scale_x, int16_t scale_y, int16_t rotation_x, int16_t rotation_y,
                    int16_t rotation_z);

void CompactObjects(BattleWorld* world);
void RunObjects(BattleWorld* world);
