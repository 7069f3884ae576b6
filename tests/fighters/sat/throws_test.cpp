// sat's throws through the fight frame: the air hold's drop on the hold's
// sixth frame and the ground throw's hits (the escape window and the air
// throw's one hit are rows of tests/fighters/throw_rows_test.cpp).

#include <vector>

#include "sat_fixture.h"

namespace {

using namespace sat_test;

class SatThrows : public SatFight {};

TEST_F(SatThrows, AirHoldDropsOnItsSixthFrameOnlyForAMarkedOpponent) {
    for (bool marked : {true, false}) {
        Start();
        AirGrab();
        for (int frame = 0; frame < 5; ++frame) Hold(0);
        EXPECT_EQ(F0()->motion.p2, 1) << "hanging";
        if (!marked) F1()->state.knockback_dir = 0;
        else EXPECT_NE(F1()->state.knockback_dir, 0) << "the throw reaction marks the held opponent";
        Hold(0);  // hold frame 5
        EXPECT_EQ(F0()->motion.p2, marked ? 6 : 1) << marked;
        EXPECT_EQ(F0()->state.current, STATE_AIR_THROW);
    }
}

TEST_F(SatThrows, GroundThrowStrikesFiveTimesAndLaunchesWithTheLast) {
    Grab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    ASSERT_EQ(hits.size(), 5u);
    for (int i = 0; i < 4; ++i) EXPECT_LT(hits[i], hits[4]) << i;
    // The hold, the throw's 90 frames, and the hits' freezes.
    EXPECT_GT(frames, 15 + 90);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F1()->state.current, STATE_LAUNCHED);
}

}  // namespace
