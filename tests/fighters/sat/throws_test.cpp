// sat's throws through the fight frame: the escape taken at the end of the
// hold's sixth frame, the air hold's drop on that frame, and the hits of each
// throw.

#include <vector>

#include "engine/gauges.h"
#include "sat_fixture.h"

namespace {

using namespace sat_test;

class SatThrows : public SatFight {};

TEST_F(SatThrows, EscapeInTheHoldsFirstFourFramesEndsBothStatesOnTheSixth) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // after hold frame k; the system window is declared on hold frames 0..3.
    struct Case {
        bool air;
        int press;
        bool escapes;
    };
    const Case cases[] = {{false, 0, true}, {false, 3, true}, {false, 4, false},
                          {true, 0, true},  {true, 3, true},  {true, 4, false}};
    for (const Case& c : cases) {
        Start();
        if (c.air) AirGrab();             // through 96, air forward + C
        else Grab();                      // through 94, forward + C
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int frame = 2 + c.press; frame <= 4; ++frame) OpponentHolds(OPPONENT_FORWARD);
        EXPECT_EQ(F1()->state.pending_a, 0) << "not before the sixth frame";
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 5, the sixth
        if (!c.escapes) {
            OpponentHolds(0);
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
            continue;
        }
        EXPECT_EQ(F1()->state.pending_a, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH) << c.press;
        EXPECT_EQ(F0()->ground_throw_invuln, 50);
        OpponentHolds(0);
        EXPECT_EQ(F0()->state.current, c.air ? STATE_FALL : STATE_STAND) << c.air;
        if (c.air) {
            EXPECT_EQ(F0()->state.variant, 3);
            EXPECT_FALSE(CanAirMove(F0(), 0, 0, 0, 1)) << "no air move left";
        }
        EXPECT_EQ(F1()->life, 10000) << "no hit before the throw";
    }
}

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

TEST_F(SatThrows, AirThrowStrikesOnceThenFallsWithNoAirMoveLeft) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits.size(), 1u);
    EXPECT_GT(frames, 15 + 42);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 2);
    for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_flags[move], 0) << move;
}

}  // namespace
