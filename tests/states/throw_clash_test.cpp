// Throw clash on the ground and in the air, and the escape from a throw.

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "states/effect_spawns.h"
#include "tests/states/shared_fixture.h"

namespace {

// Both fighters near the middle of the stage, facing each other.
void Close(int32_t id0, int32_t id1) {
    // StartWith has already stepped the entry frame and cleared the snapshots, so recording starts
    // from these positions, 1000 apart.
    StartWith(id0, id1);
    F0()->pos_x = 7600;
    F1()->pos_x = 8600;
}

TEST(ThrowClash, BothJumpBackLandOnFrame28AndStand) {
    Close(0, 9);  // ran and mik
    // Both reactions are applied directly, without the hit-chain parameters that React would write
    // first.
    ApplyReaction(F0(), REACTION_THROW_CLASH);
    ApplyReaction(F1(), REACTION_THROW_CLASH);
    int16_t start0 = F0()->pos_x;
    int16_t start1 = F1()->pos_x;
    // Each step advances both fighters, so this second call returns at once if side 1 has already
    // left the clash.
    RunWhileAny(F0(), {STATE_THROW_CLASH});
    RunWhileAny(F1(), {STATE_THROW_CLASH});
    for (int side = 0; side < 2; ++side) {
        std::vector<Snap> run = SnapsIn(side, STATE_THROW_CLASH);
        // That is 27 airborne frames, then the landing frame, the only one with the recovery
        // windows open and a stand pending.
        ASSERT_EQ(run.size(), 28u) << side;
        EXPECT_EQ(run[0].motion.mode, MOTION_GRAVITY_PUSH);
        EXPECT_EQ(run[0].motion.p1, 1);
        for (size_t i = 0; i < run.size(); ++i) {
            EXPECT_GE(run[i].strike, 1);
            EXPECT_GE(run[i].ground_throw, 1);
            EXPECT_EQ(run[i].airborne, i < 27 ? 1 : 0) << i;
            EXPECT_EQ(run[i].layer, 1);
            if (i < 27) {
                EXPECT_TRUE(NoWindowOpen(run[i]));
            }
        }
        EXPECT_TRUE(RecoveryWindowsOpen(run[27]));
        EXPECT_GE(run[27].ground_throw, 16);
        EXPECT_GE(run[27].air_throw, 16);
        EXPECT_EQ(run[27].pending_a, STATE_STAND);
    }
    // Each side ends 1620 further from the other: side 0's x falls and side 1's rises.
    EXPECT_EQ(start0 - F0()->pos_x, 1620);
    EXPECT_EQ(F1()->pos_x - start1, 1620);
    EXPECT_EQ(CountEffects(3), 2);
    // Either PopupPushed reports popup 5, or popup 5 already sits in side 0's first message slot.
    EXPECT_TRUE(PopupPushed(F0(), 5) || F0()->popup_messages[0].text == 5);
    std::vector<Snap> ran = SnapsIn(0, STATE_THROW_CLASH);
    // Poses differ per fighter: ran moves from 65 to 66 by frame 5 and lands on 47.
    EXPECT_EQ(ran[0].sprite, 65);
    EXPECT_EQ(ran[5].sprite, 66);
    EXPECT_EQ(ran[27].sprite, 47);
    std::vector<Snap> mik = SnapsIn(1, STATE_THROW_CLASH);
    EXPECT_EQ(mik[26].sprite, 97);
    EXPECT_EQ(mik[27].sprite, 88);
}

TEST(ThrowClash, EscapedThrowSendsOnlyTheEscaperIntoTheClash) {
    Close(0, 1);
    // The held state is entered at once, and one frame runs before the clash is requested, as when
    // the thrower lets go.
    EnterNow(F1(), STATE_HELD_BY_OPPONENT);
    HarnessStepFight();
    // The thrower's routine lets go on the sixth frame of its throw.
    RequestStateA(STATE_THROW_CLASH, F1());
    HarnessStepFight();
    EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH);
    EXPECT_NE(F0()->state.current, STATE_THROW_CLASH);
    EXPECT_TRUE(PopupPushed(F1(), 5));
    EXPECT_FALSE(PopupPushed(F0(), 5));
    EXPECT_EQ(F1()->voice_request, 33);  // hat's recovery voices start at 33
}

TEST(AirThrowClash, FromTheFloorFliesTwentyFramesAndStandsOnTheNext) {
    Close(0, 1);
    int16_t start = F0()->pos_x;
    ApplyReaction(F0(), REACTION_AIR_THROW_CLASH);
    RunWhileIn(F0(), STATE_AIR_THROW_CLASH);
    std::vector<Snap> run = SnapsIn(0, STATE_AIR_THROW_CLASH);
    // That is 20 flying frames and the landing; unlike the ground clash, there is no popup 5 and
    // only a single kind-3 effect.
    ASSERT_EQ(run.size(), 21u);
    EXPECT_EQ(run[0].sprite, 51);  // knock-away
    EXPECT_EQ(run[0].motion.vx, -45);
    EXPECT_EQ(run[0].motion.vy, -51);
    EXPECT_EQ(run[20].sprite, 47);  // landing
    EXPECT_EQ(run[20].pending_a, STATE_STAND);
    EXPECT_TRUE(RecoveryWindowsOpen(run[20]));
    EXPECT_EQ(start - F0()->pos_x, 900);
    EXPECT_FALSE(PopupPushed(F0(), 5));
    EXPECT_EQ(CountEffects(3), 1);
    for (size_t i = 0; i < 20; ++i) {
        EXPECT_GE(run[i].strike, 1);
        EXPECT_EQ(run[i].airborne, 1);
    }
}

TEST(AirThrowClash, PosesFollowTheVerticalSpeed) {
    Close(4, 1);
    // The form flag on fighter 4 selects the sprite bands checked below.
    F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    F0()->pos_y = -6000;  // high up: a long fall
    ApplyReaction(F0(), REACTION_AIR_THROW_CLASH);
    RunWhileIn(F0(), STATE_AIR_THROW_CLASH, 600);
    std::vector<Snap> run = SnapsIn(0, STATE_AIR_THROW_CLASH);
    ASSERT_GT(run.size(), 60u);
    // ray's second form: band sprites 48, 48, 49, 49, 48, 48; fast fall 46 and 47.
    EXPECT_EQ(run[0].sprite, 46);
    bool fast_a = false;
    bool fast_b = false;
    // The first and last snapshots are left out of the band checks; they are checked on their own.
    for (size_t i = 1; i + 1 < run.size(); ++i) {
        int32_t vy = run[i].motion.vy;
        if (vy >= 135) {
            // The fast pose alternates every five step frames: step_frame 1 to 5 gives 46, and 6
            // to 10 gives 47.
            int32_t expected = ((run[i].step_frame - 1) / 5) % 2 == 0 ? 46 : 47;
            EXPECT_EQ(run[i].sprite, expected) << i;
            fast_a = fast_a || expected == 46;
            fast_b = fast_b || expected == 47;
        } else if (vy >= 50) {
            EXPECT_EQ(run[i].sprite, 48) << i;
            EXPECT_EQ(run[i].box, 20) << i;
        } else if (vy < -49) {
            EXPECT_EQ(run[i].box, 18) << i;
        }
    }
    // Both fast poses appearing shows that the fall crossed a five-frame boundary at a speed of
    // 135 or more.
    EXPECT_TRUE(fast_a && fast_b);
    EXPECT_EQ(run.back().sprite, 36);
    EXPECT_EQ(run.back().box, 12);
}

}  // namespace
