// zov's normal moves through the fight frame: the dive held until it lands and
// the dash slides. Their lengths, hits and throw attempts are rows of the
// tables in tests/fighters/normal_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

class ZovNormals : public ZovFight {};

TEST_F(ZovNormals, DiveHoldsItsStrikingStepUntilItLands) {
    // From the top of a jump: down + B.
    Hold(0, 2);
    Hold(PAD_UP);
    Hold(0, 14);
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_DOWN | PAD_B);
    ASSERT_EQ(F0()->state.current, STATE_AIR_COMMAND_NORMAL);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move after the dive";
    int frames = 1;
    int striking = 0;
    int32_t last_airborne_sprite = -1;
    while (F0()->airborne == 1 && frames < 200) {
        last_airborne_sprite = F0()->sprite;
        Hold(0);
        ++frames;
        if (F0()->sprite == 225) {
            ++striking;
            EXPECT_EQ(F0()->attack.active, 1) << frames;
            EXPECT_EQ(F0()->state.step, 3) << frames;
        }
        ASSERT_EQ(F0()->state.current, STATE_AIR_COMMAND_NORMAL) << frames;
    }
    EXPECT_GT(striking, 3) << "longer than the steps before it";
    EXPECT_EQ(last_airborne_sprite, 225) << "striking until the last frame in the air";
    EXPECT_EQ(F0()->state.step, 4) << "the landing frame runs as step 4";
    EXPECT_EQ(F0()->sprite, 40);
    EXPECT_EQ(F0()->air_throw_invuln, 1);
    EXPECT_EQ(F0()->ground_throw_invuln, 0);
    // Step 4 lasts 5 frames, the landing frame among them, then the stand.
    EXPECT_EQ(RunUntil(STATE_STAND, 10), 5);
}

TEST_F(ZovNormals, DiveFromTheFloorLandsAsItsStrikingStepBegins) {
    // The hop of vy -37, gravity 5 is over long before step 3 (frame 15), so
    // the first frame of step 3 already runs as step 4.
    Hold(0, 2);
    Enter(STATE_AIR_COMMAND_NORMAL);
    Hold(0, 6 + 6 + 3);
    EXPECT_EQ(F0()->sprite, 224) << "step 2";
    EXPECT_EQ(F0()->airborne, 1) << "declared airborne, though already down";
    Hold(0);
    EXPECT_EQ(F0()->sprite, 40);
    EXPECT_EQ(F0()->airborne, 0);
    EXPECT_EQ(F0()->attack.active, 0);
    EXPECT_EQ(RunUntil(STATE_STAND, 10), 5);
}

TEST_F(ZovNormals, DashSlidesStopOnlyOnceTheSlideHasWornOff) {
    for (int32_t state : {STATE_DASH_B, STATE_DASH_C}) {
        Start();
        Hold(0, 2);
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->motion.mode, MOTION_SLIDE) << state;
        const int32_t posture = F0()->crouching;
        int slide_frames = 1;
        while (F0()->motion.mode == MOTION_SLIDE && slide_frames < 60) {
            Hold(0);
            ++slide_frames;
        }
        EXPECT_GT(slide_frames, 5) << state;
        Hold(0);
        EXPECT_EQ(F0()->motion.mode, MOTION_ENDED) << state << ": stopped, once the slide has ended";
        EXPECT_EQ(posture, 0) << state << ": standing on the first step";
    }
}

}  // namespace
