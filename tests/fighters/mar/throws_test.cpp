// mar's throws through the fight frame (the escape window is a row of
// tests/fighters/throw_rows_test.cpp): the ground
// throw's hit and its harmless toss, the air throw's hit and fall.

#include "engine/gauges.h"
#include "engine/poses.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

constexpr int HOLD_FRAMES = 15;
constexpr int AIR_THROW_FRAMES = 5 + 5 + 5 + 5 + 10;

class MarThrows : public MarFight {};

TEST_F(MarThrows, GroundThrowHitsOnceAndTossesAHarmlessShot) {
    Grab();
    Hold(0, HOLD_FRAMES);
    EXPECT_EQ(F0()->state.variant, 1) << "the throw phase next";
    Hold(0);
    EXPECT_EQ(F0()->sprite, 106);
    EXPECT_EQ(F1()->sprite, GetPoseSprite(F1(), 2));
    EXPECT_EQ(F1()->pos_x - F0()->pos_x, 1500) << "carried ahead";
    // The toss comes out with the hit, on the throw's step 2.
    Hold(0, 9);
    EXPECT_EQ(ObjectsOfKind(MAR_OBJ_THROW_SHOT), 0);
    Hold(0);
    GameObject* toss = FirstObjectOfKind(MAR_OBJ_THROW_SHOT);
    ASSERT_NE(toss, nullptr);
    EXPECT_EQ(toss->attack.active, 0) << "never armed";
    EXPECT_EQ(toss->param, 7);
    // 1120 at full life and a fresh combo, taken at mar's defence percent 120.
    EXPECT_EQ(F1()->life, 10000 - 1120 * 100 / 120);
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    EXPECT_TRUE(hits.empty()) << "one hit only";
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F1()->life, 10000 - 1120 * 100 / 120);
}

TEST_F(MarThrows, AirThrowHitsOnceThenFallsStraightDown) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{600 * 100 / 120});
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
    EXPECT_GE(frames, HOLD_FRAMES + AIR_THROW_FRAMES);
}

}  // namespace
