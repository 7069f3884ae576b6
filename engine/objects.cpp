#include "engine/objects.h"

#include "engine/declare.h"
#include "engine/dispatch.h"

namespace {

constexpr int SPAWN_SLOTS = OBJECT_SLOTS - 1;  // the last slot is never handed out

// The state an object's attack is left in by spawning, freeing and a change
// of kind. The class and the on-hit action flags are left to the caller.
void UndeclareAttack(AttackData* attack) {
    const int32_t attack_class = attack->attack_class;
    ClearAttackRecord(attack, ATTACK_FLAGS_UNDECLARED);
    attack->active = 0;
    attack->attack_class = attack_class;
}

bool IsFree(const GameObject* object) { return object->type == OBJECT_KIND_FREE; }

}  // namespace

GameObject* SpawnObject(Fighter* fighter, int32_t kind, uint8_t arg, int32_t param, int16_t x, int16_t y,
                        int8_t direction) {
    BattleWorld* world = FighterWorld(fighter);
    for (int i = 0; i < SPAWN_SLOTS; i++) {
        GameObject* object = &world->objects[i];
        if (!IsFree(object)) continue;
        const uint8_t side = fighter->player->side;
        object->owner = side;
        object->owner_slot = side;
        object->type = kind;
        object->arg = arg;
        object->param = param;
        object->pos_x = x;
        object->pos_y = y;
        object->direction = direction;
        // Runs once even while its owner's objects are frozen, so a projectile
        // released during a super flash still takes its first step.
        object->freeze_exempt = 1;
        UndeclareAttack(&object->attack);
        object->attack.attack_class = 0;
        object->hits_taken = 0;
        object->sprite = -1;
        object->draw_mode = 0;
        object->alpha = 255;
        object->box_frame = -1;
        for (int k = 0; k < 10; k++) object->locals[k] = 0;
        return object;
    }
    return nullptr;
}

GameObject* SpawnChildObject(const GameObject* parent, Fighter* fighter, int32_t kind, uint8_t arg, int32_t param,
                             int16_t x, int16_t y, int8_t direction) {
    GameObject* child = SpawnObject(fighter, kind, arg, param, x, y, direction);
    if (child != nullptr) child->owner_slot = parent->owner_slot;
    return child;
}

void DeleteObject(GameObject* object) { object->type = OBJECT_KIND_DELETED; }

void FreeObject(GameObject* object) {
    object->owner = OBJECT_OWNER_FREE;
    object->type = OBJECT_KIND_FREE;
    object->arg = 0;
    object->freeze_exempt = 0;
    UndeclareAttack(&object->attack);
    object->param = 0;
    object->pos_x = -1;
    object->pos_y = -1;
    object->direction = 0;
    object->owner_slot = OBJECT_OWNER_FREE;
    object->hits_taken = 255;
    object->sprite = -1;
    for (int k = 0; k < 10; k++) object->locals[k] = 0;
}

void SetObjectKind(GameObject* object, int32_t kind) {
    object->type = kind;
    object->freeze_exempt = 0;
    UndeclareAttack(&object->attack);
}

uint8_t HasObjectOfKind(Fighter* fighter, int32_t kind) {
    const uint8_t side = fighter->player->side;
    const BattleWorld* world = FighterWorld(fighter);
    for (int i = 0; i < SPAWN_SLOTS; i++) {
        const GameObject* object = &world->objects[i];
        if (object->type == kind && object->owner == side) return 1;
    }
    return 0;
}

void SetObjectSprite(GameObject* object, int32_t sprite, uint8_t layer, uint8_t shadow, int32_t draw_mode,
                     uint8_t alpha, int16_t box_frame) {
    object->sprite = sprite;
    object->layer = layer;
    object->shadow = shadow;
    object->draw_mode = draw_mode;
    object->alpha = alpha;
    object->box_frame = box_frame;
    object->scale_x = 100;
    object->scale_y = 100;
    object->rotation_x = 0;
    object->rotation_y = 0;
    object->rotation_z = 0;
}

void SetObjectScale(GameObject* object, int16_t scale_x, int16_t scale_y, int16_t rotation_x, int16_t rotation_y,
                    int16_t rotation_z) {
    object->scale_x = scale_x;
    object->scale_y = scale_y;
    object->rotation_x = rotation_x;
    object->rotation_y = rotation_y;
    object->rotation_z = rotation_z;
}

// Objects share the fighters' attack setters; only their hit stop differs.
void SetObjectAttack(GameObject* object, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                     int32_t spark_kind) {
    SetAttackRecord(&object->attack, flags, attack_class, damage, strength, spark_kind, FREEZE_OBJECT);
}

void ModifyObjectAttack(GameObject* object, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent,
                        int32_t freeze_kind, int32_t spark_variant) {
    ModifyAttackRecord(&object->attack, hits_left, chip_damage, combo_percent, freeze_kind, spark_variant);
}

void SetObjectAttackGuardGauge(GameObject* object, uint16_t guard_damage, uint16_t crush_scale,
                               uint16_t guard_regen_delay, uint16_t guard_regen_rate) {
    SetAttackRecordGuardGauge(&object->attack, guard_damage, crush_scale, guard_regen_delay, guard_regen_rate);
}

void SetObjectHitReactions(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                           int32_t recovery) {
    SetAttackRecordHitReactions(&object->attack, type, stun, knockback, launch, recovery);
}

void SetObjectStandHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                               int32_t recovery) {
    SetCaseReaction(&object->attack.stand_case, type, stun, knockback, launch, recovery, true);
}

void SetObjectCrouchHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                int32_t recovery) {
    SetCaseReaction(&object->attack.crouch_case, type, stun, knockback, launch, recovery, true);
}

void SetObjectAirHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                             int32_t recovery) {
    SetCaseReaction(&object->attack.air_case, type, stun, knockback, launch, recovery, true);
}

void SetObjectDownHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                              int32_t recovery) {
    SetCaseReaction(&object->attack.down_case, type, stun, knockback, launch, recovery, false);
}

void SetObjectCounterHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                 int32_t recovery) {
    SetCaseReaction(&object->attack.counter_case, type, stun, knockback, launch, recovery, false);
}

void SetObjectRepeatHitReaction(GameObject* object, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback,
                                int8_t launch, int32_t recovery) {
    SetAttackRecordRepeatReaction(&object->attack, limit, type, stun, knockback, launch, recovery);
}

void SetObjectAttackMarker(GameObject* object) { ClearAttackRecord(&object->attack, ATTACK_FLAGS_MARKER); }

void ClearObjectAttack(GameObject* object) { ClearAttackRecord(&object->attack, ATTACK_FLAGS_NONE); }

void CompactObjects(BattleWorld* battle) {
    // Readers that stop at the first free slot rely on the used objects
    // forming one run from slot 0; a slot marked for deletion counts as used.
    // Each free slot i swaps places with the first used slot after it, so the
    // used objects keep their order and the free records move back one swap
    // at a time. The slots between i and that used slot are all free, so the
    // search for the next one goes on from there: one pass over the table.
    int used = 0;
    for (int i = 0; i < OBJECT_SLOTS - 1; i++) {
        if (!IsFree(&battle->objects[i])) continue;
        if (used <= i) used = i + 1;
        while (used < OBJECT_SLOTS && IsFree(&battle->objects[used])) used++;
        if (used == OBJECT_SLOTS) return;  // nothing used is left after i
        const GameObject swap = battle->objects[i];
        battle->objects[i] = battle->objects[used];
        battle->objects[used] = swap;
    }
}

void RunObjects(BattleWorld* battle) {
    for (int i = 0; i < OBJECT_SLOTS; i++) {
        GameObject* object = &battle->objects[i];
        if (object->owner == OBJECT_OWNER_FREE) continue;
        // A damaged owner side would index past the two fighters.
        if (object->owner > 1) continue;
        Fighter* owner = &battle->fighters[object->owner];
        if (owner->object_freeze != 0 && object->freeze_exempt == 0) continue;
        if (object->freeze_exempt > 0) object->freeze_exempt--;
        DispatchRunObject(owner, object);
    }
    for (int i = 0; i < OBJECT_SLOTS; i++) {
        if (battle->objects[i].type == OBJECT_KIND_DELETED) FreeObject(&battle->objects[i]);
    }
}
