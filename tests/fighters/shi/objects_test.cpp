// shi's shots as the object pass runs them: the thrown shot breaks on any
// contact, its break plays out and goes, the hover shot cannot be touched
// until it dives, the dive shot dives at once, and a shot taken over by the
// opponent keeps running under shi's updater.

#include "engine/objects.h"

#include "shi_fixture.h"

namespace {

using namespace shi_test;

class ShiObjects : public ShiFight {
protected:
    // A shot of shi's in front of it, flying right; or behind it, flying
    // left, where it meets nobody.
    GameObject* Shoot(int32_t kind, int16_t y = 4000, bool behind = false) {
        // Two frames run before the spawn, so each call to Shoot also moves the fight on by two
        // frames.
        Hold(0, 2);
        // Behind shi the shot starts 1500 to its left with direction -1, so it flies away from the
        // opponent. In front it starts 1000 ahead with direction 1.
        if (behind) return SpawnObject(F0(), kind, 2, 1, (int16_t)(F0()->pos_x - 1500), y, -1);
        return SpawnObject(F0(), kind, 2, 1, (int16_t)(F0()->pos_x + 1000), y, 1);
    }

    // shi in its super, with nobody to hit, until the zone comes out; null if it never does.
    GameObject* StartSuperZone() {
        // 3000 is what the super spends (the techniques test sees 9000 fall to 6000), so shi can
        // enter it with nothing to spare.
        F0()->power = 3000;
        // With the opponent's vulnerable boxes gone, the zone touches nobody, and any contact it
        // sees is one the test writes.
        fight_test::TakeVulnerableBoxes(F1());
        EnterNow(SHI_SUPER);
        // The first zone found is returned at once. If none appears in 200 frames, the caller gets
        // null and must assert on it.
        for (int i = 0; i < 200; ++i) {
            Hold(0);
            if (GameObject* zone = FindObject(SHI_OBJ_SUPER_ZONE)) return zone;
        }
        return nullptr;
    }
};

TEST_F(ShiObjects, ThrownShotBreaksOnAnyContact) {
    struct Case {
        int32_t result;
        int32_t kind_after;
    };
    // Every contact result, whether hit, guard, parry, clash or push guard, must turn the shot
    // into its break. Only HIT_RESULT_NONE leaves it a thrown shot.
    const Case cases[] = {{HIT_RESULT_HIT, SHI_OBJ_SHOT_BREAK},        {HIT_RESULT_GUARD, SHI_OBJ_SHOT_BREAK},
                          {HIT_RESULT_PARRY, SHI_OBJ_SHOT_BREAK},      {HIT_RESULT_CLASH, SHI_OBJ_SHOT_BREAK},
                          {HIT_RESULT_PUSH_GUARD, SHI_OBJ_SHOT_BREAK}, {HIT_RESULT_NONE, SHI_OBJ_THROWN_SHOT}};
    for (const Case& c : cases) {
        // Each case restarts the fight, so one case's shot and break do not carry into the next.
        Start();
        GameObject* shot = Shoot(SHI_OBJ_THROWN_SHOT);
        const int16_t x = shot->pos_x;
        Hold(0, 4);
        EXPECT_EQ(shot->attack.active, 1) << "active from its third update";
        // The thrown shot moves 100 per update: after 4 updates it is 400 right of where it was
        // spawned.
        EXPECT_EQ(shot->pos_x, x + 4 * 100);
        // The result is written straight onto the shot, so the next update decides on it without
        // any boxes having met.
        shot->attack.result = c.result;
        Hold(0);
        EXPECT_EQ(shot->type, c.kind_after) << c.result;
        if (c.kind_after != SHI_OBJ_SHOT_BREAK) continue;
        EXPECT_EQ(shot->attack.active, 0) << "the break strikes nothing";
        EXPECT_EQ(shot->attack.result, 0) << "the contact that broke it is not the break's";
        int updates = 0;
        // The cap of 20 keeps a break that never ends from looping forever. The count stops on the
        // first update after which the type is no longer the break.
        while (shot->type == SHI_OBJ_SHOT_BREAK && updates < 20) {
            Hold(0);
            ++updates;
        }
        EXPECT_EQ(updates, 11) << "gone on the 11th update after the change";
        EXPECT_EQ(shot->type, 0) << "the slot is free again";
    }
}

TEST_F(ShiObjects, ThrownShotHitsAStandingOpponent) {
    // Here ran is the opponent, so the shot must land on a fighter with live boxes rather than on
    // a written result.
    Start(FIGHTER_RAN);
    Hold(0, 2);
    Close(200);
    // The test expects standing C, entered 200 closer, to put out the thrown shot that then breaks
    // on ran.
    Enter(STATE_STAND_C);
    bool broke = false;
    for (int i = 0; i < 60 && !broke; ++i) {
        Hold(0);
        broke = FindObject(SHI_OBJ_SHOT_BREAK) != nullptr;
    }
    EXPECT_TRUE(broke);
    EXPECT_EQ(FindObject(SHI_OBJ_THROWN_SHOT), nullptr);
    // Life below 11000 after the break shows that the contact took life from ran.
    EXPECT_LT(F1()->life, 11000);
}

TEST_F(ShiObjects, HoverShotIsOutOfReachForSixtyFramesThenBreaksOnContactOrTheFloor) {
    struct Case {
        const char* what;
        int contact_at;  // update before which something touches it, -1 never
        int16_t y;
        int breaks_at;  // the update that sends it into its break
    };
    const Case cases[] = {
        {"touched while diving", 70, 4000, 70},
        {"dives below the floor", -1, 7000, 67},  // 8 dives of 75 from update 60: y 7600
    };
    for (const Case& c : cases) {
        Start();
        // Both cases shoot behind shi, so nothing but the written result or the floor can end the
        // hover.
        GameObject* shot = Shoot(SHI_OBJ_HOVER_SHOT, c.y, true);
        const int16_t x = shot->pos_x;
        int broke = -1;
        // The loop ends as soon as the type leaves the hover shot. A case therefore stops on its
        // break, or after 100 updates.
        for (int update = 0; update < 100 && shot->type == SHI_OBJ_HOVER_SHOT; ++update) {
            // The write comes before the update, so update 70 is the one that reads the contact.
            if (update == c.contact_at) shot->attack.result = HIT_RESULT_HIT;
            Hold(0);
            if (update < 60) {
                // Inactive, so no attack or object can reach it; it stays put.
                EXPECT_EQ(shot->attack.active, 0) << c.what << " update " << update;
                EXPECT_EQ(shot->pos_x, x) << c.what << " update " << update;
            }
            // Step 6 is the break (the next test names it so). Only the first update that reaches
            // it is kept.
            if (broke < 0 && shot->locals[1] >= 6) broke = update;
        }
        EXPECT_EQ(broke, c.breaks_at) << c.what;
    }
}

TEST_F(ShiObjects, HoverShotDivesAfterSixtyFramesAndBreaksOnItsFirstContact) {
    // This test has no Start of its own and uses the fight as the fixture leaves it.
    GameObject* shot = Shoot(SHI_OBJ_HOVER_SHOT);
    // Shoot's two frames came before the spawn, so these 60 updates are all the shot's own.
    Hold(0, 60);
    EXPECT_EQ(shot->locals[1], 3) << "the dive begins";
    const int16_t x = shot->pos_x, y = shot->pos_y;
    Hold(0);
    EXPECT_EQ(shot->attack.active, 1);
    // While diving, the shot moves 75 in x and 75 in y on each update.
    EXPECT_EQ(shot->pos_x, x + 75);
    EXPECT_EQ(shot->pos_y, y + 75);
    shot->attack.result = HIT_RESULT_GUARD;
    Hold(0);
    EXPECT_EQ(shot->locals[1], 6) << "breaking";
    // Ten more updates cover both break steps, after which the slot is free.
    Hold(0, 10);
    EXPECT_EQ(shot->type, 0) << "gone after its two break steps";
}

TEST_F(ShiObjects, DiveShotDivesAtOnce) {
    GameObject* shot = Shoot(SHI_OBJ_DIVE_SHOT);
    Hold(0, 5);
    // For 5 updates the dive shot stays inactive in step 0. On the next update it is active and
    // already falling 75.
    EXPECT_EQ(shot->attack.active, 0) << "step 0 sets out";
    const int16_t y = shot->pos_y;
    Hold(0);
    EXPECT_EQ(shot->attack.active, 1);
    EXPECT_EQ(shot->pos_y, y + 75);
    shot->attack.result = HIT_RESULT_CLASH;
    // A clash breaks it like any other contact. Eleven updates take it through the break and out.
    Hold(0, 11);
    EXPECT_EQ(shot->type, 0);
}

TEST_F(ShiObjects, ShotTakenOverByTheOpponentKeepsRunning) {
    Start(FIGHTER_RAN);
    GameObject* shot = Shoot(SHI_OBJ_THROWN_SHOT);
    // One update runs first, so the shot has begun as shi's before its owner and direction are
    // changed.
    Hold(0);
    shot->owner = 1;  // as an opposing reflector leaves it
    shot->direction = -1;
    const int16_t x = shot->pos_x;
    Hold(0, 2);
    EXPECT_EQ(shot->type, SHI_OBJ_THROWN_SHOT);
    // Two updates at 100 each, now at direction -1, take it back 200.
    EXPECT_EQ(shot->pos_x, x - 200) << "flying back the reflector's way";
}

TEST_F(ShiObjects, ShotsLeaveTheField) {
    GameObject* shot = Shoot(SHI_OBJ_THROWN_SHOT);
    // The shot is placed 100 short of 17000. One update brings it to 17000 exactly, where it
    // stays; the next brings it to 17100, where it is removed.
    shot->pos_x = 17000 - 100;
    Hold(0);
    EXPECT_EQ(shot->type, SHI_OBJ_THROWN_SHOT) << "x 17000 is still on the field";
    Hold(0);
    EXPECT_EQ(shot->type, 0);
}

// ---- the specials' objects ----

// An object of side `side` high above the fighters, where it meets only objects.
GameObject* Place(int side, int32_t kind, uint8_t arg, int32_t param, int16_t x, int8_t direction) {
    // The arg and param are passed through unchanged. The y of 2000 is the same for every placed
    // object.
    return SpawnObject(&Battle.fighters[side], kind, arg, param, x, 2000, direction);
}

// One x for barriers and carriers, so that shots placed relative to it meet them.
constexpr int16_t HIGH_X = 8000;

TEST_F(ShiObjects, ABarrierReflectsAnEqualOrWeakerShotButNotAStrongerOrUnreflectableOne) {
    struct Case {
        uint8_t arg;
        int32_t param;
        bool reflected;
    };
    // The barrier is placed with arg 3, so a shot of arg 2 or 3 is reflected and a shot of arg 4
    // is not. Params 5 and 7 differ from param 1 in what the barrier does with them.
    const Case cases[] = {
        {2, 1, true},   // weaker
        {3, 1, true},   // equal
        {4, 1, false},  // stronger
        {2, 5, false},  // cannot be reflected
        {3, 7, false},  // no clash at all
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* barrier = Place(0, SHI_OBJ_BARRIER_STRONG, 3, 13, HIGH_X, 1);
        // Six updates bring the barrier to its active step before anything is sent at it.
        Hold(0, 6);
        ASSERT_EQ(barrier->attack.active, 1);
        // The opponent's thrown shot flies left into it.
        GameObject* shot = Place(1, SHI_OBJ_THROWN_SHOT, c.arg, c.param, HIGH_X + 1200, -1);
        bool reflected = false;
        // Reflection shows as the owner turning to side 0. Twelve updates at 100 each cover the
        // 1200 gap.
        for (int i = 0; i < 12 && !reflected; ++i) {
            Hold(0);
            reflected = shot->owner == 0;
        }
        EXPECT_EQ(reflected, c.reflected) << (int)c.arg << " " << c.param;
        if (!c.reflected) continue;
        EXPECT_EQ(shot->direction, 1) << "flying the barrier's way";
        EXPECT_EQ(shot->type, SHI_OBJ_THROWN_SHOT) << "still run as a thrown shot";
        const int16_t x = shot->pos_x;
        Hold(0);
        // After reflection it still flies 100 per update, now to the right.
        EXPECT_EQ(shot->pos_x, x + 100);
    }
}

TEST_F(ShiObjects, ABurstCarrierSplitsAfterItsDelayUnlessShiIsHitFirst) {
    struct Case {
        int32_t carrier;
        int delay;
        int32_t shards[4];
    };
    const Case cases[] = {
        {SHI_OBJ_BURST_WEAK, 20, {81, 81, 81, 81}},
        {SHI_OBJ_BURST_STRONG, 32, {83, 84, 85, 86}},
        {SHI_OBJ_BURST_EX, 20, {88, 88, 88, 88}},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* carrier = Place(0, c.carrier, 3, 7, HIGH_X, 1);
        // The carrier is counted from its placement. After delay - 1 updates it must still be
        // whole, with none of its shards out.
        Hold(0, c.delay - 1);
        EXPECT_EQ(carrier->type, c.carrier) << c.carrier;
        EXPECT_EQ(CountObjects(c.shards[0]), 0) << c.carrier;
        Hold(0);
        EXPECT_NE(carrier->type, c.carrier) << c.carrier << ": split on update " << c.delay;
        for (int32_t shard : c.shards) EXPECT_GE(CountObjects(shard), 1) << c.carrier;
        int shards = 0;
        // The count runs over the whole shard range, so a split that also made a shard of another
        // kind would push the sum past 4.
        for (int32_t k = SHI_OBJ_BURST_SHARD_WEAK; k <= SHI_OBJ_BURST_SHARD_EX; ++k) shards += CountObjects(k);
        EXPECT_EQ(shards, 4) << c.carrier;

        // Owner hit, launched or held before the split: gone without shards.
        for (int32_t reaction : {STATE_HIT_STUN, STATE_LAUNCHED, STATE_HELD_BY_OPPONENT}) {
            Start();
            Hold(0, 2);
            GameObject* early = Place(0, c.carrier, 3, 7, HIGH_X, 1);
            Hold(0, 3);
            Fighter* f = F0();
            // The reaction is set only around a direct shi_RunObject call and then restored, so
            // the fight frame never sees shi in it.
            const int32_t state = f->state.current;
            f->state.current = reaction;
            shi_RunObject(f, early);
            f->state.current = state;
            EXPECT_EQ(early->type, OBJECT_KIND_DELETED) << c.carrier << " " << reaction;
            // One more update shows that the deleted carrier left no shards behind.
            Hold(0);
            for (int32_t shard : c.shards) EXPECT_EQ(CountObjects(shard), 0) << c.carrier << " " << reaction;
        }
    }
}

TEST_F(ShiObjects, ACarrierSplittingIntoAFullTablePlacesOnlyWhatFits) {
    for (int free_slots : {0, 1, 2, 3}) {
        Start();
        Hold(0, 2);
        GameObject* carrier = Place(0, SHI_OBJ_BURST_WEAK, 3, 7, HIGH_X, 1);
        // Together with the placement these 19 updates leave the weak carrier one update from its
        // split at 20.
        Hold(0, 19);
        // Fill every slot but `free_slots` with objects nobody runs.
        int free = 0;
        for (const GameObject& o : Battle.objects) free += o.type == OBJECT_KIND_FREE ? 1 : 0;
        // Kind 250 fills all but free_slots + 1 of the free slots. The test expects exactly
        // free_slots weak shards, one fewer than the empty slots.
        for (int i = 0; i < free - 1 - free_slots; ++i) Place(1, 250, 1, 7, 0, 1);
        Hold(0);
        EXPECT_NE(carrier->type, SHI_OBJ_BURST_WEAK);
        EXPECT_EQ(CountObjects(SHI_OBJ_BURST_SHARD_WEAK), free_slots) << free_slots;
    }
}

TEST_F(ShiObjects, AShardFlashesOnceAndTheSuperZoneOncePerStep) {
    // A shard told of a clean hit on every update.
    Hold(0, 2);
    GameObject* shard = Place(0, SHI_OBJ_BURST_SHARD_WEAK, 3, 5, HIGH_X, 1);
    int flashes = 0;
    // The loop stops early if the shard goes. Up to 15 updates are counted.
    for (int i = 0; i < 15 && shard->type == SHI_OBJ_BURST_SHARD_WEAK; ++i) {
        const int before = CountObjects(SHI_OBJ_HIT_FLASH);
        // The hit is written again before every update, so a shard that flashed on every reported
        // hit would count more than one.
        shard->attack.result = HIT_RESULT_HIT;
        shard->attack.hit_x = HIGH_X;
        shard->attack.hit_y = 2000;
        Hold(0);
        flashes += CountObjects(SHI_OBJ_HIT_FLASH) > before ? 1 : 0;
    }
    EXPECT_EQ(flashes, 1);

    // The super's zone, hit on every frame of steps 1 and 2 (5 frames each).
    Start();
    GameObject* zone = StartSuperZone();
    ASSERT_NE(zone, nullptr);
    // Step 0 lasts 3 frames. The assert confirms the zone is in step 1 before the hits begin.
    Hold(0, 3);  // through step 0's 3 frames
    ASSERT_EQ(zone->locals[1], 1);
    int zone_flashes = 0;
    // Ten updates cover steps 1 and 2 at 5 frames each. A hit on each frame should still give 2
    // flashes, one per step.
    for (int i = 0; i < 10; ++i) {
        const int before = CountObjects(SHI_OBJ_SUPER_HIT_FLASH);
        zone->attack.result = HIT_RESULT_HIT;
        Hold(0);
        zone_flashes += CountObjects(SHI_OBJ_SUPER_HIT_FLASH) > before ? 1 : 0;
    }
    EXPECT_EQ(zone_flashes, 2);
}

TEST_F(ShiObjects, TheEXBarrierIsRenewedAfterEveryContactAndGoesOnTheSixth) {
    Hold(0, 2);
    GameObject* barrier = Place(0, SHI_OBJ_BARRIER_EX, 4, 13, HIGH_X, 1);
    // The placement plus 11 updates bring the EX barrier to step 2, where it becomes active.
    Hold(0, 11);
    ASSERT_EQ(barrier->attack.active, 1) << "from step 2 on";
    struct Case {
        int contact;
        int8_t knockback;  // of the renewed attack
        bool gone;
    };
    // Contacts 1 to 4 renew the attack with knockback 1. The fifth renews it with knockback 4, and
    // the sixth frees the barrier.
    const Case cases[] = {{1, 1, false}, {2, 1, false}, {3, 1, false}, {4, 1, false}, {5, 4, false}, {6, 4, true}};
    for (const Case& c : cases) {
        // A guard or a clash counts as much as a hit.
        barrier->attack.result = c.contact % 2 ? HIT_RESULT_GUARD : HIT_RESULT_CLASH;
        // Zeroing hits_left marks the attack as spent, so finding it back at 1 shows that this
        // contact renewed it.
        barrier->attack.hits_left = 0;
        Hold(0);
        if (c.gone) {
            EXPECT_EQ(barrier->type, OBJECT_KIND_FREE) << c.contact;
            continue;
        }
        EXPECT_EQ(barrier->attack.result, HIT_RESULT_NONE) << c.contact;
        EXPECT_EQ(barrier->attack.hits_left, 1) << c.contact;
        EXPECT_EQ(barrier->attack.stand_case.knockback, c.knockback) << c.contact;
    }

    // Untouched it lasts 720 frames.
    Start();
    Hold(0, 2);
    GameObject* lasting = Place(0, SHI_OBJ_BARRIER_EX, 4, 13, HIGH_X, 1);
    // Counted from placement, the barrier survives 719 updates and is freed on the 720th.
    Hold(0, 719);
    EXPECT_EQ(lasting->type, SHI_OBJ_BARRIER_EX);
    Hold(0);
    EXPECT_EQ(lasting->type, OBJECT_KIND_FREE);
}

TEST_F(ShiObjects, TheSuperZoneFollowsShiAndGoesTheFrameShiLeavesTheSuper) {
    GameObject* zone = StartSuperZone();
    ASSERT_NE(zone, nullptr);
    Hold(0, 5);
    // After 5 updates the zone sits 500 ahead of shi's own x, whatever ground shi has slid over.
    EXPECT_EQ(zone->pos_x, F0()->pos_x + 500) << "kept ahead of shi as it slides back";
    Enter(STATE_STAND);
    // The zone must be free on the very update in which shi is first seen in STATE_STAND.
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(zone->type, OBJECT_KIND_FREE) << "gone on the first frame out of the super";
}

}  // namespace
