// pat's throws through the fight frame: the grab, who may escape it, the
// throw's hit and where both fighters end up.

#include "engine/gauges.h"
#include "pat_fixture.h"

namespace {

using namespace pat_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 13 * 5;
constexpr int THROW_HIT_FRAME = 7 * 5;  // the first frame of step 7

class PatThrows : public PatFight {};

TEST_F(PatThrows, AnOpponentGrabbedOutOfNeutralMayEscapeOneInANormalMayNot) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // after hold frame k; the system window is declared on hold frames 0..3.
    struct Case {
        bool in_normal;  // grabbed out of its stand A
        int press;
        bool escapes;
    };
    const Case cases[] = {{false, 0, true}, {false, 3, true}, {false, 4, false}, {true, 0, false}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        if (c.in_normal) HarnessPad[1] = PAD_A;
        Hold(FWD | PAD_C);
        HarnessPad[1] = 0;
        ASSERT_EQ(F0()->state.current, STATE_THROW);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
        EXPECT_EQ(F1()->state.knockback_dir, c.in_normal ? 1 : 2);
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        for (int frame = 2 + c.press; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(0);
        if (c.escapes) {
            EXPECT_EQ(F0()->state.current, STATE_STAND) << c.press;
            EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH) << c.press;
            EXPECT_GE(F0()->ground_throw_invuln, 49);
            EXPECT_EQ(F1()->life, PAT_LIFE);
        } else {
            EXPECT_EQ(F0()->state.current, STATE_THROW) << c.in_normal << " " << c.press;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.in_normal << " " << c.press;
        }
    }
}

TEST_F(PatThrows, GroundThrowLiftsTheOpponentAndHitsOnceOnItsSeventhStep) {
    Grab();
    Hold(0);
    EXPECT_EQ(F1()->airborne, 1) << "held off its feet from the first hold frame";
    Hold(0, HOLD_FRAMES + THROW_HIT_FRAME - 2);
    EXPECT_EQ(F1()->pos_y, F0()->pos_y - 400) << "lifted 40 pixels";
    EXPECT_EQ(F1()->pos_x, F0()->pos_x + F0()->facing * 600);
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    // 1520 at full life into a fresh combo, taken at pat's defence percent 100.
    EXPECT_EQ(hits, std::vector<int>{1520});
    EXPECT_GE(frames, THROW_FRAMES - THROW_HIT_FRAME);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(PatThrows, AirThrowRidesTheOpponentDownAndBouncesOffWithTheHit) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{1480});
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 2);
    EXPECT_LT(F0()->motion.vy, 0) << "bouncing up";
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
    EXPECT_GT(frames, HOLD_FRAMES);
    EXPECT_GT(RunUntil(STATE_STAND, 120), 0);
}

}  // namespace
