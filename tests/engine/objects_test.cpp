#include "engine/objects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/battle.h"
#include "harness/harness.h"
#include "harness/standin.h"
#include "harness/standin_actions.h"

namespace {

class Objects : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        StandInActionsInstall(0);
    }
    // Only the fighter, the kind and x vary between calls; x defaults to 8000.
    GameObject* Spawn(Fighter* f, int32_t kind, int16_t x = 8000) { return SpawnObject(f, kind, 7, 0x4, x, 7000, 1); }
    // Pointer difference from the table base gives the slot index. This only holds for pointers
    // into Battle.objects.
    int32_t Slot(const GameObject* o) const { return (int32_t)(o - Battle.objects); }
    // object_updates keeps counting every update, but at most the first 32 logged slots are read
    // here.
    std::vector<int32_t> UpdatedSlots() const {
        return std::vector<int32_t>(StandInActions.update_slots,
                                    StandInActions.update_slots + std::min(StandInActions.object_updates, 32));
    }
};

TEST_F(Objects, SpawnTakesTheFirstFreeSlotAndSetsItUp) {
    // The second spawn landing in slot 1 at the end shows that slots are taken in order from the
    // lowest free one.
    GameObject* a = Spawn(F1(), 50, 1234);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(Slot(a), 0);
    EXPECT_EQ(a->owner, 1);
    EXPECT_EQ(a->owner_slot, 1);
    EXPECT_EQ(a->type, 50);
    EXPECT_EQ(a->arg, 7);
    EXPECT_EQ(a->param, 0x4);
    EXPECT_EQ(a->pos_x, 1234);
    EXPECT_EQ(a->pos_y, 7000);
    EXPECT_EQ(a->direction, 1);
    // A fresh object starts with freeze_exempt 1. The freeze test relies on this to show that a
    // new object runs once during a freeze.
    EXPECT_EQ(a->freeze_exempt, 1);
    EXPECT_EQ(a->hits_taken, 0);
    EXPECT_EQ(a->sprite, -1);
    EXPECT_EQ(a->alpha, 255);
    EXPECT_EQ(a->box_frame, -1);
    // A fresh object starts with a blank attack: flags 255, class 0, stand damage 0xffff and no
    // connect.
    EXPECT_EQ(a->attack.flags, 255u);
    EXPECT_EQ(a->attack.attack_class, 0);
    EXPECT_EQ(a->attack.stand_case.damage, 0xffff);
    EXPECT_EQ(a->attack.connect, 0);
    EXPECT_EQ(Slot(Spawn(F0(), 51)), 1);
}

TEST_F(Objects, ChildKeepsItsParentsMakerAndBelongsToTheUpdatersFighter) {
    // A parent of side 0's turned over to side 1: its updater now gets F1().
    GameObject* parent = Spawn(F0(), 50);
    parent->owner = 1;
    // The child's owner comes from the fighter passed in (F1, so 1), but its owner_slot is 0, the
    // parent's spawning side, even though the parent's owner was changed to 1.
    GameObject* child = SpawnChildObject(parent, F1(), 60, 2, 1, 5000, 6000, -1);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(child->owner, 1);
    EXPECT_EQ(child->owner_slot, 0);
    EXPECT_EQ(child->type, 60);
    EXPECT_EQ(child->direction, -1);
    // No free slot: no child, nothing written.
    for (int i = 0; i < 97; i++) ASSERT_NE(Spawn(F0(), 2), nullptr) << i;
    EXPECT_EQ(SpawnChildObject(parent, F1(), 60, 2, 1, 5000, 6000, -1), nullptr);
}

TEST_F(Objects, NinetyNineLiveObjectsFillTheTable) {
    // SpawnObject hands out slots 0 to 98 only, so the 100th call returns null.
    for (int i = 0; i < 99; i++) ASSERT_NE(Spawn(F0(), 2), nullptr) << i;
    EXPECT_EQ(Spawn(F0(), 2), nullptr);
    EXPECT_EQ(Battle.objects[99].type, 0);  // the last slot is never handed out
}

TEST_F(Objects, CompactionKeepsTheSurvivorsInOrder) {
    // Kinds 10 to 14 go into slots 0 to 4.
    for (int i = 0; i < 5; i++) Spawn(F0(), 10 + i);
    FreeObject(&Battle.objects[2]);
    DeleteObject(&Battle.objects[4]);  // marked objects count as used
    CompactObjects(&Battle);
    // Kind 12 was freed and the marked kind 14 reads back as 1. Kind 13 and the marked record move
    // up one slot each, and the freed record ends in slot 4.
    const int32_t kinds[5] = {10, 11, 13, 1, 0};
    for (int i = 0; i < 5; i++) EXPECT_EQ(Battle.objects[i].type, kinds[i]) << i;
    // The freed record keeps the owner of 255 that FreeObject wrote.
    EXPECT_EQ(Battle.objects[4].owner, 255);
}

// The table as a sweep over every slot pair leaves it: each free slot swaps
// with every later used one. Compaction must leave exactly this, free records
// included.
void CompactPairwise(GameObject* objects) {
    // Once a swap fills slot i, no later j can swap with it. In effect, the first used record
    // after i moves into i and the free record takes its place. Trace: [F,A,F,B] becomes [A,F,F,B]
    // at i=0, then [A,B,F,F] at i=1.
    for (int i = 0; i < OBJECT_SLOTS - 1; i++) {
        for (int j = i + 1; j < OBJECT_SLOTS; j++) {
            if (objects[i].type == OBJECT_KIND_FREE && objects[j].type != OBJECT_KIND_FREE)
                std::swap(objects[i], objects[j]);
        }
    }
}

TEST_F(Objects, CompactionLeavesTheTableAsAPairwiseSweepWould) {
    uint32_t seed = 99;
    // A linear congruential generator with a fixed seed, so every run builds the same 60 tables.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) & 0x7fff;
    };
    // From an empty table to a full one, with runs of free and used slots.
    for (int round = 0; round < 60; round++) {
        // This runs from 0 at round 0 to 100 at round 59 (59*100/59). next()%100 < 0 never holds
        // and < 100 always does, so the first table is all free and the last is all used.
        const uint32_t used_percent = round * 100 / 59;
        for (int i = 0; i < OBJECT_SLOTS; i++) {
            GameObject* o = &Battle.objects[i];
            *o = GameObject{};
            o->type = next() % 100 < used_percent ? 10 + (int32_t)(next() % 3) : OBJECT_KIND_FREE;
            // About one used record in eight becomes a deleted mark, which compaction must keep
            // with the used records.
            if (o->type != OBJECT_KIND_FREE && next() % 8 == 0) o->type = OBJECT_KIND_DELETED;
            // Matching on this tag instead of on kinds means the order of the free records is
            // checked too.
            o->locals[0] = i;  // which record this is, free or not
        }
        GameObject expected[OBJECT_SLOTS];
        std::copy(Battle.objects, Battle.objects + OBJECT_SLOTS, expected);
        CompactPairwise(expected);
        CompactObjects(&Battle);
        for (int i = 0; i < OBJECT_SLOTS; i++) {
            // On the first mismatch, the round and slot are reported and the test stops.
            ASSERT_EQ(Battle.objects[i].locals[0], expected[i].locals[0]) << "round " << round << ", slot " << i;
        }
    }
}

TEST_F(Objects, RunObjectsUpdatesInSlotOrderAndFreesTheMarked) {
    Spawn(F0(), 10);
    Spawn(F1(), 11);
    Spawn(F0(), 12);
    // Slot 1 is marked before the pass, between two live objects.
    DeleteObject(&Battle.objects[1]);
    RunObjects(&Battle);
    // The marked object is still run this pass, then freed.
    EXPECT_EQ(UpdatedSlots(), (std::vector<int32_t>{0, 1, 2}));
    // RunObjects frees the marked slot in place, with no compaction: slot 0 keeps its kind 10.
    EXPECT_EQ(Battle.objects[1].type, 0);
    EXPECT_EQ(Battle.objects[1].owner, 255);
    EXPECT_EQ(Battle.objects[0].type, 10);
}

TEST_F(Objects, ObjectSpawnedDuringThePassRunsInTheSamePass) {
    Spawn(F0(), STANDIN_SPAWNER);
    RunObjects(&Battle);
    EXPECT_EQ(Battle.objects[1].type, STANDIN_SPAWNED);
    EXPECT_EQ(UpdatedSlots(), (std::vector<int32_t>{0, 1}));
}

TEST_F(Objects, ObjectFreezeLetsExemptObjectsRunOut) {
    GameObject* plain = Spawn(F0(), 10);
    GameObject* exempt = Spawn(F0(), 11);
    GameObject* other_side = Spawn(F1(), 12);
    plain->freeze_exempt = 0;
    exempt->freeze_exempt = 3;
    other_side->freeze_exempt = 0;
    // Only side 0 is frozen. plain has no exemption, and exempt has three frames of it.
    F0()->object_freeze = 10;
    std::vector<int32_t> per_frame;
    for (int frame = 0; frame < 5; frame++) {
        // The counter is reset each frame so that each entry holds the updates of one pass only.
        StandInActions.object_updates = 0;
        RunObjects(&Battle);
        per_frame.push_back(StandInActions.object_updates);
    }
    // The exempt object runs three more frames; the other side's every frame.
    EXPECT_EQ(per_frame, (std::vector<int32_t>{2, 2, 2, 1, 1}));
    // The countdown stops at 0. Five passes from 3 would otherwise end below zero.
    EXPECT_EQ(exempt->freeze_exempt, 0);
    // A fresh object runs once during a freeze: spawning makes it exempt.
    StandInActions.object_updates = 0;
    Spawn(F0(), 13);
    RunObjects(&Battle);
    // The other side's object plus the new one gives 1 + 1. plain and exempt stay frozen.
    EXPECT_EQ(StandInActions.object_updates, 2);
}

TEST_F(Objects, DamagedOwnerSideIsSkippedNotFollowed) {
    GameObject* o = Spawn(F0(), 10);
    // Owner 7 names no side, so RunObjects performs no update for the object.
    o->owner = 7;  // no such side
    DeleteObject(o);
    RunObjects(&Battle);
    EXPECT_EQ(StandInActions.object_updates, 0);
    EXPECT_EQ(o->type, 0);  // still freed once marked
}

TEST_F(Objects, KindQueriesSeeOnlyTheOwnSide) {
    Spawn(F1(), 20);
    // The query returns 1 only for a live object of that kind owned by the given fighter's side.
    EXPECT_EQ(HasObjectOfKind(F1(), 20), 1);
    EXPECT_EQ(HasObjectOfKind(F0(), 20), 0);
    EXPECT_EQ(HasObjectOfKind(F1(), 21), 0);
}

TEST_F(Objects, SpriteResetsScaleAndRotation) {
    GameObject* o = Spawn(F0(), 10);
    SetObjectScale(o, 150, 50, 10, 20, 30);
    EXPECT_EQ(o->scale_x, 150);
    EXPECT_EQ(o->rotation_z, 30);
    // Setting a sprite resets scale to 100 and all three rotations to 0, which undoes the
    // 150/50/10/20/30 set just before.
    SetObjectSprite(o, 77, 1, 1, 2, 128, 9);
    EXPECT_EQ(o->sprite, 77);
    EXPECT_EQ(o->layer, 1);
    EXPECT_EQ(o->shadow, 1);
    EXPECT_EQ(o->draw_mode, 2);
    EXPECT_EQ(o->alpha, 128);
    EXPECT_EQ(o->box_frame, 9);
    EXPECT_EQ(o->scale_x, 100);
    EXPECT_EQ(o->scale_y, 100);
    EXPECT_EQ(o->rotation_x, 0);
    EXPECT_EQ(o->rotation_y, 0);
    EXPECT_EQ(o->rotation_z, 0);
}

TEST_F(Objects, AttackSettersOnTheObjectsOwnAttack) {
    GameObject* o = Spawn(F0(), 10);
    // With class special and damage 1000, chip damage comes out at 125, an eighth of 1000, and
    // guard damage at 750, three quarters. The air reaction gets type 11 and knockback 4.
    SetObjectAttack(o, 0x3, ATTACK_CLASS_SPECIAL, 1000, 4, 6);
    EXPECT_EQ(o->attack.freeze_kind, FREEZE_OBJECT);
    EXPECT_EQ(o->attack.chip_damage, 125);
    EXPECT_EQ(o->attack.guard_damage, 750);
    EXPECT_EQ(o->attack.combo_percent, 94);
    EXPECT_EQ(o->attack.guard_regen_delay, 80);
    EXPECT_EQ(o->attack.air_case.type, 11);
    EXPECT_EQ(o->attack.air_case.knockback, 4);
    EXPECT_EQ(o->attack.connect, 1);
    // The setters write only into the object's own attack record.
    EXPECT_EQ(F0()->attack.flags, 255u);  // the fighter's own attack is untouched

    // With class normal, the same call gives no chip damage and a combo percent of 88 instead of
    // 94.
    SetObjectAttack(o, 0x3, ATTACK_CLASS_NORMAL, 1000, 4, 6);
    EXPECT_EQ(o->attack.chip_damage, 0);
    EXPECT_EQ(o->attack.combo_percent, 88);

    // A first argument of 255 gives hits_left 1. The next call shows a first argument of 3 giving
    // 3.
    ModifyObjectAttack(o, 255, 0xffff, 255, 0, 0);
    EXPECT_EQ(o->attack.hits_left, 1);
    ModifyObjectAttack(o, 3, 40, 70, 2, 5);
    EXPECT_EQ(o->attack.hits_left, 3);
    EXPECT_EQ(o->attack.chip_damage, 40);
    EXPECT_EQ(o->attack.freeze_kind, 2);

    SetObjectStandHitReaction(o, 0, 9, 2, -3, 2);
    EXPECT_EQ(o->attack.stand_case.type, 8);
    EXPECT_EQ(o->attack.stand_case.launch, -3);
    // This sets the crouch case to type 12 and leaves the stand damage at the 1000 that
    // SetObjectAttack wrote.
    SetObjectHitReactions(o, 12, 5, 6, 7, 2);
    EXPECT_EQ(o->attack.crouch_case.type, 12);
    EXPECT_EQ(o->attack.stand_case.damage, 1000);
    SetObjectRepeatHitReaction(o, 2, 20, 1, 1, 1, 0);
    EXPECT_EQ(o->attack.repeat_limit, 2);
    EXPECT_EQ(o->attack.repeat_case.type, 20);

    o->attack.active = 1;
    // The marker keeps active at 1, but resets the class to 0 and hits_left to 255.
    SetObjectAttackMarker(o);
    EXPECT_EQ(o->attack.flags, ATTACK_FLAGS_MARKER);
    EXPECT_EQ(o->attack.active, 1);
    EXPECT_EQ(o->attack.attack_class, 0);
    EXPECT_EQ(o->attack.hits_left, 255);
    ClearObjectAttack(o);
    EXPECT_EQ(o->attack.flags, 0u);
}

TEST_F(Objects, KindChangeAndFreeingResetTheSlot) {
    GameObject* o = Spawn(F0(), 10);
    SetObjectAttack(o, 0x3, ATTACK_CLASS_SUPER, 500, 3, 1);
    o->attack.active = 1;
    o->locals[3] = 9;
    // A kind change resets freeze_exempt, active and the attack flags (back to 255). It keeps the
    // attack class and the locals.
    SetObjectKind(o, 11);
    EXPECT_EQ(o->type, 11);
    EXPECT_EQ(o->freeze_exempt, 0);
    EXPECT_EQ(o->attack.active, 0);
    EXPECT_EQ(o->attack.flags, 255u);
    EXPECT_EQ(o->attack.attack_class, ATTACK_CLASS_SUPER);  // the class is left as it was
    EXPECT_EQ(o->locals[3], 9);

    SetObjectSprite(o, 5, 1, 1, 0, 255, 3);
    // Freeing sets owner, owner_slot and hits_taken to 255, sets sprite and pos_x to -1, and
    // zeroes the locals.
    FreeObject(o);
    EXPECT_EQ(o->owner, 255);
    EXPECT_EQ(o->type, 0);
    EXPECT_EQ(o->owner_slot, 255);
    EXPECT_EQ(o->hits_taken, 255);
    EXPECT_EQ(o->sprite, -1);
    EXPECT_EQ(o->pos_x, -1);
    EXPECT_EQ(o->locals[3], 0);
    EXPECT_EQ(o->layer, 1);  // drawing fields other than the sprite stay
}

TEST_F(Objects, ProjectileSpecialFliesAndDeletesItselfOffStage) {
    HarnessRunFights(2);
    ASSERT_EQ(F0()->state.current, STATE_STAND);
    // Three pads, one per fight frame, with A pressed on the last.
    const uint8_t pads[] = {PAD_DOWN, PAD_DOWN | PAD_LEFT, PAD_LEFT | PAD_A};
    for (uint8_t pad : pads) {
        HarnessPad[0] = pad;
        HarnessStepFight();
    }
    HarnessPad[0] = 0;
    ASSERT_EQ(F0()->state.current, STANDIN_PROJECTILE_SPECIAL);
    // After STANDIN_PROJECTILE_SPAWN_FRAME frames, the projectile sits in slot 0 with its attack
    // active.
    HarnessRunFights(STANDIN_PROJECTILE_SPAWN_FRAME);
    ASSERT_EQ(Battle.objects[0].type, STANDIN_PROJECTILE);
    EXPECT_EQ(HasObjectOfKind(F0(), STANDIN_PROJECTILE), 1);
    EXPECT_EQ(Battle.objects[0].attack.active, 1);
    const int16_t x = Battle.objects[0].pos_x;
    HarnessRunFights(3);
    // It moves STANDIN_PROJECTILE_SPEED per frame, here in the +x direction.
    EXPECT_EQ(Battle.objects[0].pos_x, x + 3 * STANDIN_PROJECTILE_SPEED);

    // A second projectile special is refused while the first is out; the A
    // press falls through to the lower kind and strikes instead.
    HarnessRunFights(STANDIN_SPECIAL_FRAMES);
    ASSERT_EQ(F0()->state.current, STATE_STAND);
    for (uint8_t pad : pads) {
        HarnessPad[0] = pad;
        HarnessStepFight();
    }
    HarnessPad[0] = 0;
    EXPECT_EQ(F0()->state.current, STATE_STAND_A);

    // The loop steps at most 200 frames, until the projectile leaves the stage and deletes itself.
    // It is then freed in the same way as FreeObject.
    for (int i = 0; i < 200 && Battle.objects[0].type != 0; i++) HarnessStepFight();
    EXPECT_EQ(Battle.objects[0].type, 0);
    EXPECT_EQ(Battle.objects[0].owner, 255);
    EXPECT_EQ(HasObjectOfKind(F0(), STANDIN_PROJECTILE), 0);
}

}  // namespace
