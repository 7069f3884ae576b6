// see's throws through the fight frame: the grab, the escape window, the
// blow and where both fighters end up.

#include "engine/gauges.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 5 + 7 + 3 + 3 + 3 + 20 + 5;
constexpr int AIR_THROW_FRAMES = 4 + 8 + 3 + 3 + 3 + 3 + 5 + 5;
constexpr int HIT_STOP = 12;  // the blows' strength 6

class SeeThrows : public SeeFight {};

TEST_F(SeeThrows, EscapeInsideTheWindowLetsGoOnTheSixthHoldFrame) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // after hold frame k; the system window is declared on hold frames 0..3.
    struct Case {
        int press;
        bool escapes;
    };
    const Case cases[] = {{0, true}, {3, true}, {4, false}, {6, false}};
    for (const Case& c : cases) {
        Start();
        Grab();
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        EXPECT_EQ(F1()->state.knockback_dir, c.escapes ? 3 : 2) << c.press;
        for (int frame = 2 + c.press; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        if (c.escapes) {
            EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.press;
            EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH) << c.press;
            EXPECT_EQ(F0()->ground_throw_invuln, 50);
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, STATE_STAND);
            EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH);
            EXPECT_EQ(F1()->life, 10000);
        } else {
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, STATE_THROW) << c.press;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
        }
    }
}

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

TEST_F(SeeThrows, EscapedAirThrowFallsWithFiftyFramesOfThrowInvulnerability) {
    AirGrab();
    OpponentHolds(OPPONENT_FORWARD);
    OpponentHolds(OPPONENT_FORWARD | PAD_C);
    for (int i = 0; i < 4; ++i) OpponentHolds(0);
    EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
    EXPECT_EQ(F1()->state.pending_a, STATE_AIR_THROW_CLASH);
    EXPECT_EQ(F0()->air_throw_invuln, 50);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
}

}  // namespace
