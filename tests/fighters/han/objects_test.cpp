// han's objects through the fight frame: summons knocked out by a hit even
// on their last frame, the EX summon's aimed leap, shots that end in their
// flash on any contact, and the summon latches that a full object table
// must not leave set.

#include "engine/objects.h"

#include <string>

#include "fighters/kit/fighter_kit.h"
#include "han_fixture.h"

namespace {

using namespace han_test;
using fight_test::FirstObject;
using fight_test::ObjectsOf;

class HanObjects : public HanFight {
protected:
    static GameObject* Spawn(int32_t kind, int16_t x, int16_t y, int32_t param = 1, int8_t dir = 1) {
        GameObject* o = SpawnObject(F0(), kind, 3, param, x, y, dir);
        EXPECT_NE(o, nullptr) << kind;
        return o;
    }

    // Frames until none of `kind` is left; the frames run.
    int RunOut(int32_t kind, int limit = 600) {
        int frames = 0;
        while (ObjectsOf(kind) > 0 && frames < limit) {
            Hold(0);
            ++frames;
        }
        return frames;
    }

    static void FillObjectTable() {
        while (SpawnObject(F1(), 99, 0, 0, 100, 100, 1) != nullptr) {
        }
    }
};

TEST_F(HanObjects, ASummonHitOnItsLastFrameIsKnockedOutAndItsFormClearsTheLatch) {
    // The weak summon's 15 steps of 5 frames: left alone it ends on its 75th
    // frame, clearing its latch.
    constexpr int LIFE = 15 * 5;
    constexpr uint8_t LATCH = FIGHTER_FLAG_SUMMON_LATCH_FIRST;
    Start();
    Hold(0, 2);
    F0()->fighter_flags[LATCH] = 1;
    Spawn(HAN_OBJ_SUMMON_WEAK, 4000, 6000, 4);
    EXPECT_EQ(RunOut(HAN_OBJ_SUMMON_WEAK), LIFE);
    EXPECT_EQ(F0()->fighter_flags[LATCH], 0);

    // Hit on that frame, it is knocked out instead: the hit comes before the end.
    Start();
    Hold(0, 2);
    F0()->fighter_flags[LATCH] = 1;
    GameObject* o = Spawn(HAN_OBJ_SUMMON_WEAK, 4000, 6000, 4);
    Hold(0, LIFE - 1);
    ASSERT_EQ(o->type, HAN_OBJ_SUMMON_WEAK);
    o->hits_taken = 1;
    Hold(0);
    EXPECT_EQ(o->type, HAN_OBJ_SUMMON_WEAK_OUT);
    EXPECT_EQ(F0()->fighter_flags[LATCH], 1) << "still out";
    EXPECT_EQ(o->param, 7) << "no longer hittable";
    // It falls to the floor, lies there and ends, clearing the latch.
    RunOut(HAN_OBJ_SUMMON_WEAK_OUT);
    EXPECT_EQ(o->type, OBJECT_KIND_FREE);
    EXPECT_EQ(F0()->fighter_flags[LATCH], 0);
}

TEST_F(HanObjects, TheExSummonLeapsAtAnOpponentAheadAtItsDistance) {
    struct Case {
        int16_t ahead;  // the opponent's x over the summon's at its aim
        int32_t speed;
    };
    // 2000 / 34 = 58; 3400 / 34 = 100; farther stays 100; below 850 or behind a short hop.
    const Case cases[] = {{2000, 58}, {3400, 100}, {3500, 100}, {849, 25}, {-2000, 25}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        GameObject* o = Spawn(HAN_OBJ_SUMMON_EX, 3000, 7599, 4);
        // Steps 0-7 of 3 frames walk it 100 a frame.
        Hold(0, 24);
        ASSERT_EQ(ObjectStep(o), 8);
        ASSERT_EQ(ObjectFrame(o), 0);
        EXPECT_EQ(o->pos_x, 3000 + 24 * 100);
        F0()->pos_x = o->pos_x;
        F1()->pos_x = (int16_t)(o->pos_x + c.ahead);
        Hold(0);
        EXPECT_EQ(o->locals[2], c.speed) << c.ahead;
        EXPECT_EQ(o->locals[3], -170) << c.ahead;
    }
}

TEST_F(HanObjects, ShotsTurnIntoTheirFlashOnAHitAGuardOrAClash) {
    struct Case {
        int32_t kind;
        int32_t flash;
    };
    const Case cases[] = {{177, 198}, {178, 198}, {179, 198}, {180, 198}, {181, 199}, {182, 200},
                          {183, 201}, {184, 198}, {185, 199}, {186, 200}, {187, 201}, {188, 202},
                          {189, 203}, {190, 202}, {191, 203}, {192, 203}, {193, 204}};
    for (int32_t result : {HIT_RESULT_HIT, HIT_RESULT_GUARD, HIT_RESULT_CLASH}) {
        for (const Case& c : cases) {
            Start();
            Hold(0, 2);
            GameObject* o = Spawn(c.kind, 6000, 4000);
            Hold(0);
            const std::string what = std::to_string(c.kind) + " result " + std::to_string(result);
            ASSERT_EQ(o->type, c.kind) << what;
            o->attack.result = result;
            o->attack.active = 0;
            Hold(0);
            EXPECT_EQ(o->type, c.flash) << what;
            // Two steps of 3 frames, then gone.
            EXPECT_EQ(RunOut(c.flash), 6) << what;
        }
    }
}

TEST_F(HanObjects, AnExRingShotFiredDownwardGoesOnBelowTheFloor) {
    Start();
    Hold(0, 2);
    GameObject* o = Spawn(182, 6000, 7000);
    Hold(0, 5);
    EXPECT_EQ(o->type, 182);
    EXPECT_EQ(o->pos_y, 8000) << "nothing stops it at the floor";
    // It leaves once below 9000: at 9200, six frames on.
    EXPECT_EQ(RunOut(182), 6);
}

TEST_F(HanObjects, AFullObjectTableLeavesTheSummonLatchClear) {
    Start();
    Hold(0, 2);
    FillObjectTable();
    Enter(HAN_SUMMON_WEAK);
    Hold(0, 60);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST], 0) << "no object came out";
    for (GameObject& o : Battle.objects) {
        if (o.type == 99) FreeObject(&o);
    }
    Hold(0, 10);
    Enter(HAN_SUMMON_WEAK);
    Hold(0, 20);
    EXPECT_EQ(ObjectsOf(HAN_OBJ_SUMMON_WEAK), 1);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST], 1);
}

TEST_F(HanObjects, AHitInTheSummonsWindUpLeavesItsLatchClear) {
    EnterAlone(HAN_SUMMON_WEAK);
    Hold(0, 10);  // the summon comes out on frame 15
    ASSERT_EQ(F0()->state.current, HAN_SUMMON_WEAK);
    Enter(STATE_HIT_STUN);
    Hold(0, 30);
    EXPECT_EQ(F0()->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST], 0);
    EXPECT_EQ(ObjectsOf(HAN_OBJ_SUMMON_WEAK), 0);
}

TEST_F(HanObjects, TheGaugeKeepsItsScreenPlaceAndGoesWithTheStop) {
    Start();
    Hold(0, 2);
    uint8_t* flags = F0()->fighter_flags;
    flags[FIGHTER_FLAG_ROULETTE_OUTCOME] = 2;
    flags[FIGHTER_FLAG_ROULETTE_COUNTER] = 40;
    flags[FIGHTER_FLAG_ROULETTE_STOP] = 0;
    GameObject* face = Spawn(HAN_OBJ_ROULETTE_FACE, 4000, 5000, 7);
    GameObject* pointer = Spawn(HAN_OBJ_ROULETTE_POINTER, 4000, 5000, 7);
    GameObject* banner = Spawn(HAN_OBJ_ROULETTE_BANNER, 4000, 5000, 7);
    // Wherever the fighters stand, the gauge is at their mean x kept within
    // 3200..12800, less 3200: the same place on the screen.
    for (int16_t own_x : {2000, 6000, 13500}) {
        F0()->pos_x = own_x;
        F1()->pos_x = (int16_t)(own_x + 1000);
        Hold(0);
        const int32_t mean = (F0()->pos_x + F1()->pos_x) / 2;
        const int32_t kept = mean < 3200 ? 3200 : mean > 12800 ? 12800 : mean;
        EXPECT_EQ(face->pos_x, kept - 3200) << own_x;
        EXPECT_EQ(pointer->pos_x, kept - 3200) << own_x;
    }
    EXPECT_EQ(face->pos_y, 3200);
    EXPECT_EQ(face->sprite, 273 + 2) << "the band picture of class 2";
    EXPECT_EQ(pointer->pos_y, 40 * 20 + 3200);
    // The banner drops in and hangs on its third step while the roulette runs.
    Hold(0, 80);
    EXPECT_EQ(ObjectStep(banner), 2);
    flags[FIGHTER_FLAG_ROULETTE_STOP] = 1;
    Hold(0);
    EXPECT_EQ(face->type, OBJECT_KIND_FREE) << "gone on the stop's frame";
    EXPECT_EQ(pointer->type, OBJECT_KIND_FREE);
    EXPECT_EQ(banner->type, HAN_OBJ_ROULETTE_BANNER);
    EXPECT_EQ(RunOut(HAN_OBJ_ROULETTE_BANNER), 10) << "it fades out over 10 frames";
}

TEST_F(HanObjects, TheExShotSpawnsSixRingsInOrder) {
    EnterAlone(HAN_SHOT_EX);
    F0()->power = 1000;
    std::vector<int32_t> kinds;
    for (int i = 0; i < 300 && (i < 2 || F0()->state.current == HAN_SHOT_EX); ++i) {
        Hold(0);
        for (const GameObject& o : Battle.objects) {
            // A ring shot on its first frame: its first step's frame counted once.
            if (o.type >= 180 && o.type <= 187 && o.locals[0] == 1 && o.locals[1] == 0) kinds.push_back(o.type);
        }
    }
    std::vector<int32_t> expected;
    for (int ring = 0; ring < 6; ++ring) {
        for (int32_t kind = 180; kind <= 187; ++kind) expected.push_back(kind);
    }
    EXPECT_EQ(kinds, expected);
}

}  // namespace
