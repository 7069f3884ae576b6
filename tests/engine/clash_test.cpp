// Attack clashes, fighters striking objects, objects clashing and objects
// striking fighters.

#include "engine/clash.h"

#include <random>

#include "contact_fixture.h"
#include "engine/boxes.h"
#include "engine/fighter_hits.h"
#include "shell/random.h"

namespace {

constexpr int32_t OBJECT_FRAME = 2;  // box frame of the test objects, on the owner-slot fighter

class ClashTest : public ContactTest {
protected:
    void SetUp() override {
        ContactTest::SetUp();
        SeedGameRandom(7);
        for (Fighter* f : {f0, f1}) {
            f->box_frames[OBJECT_FRAME] = BoxFrame{};
            Box* boxes = f->box_frames[OBJECT_FRAME].boxes;
            boxes[1] = Box{0, 0, 10, 10};  // attack
            boxes[5] = Box{0, 0, 10, 10};  // vulnerable
        }
    }

    // A live projectile of `side` at (x, y) flying `direction`, attack active,
    // spawned into the next free slot.
    GameObject* AddObject(uint8_t side, int16_t x, int16_t y, int8_t direction, uint8_t arg = 1, int32_t param = 0) {
        GameObject* o = SpawnObject(&Battle.fighters[side], 5, arg, param, x, y, direction);
        SetObjectSprite(o, 0, 1, 0, 0, 255, OBJECT_FRAME);
        DeclareObjectAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_SPECIAL, 600, 4, 12);
        return o;
    }

    // Clash boxes around each fighter's attack box, so both attacks meet.
    void GiveClashBoxes() {
        f0->box_frames[TEST_FRAME].boxes[9] = Box{30, -50, 15, 10};
        f1->box_frames[TEST_FRAME].boxes[9] = Box{30, -50, 15, 10};
    }
};

TEST_F(ClashTest, AttackClashEndsBothAttacksAndFreezesBoth) {
    GiveClashBoxes();
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 6, 13);
    ResolveAttackClash(&Battle);
    for (Fighter* f : {f0, f1}) {
        EXPECT_EQ(f->attack.active, 0);
        EXPECT_EQ(f->attack.hits_left, 0);
        EXPECT_EQ(f->attack.result, HIT_RESULT_CLASH);
        EXPECT_EQ(f->action_windows[ACTION_KIND_SPECIAL], 15);
        // m = (4 + 6) / 2 = 5, n = 2 * 5 + 12 = 22 on all six amounts.
        ExpectFreeze(f, 22, 22, 22);
    }
    // Clash point: f0's clash box centre (7600, 6599) moved into f1's clash
    // box, centred at 7000 with half width 300 (mirrored by f1's facing): 7300.
    EXPECT_EQ(f0->attack.hit_x, 7300);
    EXPECT_EQ(f0->attack.hit_y, 6599);
    std::vector<int32_t> kinds = SpawnedKinds();
    ASSERT_EQ(kinds.size(), 11u);
    EXPECT_EQ(kinds[0], 188);
    for (size_t i = 1; i < kinds.size(); ++i) EXPECT_EQ(kinds[i], 189);
    for (const Effect& e : Battle.effects) {
        if (e.kind != 0) {
            EXPECT_TRUE(e.direction == 1 || e.direction == -1);
        }
    }
    EXPECT_EQ(Battle.effect_sound_played[59], 1);
    // No damage and no reactions.
    EXPECT_EQ(f1->life, 10000);
    EXPECT_EQ(f1->state.current, STATE_STAND);
}

TEST_F(ClashTest, ClashWithASpentAttackStillFreezesAndShowsEffects) {
    // The meeting of the boxes gives the hit stop and effects; only the
    // bookkeeping on the attacks needs a hit left on both sides.
    GiveClashBoxes();
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    ModifyAttack(f1, 0, 0xffff, 255, 0, 0);
    ResolveAttackClash(&Battle);
    EXPECT_EQ(f0->attack.active, 1);
    EXPECT_EQ(f0->attack.hits_left, 1);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_NONE);
    EXPECT_EQ(f1->attack.result, HIT_RESULT_NONE);
    ExpectFreeze(f0, 20, 20, 20);
    ExpectFreeze(f1, 20, 20, 20);
    EXPECT_EQ(SpawnedKinds().size(), 11u);
    EXPECT_EQ(Battle.effect_sound_played[59], 1);
}

TEST_F(ClashTest, NoClashWithoutBothAttacksOrWhileFrozen) {
    struct Case {
        const char* name;
        uint8_t active0, active1, freeze1, exempt1;
        bool clash;
    } cases[] = {
        {"both active", 1, 1, 0, 0, true},
        {"defending attack declared with another active value", 1, 2, 0, 0, true},
        {"only one attack", 1, 0, 0, 0, false},
        {"only the other attack", 0, 1, 0, 0, false},
        {"opponent frozen", 1, 1, 3, 0, false},
        {"opponent frozen but exempt", 1, 1, 3, 1, true},
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        GiveClashBoxes();
        DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
        DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
        SetAttackActive(f0, c.active0);
        SetAttackActive(f1, c.active1);
        f1->freeze = c.freeze1;
        f1->freeze_exempt = c.exempt1;
        ResolveAttackClash(&Battle);
        EXPECT_EQ(Battle.effect_sound_played[59] == 1, c.clash) << c.name;
    }
}

TEST_F(ClashTest, AnAttackThatHitNeverClashesInTheSameFrame) {
    GiveClashBoxes();
    f1->box_frames[TEST_FRAME].boxes[5] = Box{};  // f1 can't be hit, f0 can
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(f1->attack.result, HIT_RESULT_HIT);
    ResolveAttackClash(&Battle);
    EXPECT_EQ(Battle.effect_sound_played[59], 0);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_NONE);
}

TEST_F(ClashTest, ProjectileStruckAndFighterHitInOneFrame) {
    // f1's projectile sits between the fighters, inside f0's attack box.
    GameObject* o = AddObject(1, 7500, 6600, -1);
    o->attack.active = 0;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    ResolveHitsOnObjects(&Battle);
    ResolveFighterHits(&Battle);
    EXPECT_EQ(o->hits_taken, 1);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_HIT);
    // b = 4 / 2 + 3 = 5 on f0's action freeze and freeze and f1's object freeze,
    // then the hit's own freeze of 10.
    ExpectFreeze(f0, 10, 10, 10);
    ExpectFreeze(f1, 10, 10, 10);
    // Two sparks of kind 13 (11 effects each).
    EXPECT_EQ(SpawnedKinds().size(), 22u);
}

TEST_F(ClashTest, StrikeOnAnObjectRequestsItsOwnFreeze) {
    GameObject* o = AddObject(1, 7500, 6600, -1);
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 6, 13);
    ResolveHitsOnObjects(&Battle);
    ExpectFreeze(f0, 6, 6, 0);
    ExpectFreeze(f1, 0, 0, 6);
    EXPECT_EQ(f0->attack.active, 1);  // striking an object does not use the attack up
    EXPECT_EQ(f0->attack.hits_left, 1);
    EXPECT_EQ(f0->action_windows[ACTION_KIND_SPECIAL], 15);
    // Once per frame per object; a second pass is a new frame.
    ResolveHitsOnObjects(&Battle);
    EXPECT_EQ(o->hits_taken, 2);
    o->hits_taken = 255;
    ResolveHitsOnObjects(&Battle);
    EXPECT_EQ(o->hits_taken, 255);
}

TEST_F(ClashTest, WhichObjectsFightersCanStrike) {
    struct Case {
        const char* name;
        uint8_t owner;
        int32_t param;
        uint32_t flags;
        uint8_t freeze;
        bool struck;
    } cases[] = {
        {"enemy projectile", 1, 0, 0, 0, true},
        {"own projectile", 0, 0, 0, 0, false},
        {"pass-through projectile", 1, 0x1, 0, 0, false},
        {"attack through invulnerability", 1, 0, ATTACK_IGNORE_INVULN, 0, false},
        {"frozen fighter", 1, 0, 0, 2, false},
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        SetUp();
        GameObject* o = AddObject(c.owner, 7500, 6600, -1, 1, c.param);
        DeclareAttack(f0, c.flags, ATTACK_CLASS_NORMAL, 500, 4, 13);
        f0->freeze = c.freeze;
        f0->freeze_exempt = 5;  // exemption does not help here
        ResolveHitsOnObjects(&Battle);
        EXPECT_EQ(o->hits_taken == 1, c.struck) << c.name;
    }
}

TEST_F(ClashTest, PassThroughObjectStillStrikesFighters) {
    GameObject* o = AddObject(0, 7600, 6800, 1, 1, 0x1);
    ResolveObjectHits(&Battle);
    EXPECT_EQ(o->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(o->attack.active, 0);
    EXPECT_EQ(o->attack.hits_left, 0);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f1->state.hit_by_object, 1);
    // Object hits freeze nobody (kind 5) and open no windows.
    ExpectFreeze(f0, 0, 0, 0);
    EXPECT_EQ(f0->action_windows[ACTION_KIND_SPECIAL], 0);
    // Chip-free special damage 600 * 100 / 92 = 652 through the owner's combo.
    EXPECT_EQ(f1->life, 10000 - 652);
    EXPECT_EQ(f0->combo_moves[0], 137 + 5);
}

TEST_F(ClashTest, ObjectsNeverStrikeThroughInvulnerability) {
    GameObject* o = AddObject(0, 7600, 6800, 1);
    DeclareObjectAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_IGNORE_INVULN, ATTACK_CLASS_SPECIAL, 600,
                        4, 12);
    f1->strike_invuln = 4;
    ResolveObjectHits(&Battle);
    EXPECT_EQ(o->attack.active, 1);
    EXPECT_EQ(f1->state.current, STATE_STAND);
}

TEST_F(ClashTest, SeveralObjectsStrikeInSlotOrder) {
    GameObject* a = AddObject(0, 7600, 6800, 1);
    GameObject* b = AddObject(0, 7600, 6800, 1);
    f1->guard_flags = GUARD_STAND;
    ResolveObjectHits(&Battle);
    EXPECT_EQ(a->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(b->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(f0->guarded_hits, 2);
    EXPECT_EQ(f1->life, 10000 - 75 - 75);
}

TEST_F(ClashTest, ObjectsFrozenWithTheirOwnerTakeNoPart) {
    GameObject* o = AddObject(0, 7600, 6800, 1);
    f0->object_freeze = 3;
    ResolveObjectHits(&Battle);
    EXPECT_EQ(o->attack.active, 1);
}

TEST_F(ClashTest, ReflectorTurnsAProjectileOnItsOwner) {
    GameObject* reflector = AddObject(0, 7300, 6600, 1, 3, 0x8);
    GameObject* shot = AddObject(1, 7310, 6600, -1, 2);
    ResolveObjectClash(&Battle);
    EXPECT_EQ(reflector->attack.active, 0);
    EXPECT_EQ(reflector->attack.result, HIT_RESULT_CLASH);
    EXPECT_EQ(shot->owner, 0);
    EXPECT_EQ(shot->owner_slot, 1);  // still run and boxed by its maker
    EXPECT_EQ(shot->direction, 1);
    EXPECT_EQ(shot->attack.active, 1);
    // Now it strikes its former owner.
    shot->pos_x = 7600;
    shot->pos_y = 6800;
    ResolveObjectHits(&Battle);
    EXPECT_EQ(shot->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(f1->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f0->state.current, STATE_STAND);
}

TEST_F(ClashTest, ObjectClashOutcomes) {
    struct Case {
        const char* name;
        uint8_t arg_q, arg_r;
        int32_t param_q, param_r;
        bool q_ends, r_ends;
        int q_hits, r_hits;
        uint8_t r_owner;
    } cases[] = {
        {"weaker first object loses", 2, 5, 0, 0, true, false, 1, 0, 1},
        {"weaker second object loses", 5, 2, 0, 0, false, true, 0, 1, 1},
        {"equal objects cancel", 3, 3, 0, 0, true, true, 0, 0, 1},
        {"unreflectable shot outlasts a weaker reflector", 3, 4, 0x8, 0x4, true, false, 1, 0, 1},
        {"reflector weaker than the shot", 2, 3, 0x8, 0, true, false, 1, 0, 1},
        {"no clash flag", 2, 5, 0x2, 0, false, false, 0, 0, 1},
        {"no clash flag on the other", 2, 5, 0, 0x2, false, false, 0, 0, 1},
        {"second object reflects", 2, 2, 0, 0x8, false, true, 0, 0, 1},
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        SetUp();
        GameObject* q = AddObject(0, 7300, 6600, 1, c.arg_q, c.param_q);
        GameObject* r = AddObject(1, 7310, 6600, -1, c.arg_r, c.param_r);
        ResolveObjectClash(&Battle);
        EXPECT_EQ(q->attack.active == 0, c.q_ends) << c.name;
        EXPECT_EQ(r->attack.active == 0, c.r_ends) << c.name;
        EXPECT_EQ(q->hits_taken, c.q_hits) << c.name;
        EXPECT_EQ(r->hits_taken, c.r_hits) << c.name;
        EXPECT_EQ(r->owner, c.r_owner) << c.name;
        if (std::string(c.name) == "second object reflects") {
            EXPECT_EQ(q->owner, 1);
            EXPECT_EQ(q->direction, -1);
        }
    }
}

TEST_F(ClashTest, ObjectBehindAHoleTakesNoPart) {
    AddObject(0, 1000, 1000, 1);
    AddObject(0, 1000, 1000, 1);
    AddObject(0, 1000, 1000, 1);
    GameObject* hole = AddObject(0, 1000, 1000, 1);
    GameObject* late = AddObject(0, 7600, 6800, 1);
    GameObject* enemy = AddObject(1, 7610, 6800, -1, 9);
    FreeObject(hole);  // freed by its updater this frame
    DeclareAttack(f1, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    f1->box_frames[TEST_FRAME].boxes[1] = Box{30, 0, 15, 60};
    ResolveHitsOnObjects(&Battle);
    ResolveObjectClash(&Battle);
    ResolveObjectHits(&Battle);
    EXPECT_EQ(late->hits_taken, 0);
    EXPECT_EQ(late->attack.active, 1);
    EXPECT_EQ(enemy->attack.active, 1);
    EXPECT_EQ(f1->state.current, STATE_STAND);
}

TEST_F(ClashTest, ObjectsWithoutBoxFramesAreHandledSafely) {
    // An object its updater has not boxed yet (-1), one with a damaged index,
    // one whose owner slot is damaged: no box, so no contact, and no read
    // outside the box frames.
    GameObject* unboxed = AddObject(0, 7600, 6800, 1);
    unboxed->box_frame = -1;
    GameObject* damaged = AddObject(0, 7600, 6800, 1);
    damaged->box_frame = 30000;
    GameObject* orphan = AddObject(1, 7000, 6800, -1);
    orphan->owner_slot = 200;
    GameObject* bad_owner = AddObject(1, 7000, 6800, -1);
    bad_owner->owner = 7;
    DeclareAttack(f0, 0, ATTACK_CLASS_NORMAL, 500, 4, 13);
    ResolveHitsOnObjects(&Battle);
    ResolveFighterHits(&Battle);
    ResolveObjectClash(&Battle);
    ResolveObjectHits(&Battle);
    ResolveObjectHitsOld(&Battle);
    EXPECT_EQ(unboxed->attack.active, 1);
    EXPECT_EQ(damaged->attack.active, 1);
    EXPECT_EQ(orphan->hits_taken, 0);
    EXPECT_EQ(bad_owner->attack.active, 1);

    // With auto-hit an unboxed object still strikes; the point is its origin
    // moved into the defender's vulnerable box (centre 7600, 6799, half
    // extents 300 by 800).
    Setup(FIGHTER_RAN, FIGHTER_SHI);
    SetUp();
    GameObject* auto_hit = AddObject(0, 3000, 3000, 1);
    auto_hit->box_frame = -1;
    DeclareObjectAttack(auto_hit, ATTACK_AUTO_HIT, ATTACK_CLASS_SPECIAL, 600, 4, 12);
    ResolveObjectHits(&Battle);
    EXPECT_EQ(auto_hit->attack.result, HIT_RESULT_HIT);
    EXPECT_EQ(auto_hit->attack.hit_x, 7300);
    EXPECT_EQ(auto_hit->attack.hit_y, 5999);
}

TEST_F(ClashTest, ClashBoxHitsUseTheHitChain) {
    f1->box_frames[TEST_FRAME].boxes[5] = Box{};
    f1->box_frames[TEST_FRAME].boxes[12] = Box{0, -40, 15, 40};
    f1->guard_flags = GUARD_STAND;
    DeclareAttack(f0, ATTACK_GUARD_STAND, ATTACK_CLASS_NORMAL, 500, 4, 13);
    ResolveClashBoxHits(&Battle);
    EXPECT_EQ(f0->attack.result, HIT_RESULT_GUARD);
    EXPECT_EQ(f1->state.current, STATE_STAND_GUARD_IMPACT);

    // Objects against clash boxes: the unused variant of the object test.
    Setup(FIGHTER_RAN, FIGHTER_SHI);
    SetUp();
    f1->box_frames[TEST_FRAME].boxes[5] = Box{};
    f1->box_frames[TEST_FRAME].boxes[9] = Box{0, -40, 15, 40};
    GameObject* o = AddObject(0, 7600, 6800, 1);
    ResolveObjectHits(&Battle);
    EXPECT_EQ(o->attack.active, 1);
    ResolveObjectHitsOld(&Battle);
    EXPECT_EQ(o->attack.result, HIT_RESULT_HIT);
}

// Every ordered pair of walked slots tested from scratch, boxes placed anew
// for each: the plain reading of the object clash rules, kept here as the
// yardstick for the pass the game runs.
void ObjectClashEveryPair(BattleWorld* world) {
    int32_t used = 0;
    while (used < OBJECT_SLOTS && world->objects[used].type != 0) ++used;
    for (int32_t qi = 0; qi < used; ++qi) {
        GameObject* q = &world->objects[qi];
        for (int32_t ri = 0; ri < used; ++ri) {
            GameObject* r = &world->objects[ri];
            if (q->owner > 1 || r->owner > 1 || q->owner == r->owner) continue;
            if (world->fighters[q->owner].object_freeze != 0) continue;
            if (q->attack.active != 1 || r->attack.active != 1) continue;
            if (q->attack.hits_left == 0 || r->attack.hits_left == 0) continue;
            int32_t k = 0;
            int32_t l = 0;
            if (!FindTouchingBoxes(PlaceObjectFrame(world, q), 1, PlaceObjectFrame(world, r), 1, false, &k, &l)) {
                continue;
            }
            if ((q->param & 0x2) != 0 || (r->param & 0x2) != 0) continue;
            if ((q->param & 0x8) != 0 && (r->param & 0x4) == 0 && q->arg >= r->arg) {
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                r->owner = q->owner;
                r->direction = q->direction;
            } else if ((r->param & 0x8) != 0 && (q->param & 0x4) == 0 && r->arg >= q->arg) {
                EndAttack(&r->attack, HIT_RESULT_CLASH);
                q->owner = r->owner;
                q->direction = r->direction;
            } else if (q->arg == r->arg) {
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                EndAttack(&r->attack, HIT_RESULT_CLASH);
            } else if (q->arg < r->arg) {
                EndAttack(&q->attack, HIT_RESULT_CLASH);
                if (q->hits_taken != 255) q->hits_taken++;
            } else {
                EndAttack(&r->attack, HIT_RESULT_CLASH);
                if (r->hits_taken != 255) r->hits_taken++;
            }
        }
    }
}

constexpr int32_t LOPSIDED_FRAME = 3;  // two attack boxes off centre, so a turned object's boxes move

TEST_F(ClashTest, ObjectClashMatchesTheEveryPairWalkOnCrowdedFields) {
    std::mt19937 rng(4242);
    auto pick = [&rng](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    int32_t clashes = 0;
    int32_t reflections = 0;
    for (int32_t round = 0; round < 300; ++round) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        SetUp();
        for (Fighter* f : {f0, f1}) {
            f->box_frames[LOPSIDED_FRAME] = BoxFrame{};
            f->box_frames[LOPSIDED_FRAME].boxes[1] = Box{14, -4, 6, 3};
            f->box_frames[LOPSIDED_FRAME].boxes[3] = Box{-25, 6, 4, 9};
        }
        f0->object_freeze = pick(8) == 0 ? 2 : 0;
        f1->object_freeze = pick(8) == 0 ? 2 : 0;
        const int32_t n = 2 + pick(97);
        // Crowded into a small square so many pairs touch.
        const int32_t spread = 200 + pick(3000);
        for (int32_t i = 0; i < n; ++i) {
            static const int32_t kParams[] = {0, 0, 0x2, 0x4, 0x8, 0x8, 0xC, 0x1};
            GameObject* o = AddObject(static_cast<uint8_t>(pick(2)), static_cast<int16_t>(6000 + pick(spread)),
                                      static_cast<int16_t>(5000 + pick(spread)), pick(2) == 0 ? 1 : -1,
                                      static_cast<uint8_t>(1 + pick(4)), kParams[pick(8)]);
            ASSERT_NE(o, nullptr);
            o->box_frame = pick(3) == 0 ? LOPSIDED_FRAME : OBJECT_FRAME;
            if (pick(10) == 0) o->attack.active = 0;
            if (pick(10) == 0) o->attack.hits_left = 0;
            if (pick(20) == 0) o->box_frame = -1;
            if (pick(30) == 0) o->owner = 200;  // damaged
            if (pick(20) == 0) o->hits_taken = 255;
        }
        if (pick(4) == 0) FreeObject(&Battle.objects[pick(n)]);  // a hole this frame
        GameObject expected[OBJECT_SLOTS];
        BattleWorld* world = &Battle;
        GameObject before[OBJECT_SLOTS];
        std::memcpy(before, world->objects, sizeof before);
        ObjectClashEveryPair(world);
        std::memcpy(expected, world->objects, sizeof expected);
        std::memcpy(world->objects, before, sizeof before);
        ResolveObjectClash(world);
        for (int32_t slot = 0; slot < OBJECT_SLOTS; ++slot) {
            const GameObject& e = expected[slot];
            const GameObject& g = world->objects[slot];
            ASSERT_EQ(std::memcmp(&e, &g, sizeof e), 0) << "round " << round << " slot " << slot;
            clashes += g.attack.result == HIT_RESULT_CLASH && before[slot].attack.result != HIT_RESULT_CLASH;
            reflections += g.owner != before[slot].owner;
        }
    }
    // The fields were crowded enough to meet every outcome many times.
    EXPECT_GT(clashes, 1000);
    EXPECT_GT(reflections, 100);
}

TEST_F(ClashTest, ObjectClashPlacesEachObjectOnceHoweverManyAreOut) {
    // Two lines of objects facing each other far apart: every pair of sides
    // is looked at and none touches, the most a frame without clashes asks.
    // Then every object crowded into one spot with reflectors among them,
    // where turned objects are placed again.
    struct Case {
        const char* name;
        int32_t objects;
        bool crowded;
    } cases[] = {
        {"two apart", 2, false},     {"ten apart", 10, false},     {"forty apart", 40, false},
        {"full table apart", 98, false}, {"ten crowded", 10, true}, {"full table crowded", 98, true},
    };
    for (const Case& c : cases) {
        Setup(FIGHTER_RAN, FIGHTER_SHI);
        SetUp();
        for (int32_t i = 0; i < c.objects; ++i) {
            const uint8_t side = static_cast<uint8_t>(i % 2);
            const int16_t x = c.crowded ? 7000 : static_cast<int16_t>(side == 0 ? 1000 + 40 * i : 15000 - 40 * i);
            const int16_t y = c.crowded ? 6000 : static_cast<int16_t>(1000 + 30 * i);
            ASSERT_NE(AddObject(side, x, y, side == 0 ? 1 : -1, static_cast<uint8_t>(1 + i % 3), i % 3 == 0 ? 0x8 : 0),
                      nullptr);
        }
        const int64_t placements_before = BoxPlacementCount;
        ResolveObjectClash(&Battle);
        const int64_t placements = BoxPlacementCount - placements_before;
        // Once each, and once more for each object turned by a reflector
        // (each turn ends a reflector's attack, so there are fewer turns
        // than objects).
        if (c.crowded) {
            EXPECT_LE(placements, 2 * c.objects) << c.name;
        } else {
            EXPECT_EQ(placements, c.objects) << c.name;
        }
    }
}

}  // namespace
