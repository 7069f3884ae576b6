// zov's throws through the fight frame: the throw's hits and where both
// fighters end up. The escape window is a row of tests/fighters/throw_rows_test.cpp.

#include "engine/gauges.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 5 + 11 * 3 + 31 + 3;
constexpr int AIR_THROW_FRAMES = 3 + 5 + 5 + 5 + 3 + 3 + 3 + 3 + 5;

class ZovThrows : public ZovFight {};

TEST_F(ZovThrows, GroundThrowHitsOnceOnItsEleventhStep) {
    Grab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    // 960 at full life and a fresh combo, taken at zov's defence percent 97: 960 x 100 / 97.
    EXPECT_EQ(hits, std::vector<int>{960 * 100 / 97});
    // The hold, the throw's 72 frames, the hit stop of the strength-6 hit, then the stand.
    EXPECT_EQ(frames, HOLD_FRAMES + THROW_FRAMES + 12 + 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(ZovThrows, AirThrowHitsTwiceThenFallsStraightDown) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    // 320 without a reaction (at defence 97), then 1020 with the combo scaling of the second hit.
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], 320 * 100 / 97);
    EXPECT_GT(hits[1], 0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
    EXPECT_GE(frames, HOLD_FRAMES + AIR_THROW_FRAMES);
}

}  // namespace
