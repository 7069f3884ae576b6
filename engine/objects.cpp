#include "engine/objects.h"

#include "engine/dispatch.h"

namespace {

constexpr int SPAWN_SLOTS = OBJECT_SLOTS - 1;  // the last slot is never handed out

void UndeclareCase(HitCase* hit) {
    hit->damage = 0xffff;
    hit->type = 0;
    hit->stun = 0xff;
    hit->knockback = -1;  // 0xff
    hit->launch = -1;     // 0xff
    hit->recovery = 0;
}

// The state an object's attack is left in by spawning, freeing and a change
// of kind. The class and the on-hit action flags are left to the caller.
void UndeclareAttack(AttackData* attack) {
    attack->active = 0;
    attack->flags = ATTACK_FLAGS_UNDECLARED;
    attack->hits_left = 255;
    attack->chip_damage = 0xffff;
    attack->guard_damage = 0xffff;
    attack->crush_scale = 0xffff;
    attack->guard_regen_delay = 0xffff;
    attack->guard_regen_rate = 0xffff;
    attack->combo_percent = 255;
    attack->strength = 255;
    UndeclareCase(&attack->stand_case);
    UndeclareCase(&attack->crouch_case);
    UndeclareCase(&attack->air_case);
    UndeclareCase(&attack->down_case);
    UndeclareCase(&attack->counter_case);
    attack->repeat_limit = 255;
    UndeclareCase(&attack->repeat_case);
    attack->freeze_kind = 0;
    attack->spark_kind = 0;
    attack->spark_variant = 0;
    attack->result = 0;
    attack->hit_x = -1;
    attack->hit_y = -1;
    attack->connect = 0;
}

void ClearAttackData(AttackData* attack, uint32_t flags) {
    const uint8_t active = attack->active;
    UndeclareAttack(attack);
    attack->active = active;
    attack->flags = flags;
    attack->attack_class = 0;
}

void SetCase(HitCase* hit, uint16_t damage, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
             int32_t recovery) {
    hit->damage = damage;
    hit->type = type;
    hit->stun = stun;
    hit->knockback = knockback;
    hit->launch = launch;
    hit->recovery = recovery;
}

void SetReaction(HitCase* hit, int32_t type, uint8_t stun, int8_t knockback, int8_t launch, int32_t recovery) {
    hit->type = type;
    hit->stun = stun;
    hit->knockback = knockback;
    hit->launch = launch;
    hit->recovery = recovery;
}

void SetReactionKeepType(HitCase* hit, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                         int32_t recovery) {
    SetReaction(hit, type != 0 ? type : hit->type, stun, knockback, launch, recovery);
}

bool IsFree(const GameObject* object) { return object->type == OBJECT_KIND_FREE; }

}  // namespace

GameObject* SpawnObject(Fighter* fighter, int32_t kind, uint8_t arg, int32_t param, int16_t x, int16_t y,
                        int8_t direction) {
    for (int i = 0; i < SPAWN_SLOTS; i++) {
        GameObject* object = &Battle.objects[i];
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
    for (int i = 0; i < SPAWN_SLOTS; i++) {
        const GameObject* object = &Battle.objects[i];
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

void SetObjectAttack(GameObject* object, uint32_t flags, int32_t attack_class, uint16_t damage, uint8_t strength,
                     int32_t spark_kind) {
    AttackData* a = &object->attack;
    const bool above_normal = attack_class > ATTACK_CLASS_NORMAL;
    a->flags = flags;
    a->attack_class = attack_class;
    a->hits_left = 1;
    a->chip_damage = above_normal ? (uint16_t)(damage / 8) : 0;
    a->guard_damage = (uint16_t)(damage * 3 / 4);
    a->crush_scale = 10000;
    a->guard_regen_delay = (uint8_t)(strength * 20);
    a->guard_regen_rate = 20;
    a->combo_percent = above_normal ? (uint8_t)(strength + 90) : (uint8_t)(strength * 2 + 80);
    a->strength = strength;
    SetCase(&a->stand_case, damage, 8, strength, (int8_t)strength, 0, 1);
    SetCase(&a->crouch_case, damage, 10, strength, (int8_t)strength, 0, 1);
    SetCase(&a->air_case, damage, 11, strength, 4, 4, 2);
    SetCase(&a->down_case, damage, 1, 0, 0, 0, 1);
    SetCase(&a->counter_case, damage, 1, 0, 0, 0, 1);
    a->repeat_limit = 255;
    SetCase(&a->repeat_case, damage, 1, 0, 0, 0, 1);
    a->freeze_kind = FREEZE_OBJECT;  // objects get their own hit-stop pattern
    a->spark_kind = spark_kind;
    a->spark_variant = 1;
    a->result = HIT_RESULT_NONE;
    a->hit_x = -1;
    a->hit_y = -1;
    a->connect = 1;
}

void ModifyObjectAttack(GameObject* object, uint8_t hits_left, uint16_t chip_damage, uint8_t combo_percent,
                        int32_t freeze_kind, int32_t spark_variant) {
    AttackData* a = &object->attack;
    if (hits_left != 255) a->hits_left = hits_left;
    if (chip_damage != 0xffff) a->chip_damage = chip_damage;
    if (combo_percent != 255) a->combo_percent = combo_percent;
    if (freeze_kind != 0) a->freeze_kind = freeze_kind;
    if (spark_variant != 0) a->spark_variant = spark_variant;
}

void SetObjectAttackGuardGauge(GameObject* object, uint16_t guard_damage, uint16_t crush_scale,
                               uint16_t guard_regen_delay, uint16_t guard_regen_rate) {
    AttackData* a = &object->attack;
    if (guard_damage != 0xffff) a->guard_damage = guard_damage;
    if (crush_scale != 0xffff) a->crush_scale = crush_scale;
    if (guard_regen_delay != 0xffff) a->guard_regen_delay = guard_regen_delay;
    if (guard_regen_rate != 0xffff) a->guard_regen_rate = guard_regen_rate;
}

void SetObjectHitReactions(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                           int32_t recovery) {
    AttackData* a = &object->attack;
    SetReaction(&a->stand_case, type, stun, knockback, launch, recovery);
    SetReaction(&a->crouch_case, type, stun, knockback, launch, recovery);
    SetReaction(&a->air_case, type, stun, knockback, launch, recovery);
}

void SetObjectStandHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                               int32_t recovery) {
    SetReactionKeepType(&object->attack.stand_case, type, stun, knockback, launch, recovery);
}

void SetObjectCrouchHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                int32_t recovery) {
    SetReactionKeepType(&object->attack.crouch_case, type, stun, knockback, launch, recovery);
}

void SetObjectAirHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                             int32_t recovery) {
    SetReactionKeepType(&object->attack.air_case, type, stun, knockback, launch, recovery);
}

void SetObjectDownHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                              int32_t recovery) {
    SetReaction(&object->attack.down_case, type, stun, knockback, launch, recovery);
}

void SetObjectCounterHitReaction(GameObject* object, int32_t type, uint8_t stun, int8_t knockback, int8_t launch,
                                 int32_t recovery) {
    SetReaction(&object->attack.counter_case, type, stun, knockback, launch, recovery);
}

void SetObjectRepeatHitReaction(GameObject* object, uint8_t limit, int32_t type, uint8_t stun, int8_t knockback,
                                int8_t launch, int32_t recovery) {
    object->attack.repeat_limit = limit;
    SetReaction(&object->attack.repeat_case, type, stun, knockback, launch, recovery);
}

void SetObjectAttackMarker(GameObject* object) { ClearAttackData(&object->attack, ATTACK_FLAGS_MARKER); }

void ClearObjectAttack(GameObject* object) { ClearAttackData(&object->attack, ATTACK_FLAGS_NONE); }

void CompactObjects(BattleWorld* battle) {
    // Readers that stop at the first free slot rely on the used objects
    // forming one run from slot 0; a slot marked for deletion counts as used.
    for (int i = 0; i < OBJECT_SLOTS - 1; i++) {
        for (int j = i + 1; j < OBJECT_SLOTS; j++) {
            if (IsFree(&battle->objects[i]) && !IsFree(&battle->objects[j])) {
                const GameObject swap = battle->objects[i];
                battle->objects[i] = battle->objects[j];
                battle->objects[j] = swap;
            }
        }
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
