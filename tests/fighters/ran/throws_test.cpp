// ran's throws through the fight frame: the grab, the escape window, the
// throw itself and where the opponent ends up.

#include "engine/gauges.h"
#include "ran_fixture.h"

namespace {

using namespace ran_test;

constexpr int HOLD_FRAMES = 15;
constexpr int THROW_FRAMES = 9 + 4 + 4 + 4 + 28 + 5 + 5;
constexpr int SLAM_HIT_STOP = 6 + 6;            // the throw's strength + 6 frames of freeze
constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;  // side 1 faces left

class RanThrows : public RanFight {};

TEST_F(RanThrows, EscapeByTheFrameOfThePress) {
    // Press frame k: the opponent's forward + C reaches the transition pass
    // that follows hold frame k. ran declares the opponent's system window
    // on hold frames 0..3; the escape lets go on hold frame 5.
    struct Case {
        int press;
        bool escapes;
    };
    const Case cases[] = {{0, true}, {1, true}, {2, true}, {3, true}, {4, false}};
    for (const Case& c : cases) {
        Start();
        Grab();
        OpponentHolds(OPPONENT_FORWARD);  // hold frame 0
        for (int k = 0; k < c.press; ++k) OpponentHolds(OPPONENT_FORWARD);
        OpponentHolds(OPPONENT_FORWARD | PAD_C);
        EXPECT_EQ(F1()->state.knockback_dir, c.escapes ? 3 : 2) << c.press;
        for (int frame = 2 + c.press; frame <= 5; ++frame) OpponentHolds(OPPONENT_FORWARD);
        // Hold frame 5 has run.
        if (c.escapes) {
            EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.press;
            EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH) << c.press;
            EXPECT_EQ(F0()->ground_throw_invuln, 50) << "no throwing ran right back";
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, STATE_STAND);
            EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH);
            EXPECT_EQ(F1()->life, 11000);
        } else {
            EXPECT_EQ(F0()->state.current, STATE_THROW) << c.press;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
        }
    }
}

TEST_F(RanThrows, AnOpponentGrabbedOutOfItsOwnAttackCannotEscape) {
    Hold(0, 2);
    Close(80);
    HarnessPad[1] = PAD_C;  // the opponent starts stand C
    Hold(0);
    ASSERT_EQ(F1()->state.current, STATE_STAND_C);
    HarnessPad[1] = 0;
    Hold(FWD | PAD_C);
    ASSERT_EQ(F0()->state.current, STATE_THROW);
    EXPECT_EQ(F1()->state.knockback_dir, 1);
    OpponentHolds(OPPONENT_FORWARD);
    OpponentHolds(OPPONENT_FORWARD | PAD_C);
    EXPECT_EQ(F1()->state.knockback_dir, 1);
    for (int i = 0; i < HOLD_FRAMES; ++i) OpponentHolds(OPPONENT_FORWARD);
    EXPECT_EQ(F0()->state.current, STATE_THROW);
    EXPECT_EQ(F0()->state.step, 1) << "the throw goes on past the hold";
}

TEST_F(RanThrows, TheThrowLandsTheOpponentBehindRanAndHitsOnce) {
    Grab();
    const int16_t ran_x = F0()->pos_x;
    int frames = 0;
    int hits = 0;
    uint16_t life = F1()->life;
    while (F0()->state.current == STATE_THROW && frames < 200) {
        Hold(0);
        ++frames;
        if (F1()->life != life) {
            ++hits;
            life = F1()->life;
        }
    }
    // 15 hold frames, the throw's 59 and the slam's hit stop, then the stand.
    EXPECT_EQ(frames, HOLD_FRAMES + THROW_FRAMES + SLAM_HIT_STOP + 1);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(hits, 1);
    // 1200 at full life, defence 100 and a fresh combo: nothing scales it.
    EXPECT_EQ(F1()->life, 11000 - 1200);
    EXPECT_EQ(F0()->facing, -1) << "turned about";
    EXPECT_LT(F1()->pos_x, ran_x) << "thrown to ran's former back side";
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(RanThrows, AirThrowLoopsUntilRanLandsThenSlams) {
    AirGrab();
    EXPECT_EQ(F0()->airborne, 1);
    int frames = 0;
    int landed_at = -1;
    while (F0()->state.current == STATE_AIR_THROW && frames < 300) {
        Hold(0);
        ++frames;
        if (landed_at < 0 && F0()->airborne == 0) landed_at = frames;
    }
    ASSERT_GT(landed_at, 0);
    // From touching down: steps 4..9 take 42 frames and the slam's hit stop, then the stand.
    EXPECT_EQ(frames - landed_at, 42 + SLAM_HIT_STOP);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F1()->life, 11000 - 1200);
    EXPECT_EQ(F0()->facing, -1);
}

TEST_F(RanThrows, EscapedAirThrowDropsRanStraightDownWithoutAirMoves) {
    AirGrab();
    OpponentHolds(OPPONENT_FORWARD);
    OpponentHolds(OPPONENT_FORWARD | PAD_C);
    for (int i = 0; i < 4; ++i) OpponentHolds(0);
    EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
    EXPECT_EQ(F1()->state.pending_a, STATE_AIR_THROW_CLASH);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0);
    EXPECT_EQ(F0()->air_throw_invuln, 49);
}

}  // namespace
