// dem's objects through the fight frame: a summon on a full object table, the
// figures' entry from the view's edge and their leaving from the limited
// mid-point, the giant's untouchable frames, the EX figure's charges and
// orbs, and the orb's single flash.

#include <cstdlib>

#include "dem_fixture.h"
#include "fighters/kit/fighter_kit.h"

namespace {

using namespace dem_test;

// Spawns dem's objects directly and keeps both fighters where they can neither be struck nor
// interfere.
class DemObjects : public DemFight {
protected:
    // A dem object spawned by side 0 at (x, y), facing right.
    GameObject* Spawn(int32_t kind, int32_t param, int16_t x, int16_t y) {
        // A full table shows up as a failed expectation that does not end the test, and the
        // pointer is returned as it is.
        GameObject* o = SpawnObject(F0(), kind, 3, param, x, y, 1);
        EXPECT_NE(o, nullptr);
        return o;
    }
    // Both fighters far from the figures' ways and out of reach.
    void Quiet() {
        Start();
        Hold(0, 2);
        // Without vulnerable boxes, the figures' and orbs' attacks find nothing to land on, so the
        // objects run their own steps undisturbed.
        fight_test::TakeVulnerableBoxes(F0());
        fight_test::TakeVulnerableBoxes(F1());
    }
};

TEST_F(DemObjects, ASummonOnAFullTableSetsNoLatchAndWorksOnceSlotsFree) {
    EnterAlone(DEM_SUMMON_WEAK);
    // FillObjects(0) leaves no slot free, so the summon finds nowhere to put its figure and must
    // leave the figure latch at 0.
    FillObjects(0);
    Hold(0, 30);
    EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_FIGURE], 0);
    EXPECT_EQ(ObjectsOf(DEM_OBJ_FIGURE_WEAK), 0);
    // Only the filler objects of side 1 and type 2 are marked deleted; two frames pass before the
    // summon is entered again.
    FreeObjects();
    Hold(0, 2);
    Enter(DEM_SUMMON_WEAK);
    Hold(0, 10);
    EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_FIGURE], 1);
    EXPECT_EQ(ObjectsOf(DEM_OBJ_FIGURE_WEAK), 1);
}

TEST_F(DemObjects, AStrongFigureOnAFullTableLeavesTheGiantToALaterOne) {
    Quiet();
    // The figure takes its own slot before the table is filled, so only the giant it makes later
    // meets the full table.
    Spawn(DEM_OBJ_FIGURE_STRONG, 4, 3000, 5000);
    FillObjects(0);
    Hold(0, 40);  // past its step 4
    EXPECT_EQ(ObjectsOf(DEM_OBJ_GIANT), 0);
    EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_GIANT], 0);
    FreeObjects();
    Hold(0, 2);
    Spawn(DEM_OBJ_FIGURE_STRONG, 4, 3000, 5000);
    Hold(0, 40);
    EXPECT_EQ(ObjectsOf(DEM_OBJ_GIANT), 1);
    EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_GIANT], 1);
}

TEST_F(DemObjects, TheFigureEntersFromBeyondTheViewsEdgeBehindDem) {
    const struct {
        const char* what;
        int16_t camera_x;
        int16_t dem_x;
        int8_t facing;
        int32_t figure_x;
    } cases[] = {
        {"left stage end, facing right", 0, 1000, 1, 3200 - 4000},
        {"right stage end, facing left", 959, 15000, -1, 9590 + 3200 + 4000},
        {"middle, facing right", 480, 8000, 1, 4800 + 3200 - 4000},
    };
    for (const auto& c : cases) {
        EnterAlone(DEM_SUMMON_WEAK);
        F0()->pos_x = c.dem_x;
        F0()->facing = c.facing;
        // The opponent stands 3000 ahead in dem's facing, which puts the figure's entry behind
        // dem.
        F1()->pos_x = (int16_t)(c.dem_x + c.facing * 3000);
        for (int i = 0; i < 8 && ObjectsOf(DEM_OBJ_FIGURE_WEAK) == 0; ++i) {
            // The camera is set again before every frame until the figure appears, at most eight
            // frames. Worked: at camera x 480 (4800) facing right, the entry x is 4800 + 3200 -
            // 4000 = 4000, which the first dive moves to 4300.
            Battle.camera.x = c.camera_x;
            Hold(0);
        }
        const GameObject* o = FirstObject(DEM_OBJ_FIGURE_WEAK);
        ASSERT_NE(o, nullptr) << c.what;
        // Seen after its first frame's dive: (facing * 300, 305).
        EXPECT_EQ(o->pos_x, c.figure_x + c.facing * 300) << c.what;
        EXPECT_EQ(o->pos_y, 7599 - 2400 + 305) << c.what;
        EXPECT_EQ(o->direction, c.facing) << c.what;
    }
}

TEST_F(DemObjects, AKnockedOffFigureLeavesFromTheLimitedMidpoint) {
    // Near the left stage end the fighters' mid-point (1500) is taken as 3200.
    Quiet();
    F0()->pos_x = 1000;
    F1()->pos_x = 2000;
    F0()->fighter_flags[DEM_FLAG_FIGURE] = 1;
    GameObject* o = Spawn(DEM_OBJ_FIGURE_WEAK, 4, 500, 5000);
    // The slot's type is what tells whether the figure still exists, because o keeps pointing at
    // the slot after the figure leaves.
    int slot = (int)(o - Battle.objects);
    bool knocked = false;
    int last_x = 0;
    for (int i = 0; i < 400 && Battle.objects[slot].type == DEM_OBJ_FIGURE_WEAK; ++i) {
        // Both fighters are put back every frame so the mid-point stays at 1500, which the limit
        // raises to 3200.
        F0()->pos_x = 1000;
        F1()->pos_x = 2000;
        // Step 9 is taken as the figure's strike; it is struck there once. Every later frame it
        // survives must be at step 21 or beyond, with the figure latch still set.
        if (!knocked && o->locals[1] == 9) {
            o->hits_taken = 1;  // struck during its strike
            knocked = true;
        }
        last_x = o->pos_x;
        Hold(0);
        if (Battle.objects[slot].type == DEM_OBJ_FIGURE_WEAK) {
            if (knocked && o->locals[1] < 21) ADD_FAILURE() << "not sent to its knock-off step";
            EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_FIGURE], 1);
        }
    }
    ASSERT_TRUE(knocked);
    EXPECT_NE(Battle.objects[slot].type, DEM_OBJ_FIGURE_WEAK) << "it left";
    EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_FIGURE], 0);
    // Its last frame took it from within 3700 of 3200 to beyond, 300 a frame.
    EXPECT_LE(std::abs(last_x - 3200), 3700);
    // The subtraction of 300 is the last frame's move to the left. Worked: a last_x of -400 is
    // 3600 from 3200 and lies inside the limit, while the move to -700 puts it 3900 away, beyond
    // it.
    EXPECT_GT(std::abs(last_x - 300 - 3200), 3700);
}

TEST_F(DemObjects, TheGiantTakesEveryHitAndIsSafeForThreeFramesAfterEach) {
    Quiet();
    // The giant latch is set by hand because this giant is spawned directly, not by a figure.
    F0()->fighter_flags[DEM_FLAG_GIANT] = 1;
    GameObject* o = Spawn(DEM_OBJ_GIANT, 4, 6000, 2000);
    Hold(0, 30);
    for (int hit = 1; hit <= 2; ++hit) {
        const int32_t step = o->locals[1];
        // hits_taken is given the running count, 1 then 2. For three frames param must read 7, and
        // on the fourth it drops to 0.
        o->hits_taken = (uint8_t)hit;
        for (int frame = 0; frame < 3; ++frame) {
            Hold(0);
            EXPECT_EQ(o->param, 7) << "hit " << hit << " frame " << frame;
        }
        Hold(0);
        EXPECT_EQ(o->param, 0) << "hit " << hit;
        // The step not falling back and the kind staying the giant show that neither hit ended it.
        EXPECT_GE(o->locals[1], step) << "no knock-off";
        EXPECT_EQ(o->type, DEM_OBJ_GIANT);
    }
}

TEST_F(DemObjects, StrikingTheExFigureStopsFormingChargesNotReleasedOrbs) {
    for (bool orbs_out : {false, true}) {
        Quiet();
        F0()->fighter_flags[DEM_FLAG_FIGURE] = 1;
        GameObject* figure = Spawn(DEM_OBJ_FIGURE_EX, 4, 3000, 7599);
        // Wait for the first charge, and with orbs_out for its burst.
        for (int i = 0; i < 120; ++i) {
            Hold(0);
            if (!orbs_out && ObjectsOf(DEM_OBJ_CHARGE) == 1) break;
            // Four orbs out at once mark the charge's burst.
            if (orbs_out && ObjectsOf(DEM_OBJ_ORB) == 4) break;
        }
        const int orbs = ObjectsOf(DEM_OBJ_ORB);
        ASSERT_EQ(orbs, orbs_out ? 4 : 0);
        // Whether it is struck before the burst or after, the charges go and the EX-figure-hit
        // flag is set, but orbs already released stay out.
        figure->hits_taken = 1;
        Hold(0, 2);
        EXPECT_EQ(F0()->fighter_flags[DEM_FLAG_EX_FIGURE_HIT], 1);
        EXPECT_EQ(ObjectsOf(DEM_OBJ_CHARGE), 0) << orbs_out;
        EXPECT_EQ(ObjectsOf(DEM_OBJ_ORB), orbs) << orbs_out;
        Hold(0, 20);
        // Twenty more frames outlast a released orb's 16-frame life, so none may remain and a
        // cancelled charge adds none.
        EXPECT_EQ(ObjectsOf(DEM_OBJ_ORB), 0) << "no burst from a cancelled charge";
    }
}

TEST_F(DemObjects, AnOrbThatHitsFlashesOnceWhereItStruck) {
    Quiet();
    GameObject* orb = Spawn(DEM_OBJ_ORB, 5, 6000, 6000);
    Hold(0);
    // The hit and its point are written by hand after the orb's first frame. They are rewritten
    // every frame, yet only one flash may appear.
    orb->attack.result = HIT_RESULT_HIT;
    orb->attack.hit_x = 6200;
    orb->attack.hit_y = 6100;
    for (int i = 0; i < 5; ++i) {
        Hold(0);
        orb->attack.result = HIT_RESULT_HIT;  // still reads as struck
    }
    ASSERT_EQ(ObjectsOf(DEM_OBJ_ORB_FLASH), 1);
    const GameObject* flash = FirstObject(DEM_OBJ_ORB_FLASH);
    // The flash takes the recorded hit point, not the orb's position.
    EXPECT_EQ(flash->pos_x, 6200);
    EXPECT_EQ(flash->pos_y, 6100);
    // Twelve more frames, 18 since the spawn, pass both the flash's 6 frames and the orb's 16.
    Hold(0, 12);
    EXPECT_EQ(ObjectsOf(DEM_OBJ_ORB_FLASH), 0) << "a flash lives 6 frames";
    EXPECT_EQ(ObjectsOf(DEM_OBJ_ORB), 0) << "an orb lives 16 frames";
}

}  // namespace
