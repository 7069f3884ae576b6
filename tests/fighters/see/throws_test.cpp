// see's throws through the fight frame: the blow and where both fighters end
// up. The escape window is a row of tests/fighters/throw_rows_test.cpp.

#include "engine/gauges.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 5 + 7 + 3 + 3 + 3 + 20 + 5;
constexpr int AIR_THROW_FRAMES = 4 + 8 + 3 + 3 + 3 + 3 + 5 + 5;
constexpr int HIT_STOP = 12;  // the blows' strength 6

class SeeThrows : public SeeFight {};

TEST_F(SeeThrows, GroundThrowBlowLandsOnceWithoutContact) {
    Grab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    // 1431 at full life and a fresh combo, taken at see's defence percent 107.
    EXPECT_EQ(hits, std::vector<int>{1431 * 100 / 107});
    EXPECT_EQ(frames, HOLD_FRAMES + THROW_FRAMES + HIT_STOP + 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(SeeThrows, AirThrowBlowThenFallsStraightDown) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{1250 * 100 / 107});
    EXPECT_EQ(frames, HOLD_FRAMES + AIR_THROW_FRAMES + HIT_STOP + 1);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
}

}  // namespace
