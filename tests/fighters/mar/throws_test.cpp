// mar's throws through the fight frame: the escape window, the ground
// throw's hit and its harmless toss, the air throw's hit and fall.

#include "engine/gauges.h"
#include "engine/poses.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 5 + 5 + 5 + 5 + 38 + 8;
constexpr int AIR_THROW_FRAMES = 5 + 5 + 5 + 5 + 10;

class MarThrows : public MarFight {};

TEST_F(MarThrows, EscapeInsideTheWindowLetsGoOnTheSixthHoldFrame) {
    struct Case {
        bool air;
        int press;  // hold frame on which the opponent presses C
        bool escapes;
    };
    const Case cases[] = {{false, 0, true}, {false, 3, true}, {false, 4, false}, {true, 0, true}, {true, 4, false}};
    for (const Case& c : cases) {
        Start();
        if (c.air) AirGrab();
        else Grab();
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int frame = 2 + c.press; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        if (c.escapes) {
            EXPECT_EQ(c.air ? F0()->state.pending_b : F0()->state.pending_a, c.air ? STATE_FALL : STATE_STAND);
            EXPECT_EQ(F1()->state.pending_a, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH);
            EXPECT_EQ(F0()->ground_throw_invuln, 50);
            EXPECT_EQ(F0()->air_throw_invuln, 50);
            OpponentHolds(0);
            EXPECT_EQ(F1()->life, 10000) << "escaped unhurt";
            if (c.air) {
                EXPECT_EQ(F0()->state.variant, 3);
            }
        } else {
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, c.air ? STATE_AIR_THROW : STATE_THROW) << c.press;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
        }
    }
}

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
