// tig's normal moves and throws through the fight frame (their lengths are
// rows of tests/fighters/normal_rows_test.cpp): the chain from forward + A into forward + B,
// the throw attempt out of a normal, the escape window and the air throw's
// drop on the sixth hold frame.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "tig_fixture.h"

namespace {

using namespace tig_test;

constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;  // side 1, on the right, faces left

class TigNormals : public TigFight {};

TEST_F(TigNormals, ForwardAChainsIntoForwardBOnlyWhenItHits) {
    for (const bool hits : {true, false}) {
        Start();
        Hold(0, 2);
        Close(80);
        if (!hits) TakeVulnerableBoxes(F1());
        Hold(FWD | PAD_A);
        ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_1);
        const uint16_t life = F1()->life;
        // The strike on step 2 (frames 20..24), then forward + B as the hit stop ends.
        Hold(0, 21);
        for (int i = 0; i < 30 && IsFighterFrozen(F0()); ++i) Hold(0);
        EXPECT_EQ(F1()->life < life, hits);
        Hold(FWD | PAD_B);
        for (int i = 0; i < 40 && F0()->state.current == STATE_COMMAND_NORMAL_1; ++i) Hold(FWD);
        // A miss runs to its end, where forward still held walks.
        EXPECT_EQ(F0()->state.current, hits ? STATE_COMMAND_NORMAL_2 : STATE_WALK_FORWARD) << hits;
    }
}

TEST_F(TigNormals, ThrowAttemptOutOfANormalOnlyStrikes) {
    struct Case {
        int32_t from;
        bool throws;
    };
    const Case cases[] = {{STATE_STAND, true}, {STATE_CROUCH, true}, {STATE_STAND_A, false}, {STATE_DASH_C, false}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        Enter(c.from);
        Hold(0);
        Enter(STATE_THROW_ATTEMPT);
        Hold(0);
        if (c.throws) {
            EXPECT_EQ(F0()->state.current, STATE_THROW) << c.from;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.from;
            continue;
        }
        EXPECT_EQ(F0()->state.current, STATE_THROW_ATTEMPT) << c.from;
        const uint16_t life = F1()->life;
        Hold(0, 16);  // through the strike on steps 4..5
        EXPECT_LT(F1()->life, life) << c.from << ": struck as stand C";
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.from;
    }
}

TEST_F(TigNormals, EscapeMarkedInsideTheWindowLetsGoOnlyOnTheSixthHoldFrame) {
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
        for (int frame = 2 + c.press; frame <= 5; ++frame) {
            EXPECT_EQ(F0()->state.pending_a, 0) << c.press << ": not let go before the sixth frame";
            OpponentHolds(OPPONENT_FORWARD);
        }
        if (c.escapes) {
            EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << c.press;
            EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH) << c.press;
            EXPECT_EQ(F0()->ground_throw_invuln, 50);
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1);
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, STATE_STAND);
            EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH);
            EXPECT_EQ(F1()->life, 9400);
        } else {
            OpponentHolds(0);
            EXPECT_EQ(F0()->state.current, STATE_THROW) << c.press;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.press;
        }
    }
}

TEST_F(TigNormals, GroundThrowHitsOnceOnItsSecondStep) {
    Grab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{1200}) << "full damage at tig's defence of 100";
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
    EXPECT_GE(frames, 15 + 15 + 3 + 30 + 5);
}

TEST_F(TigNormals, AirThrowDropsOnTheSixthHoldFrameWhileTheOpponentIsMarked) {
    // The grab leaves the held opponent's mark at 2 (escapable); 0 only if
    // something cleared it.
    struct Case {
        int32_t mark;
        int16_t sixth_frame_gravity;
    };
    const Case cases[] = {{2, 7}, {1, 7}, {0, 1}};
    for (const Case& c : cases) {
        Start();
        AirGrab();  // the hold starts on the next frame
        F1()->state.knockback_dir = c.mark;
        for (int frame = 0; frame < 8; ++frame) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, STATE_AIR_THROW);
            EXPECT_EQ(F0()->motion.p2, frame == 5 ? c.sixth_frame_gravity : 1)
                << "mark " << c.mark << " frame " << frame;
        }
    }
}

TEST_F(TigNormals, AirThrowHitsOnceThenFallsStraightDown) {
    AirGrab();
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_AIR_THROW, &frames);
    EXPECT_EQ(hits, std::vector<int>{1000});
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move left";
    EXPECT_GE(frames, 15 + 8 + 3 + 3 + 3);
}

}  // namespace
