// Contact through whole fight frames: two stand-ins stepped by the harness.

#include <gtest/gtest.h>

#include "engine/round.h"
#include "harness/harness.h"
#include "harness/standin.h"

namespace {

// Starts a round with RAN against SHI and clears both pads; each test then drives fighter 0
// through HarnessPad and steps whole fight frames.
class ContactFrames : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessSetup setup;
        setup.fighter_id[0] = FIGHTER_RAN;
        setup.fighter_id[1] = FIGHTER_SHI;
        HarnessStartRound(setup);
        HarnessPad[0] = 0;
        HarnessPad[1] = 0;
    }
    // Walks fighter 0 into range; returns when the bodies touch or after a while.
    void CloseIn() {
        // Presses toward opponent_side until the gap is 900 or less, giving up after 400 frames.
        for (int i = 0; i < 400 && F1()->pos_x - F0()->pos_x > 900; ++i) {
            HarnessPad[0] = F0()->opponent_side > 0 ? PAD_RIGHT : PAD_LEFT;
            HarnessStepFight();
        }
        // One neutral frame stops the walk before the strike starts.
        HarnessPad[0] = 0;
        HarnessStepFight();
    }
};

TEST_F(ContactFrames, StrikeLandsAndFreezesFromTheNextFrame) {
    CloseIn();
    ASSERT_LE(F1()->pos_x - F0()->pos_x, 900);
    uint16_t life = F1()->life;
    // A is pressed for one frame only and released after the first step.
    HarnessPad[0] = PAD_A;
    int hit_frame = -1;
    for (int frame = 0; frame < 20 && hit_frame < 0; ++frame) {
        HarnessStepFight();
        HarnessPad[0] = 0;
        // Remembers the first frame whose attack result reads as a hit.
        if (F0()->attack.result == HIT_RESULT_HIT) hit_frame = frame;
    }
    ASSERT_GE(hit_frame, 0) << "the stand-in's strike never landed";
    EXPECT_LT(F1()->life, life);
    EXPECT_EQ(F1()->state.current, STATE_HIT_STUN);
    // The hit stop was requested in the hit tests and is latched next frame.
    EXPECT_EQ(F0()->freeze, 0);
    EXPECT_GT(F0()->freeze_request, 0);
    uint8_t stop = F0()->freeze_request;
    HarnessStepFight();
    EXPECT_EQ(F0()->freeze, stop);
    EXPECT_EQ(F1()->freeze, stop);
}

TEST_F(ContactFrames, KnockOutDecidesTheRound) {
    CloseIn();
    // Life of 1, so the first hit that lands knocks out.
    F1()->life = 1;
    HarnessPad[0] = PAD_A;
    for (int frame = 0; frame < 20 && F1()->ko != 1; ++frame) {
        HarnessStepFight();
        HarnessPad[0] = 0;
    }
    ASSERT_EQ(F1()->ko, 1);
    HarnessStepFight();
    // One frame after the knockout the round is decided with result 0 and decision_frames at 1.
    EXPECT_EQ(Battle.round_result, 0);
    EXPECT_EQ(Battle.decision_frames, 1);
    // After 299 more frames decision_frames reaches 300, and by then fighter 0 has been credited
    // with the win.
    HarnessRunFights(299);
    EXPECT_EQ(Battle.decision_frames, 300);
    EXPECT_EQ(F0()->round_wins, 1);
}

TEST_F(ContactFrames, BodiesNeverStayOverlappedAfterAFrame) {
    // Both walk into each other for a while; push-apart keeps them apart.
    for (int frame = 0; frame < 240; ++frame) {
        HarnessPad[0] = F0()->opponent_side > 0 ? PAD_RIGHT : PAD_LEFT;
        HarnessPad[1] = F1()->opponent_side > 0 ? PAD_RIGHT : PAD_LEFT;
        HarnessStepFight();
        const Box* b0 = &F0()->box_frames[F0()->box_frame].boxes[0];
        const Box* b1 = &F1()->box_frames[F1()->box_frame].boxes[0];
        // Distance between the two body box centres, each taken as pos_x / 10 plus twice the box
        // offset on the facing side; halving it compares it against the summed half widths, so any
        // frame that ends with the bodies touching fails.
        int32_t d = (F1()->pos_x / 10 + 2 * b1->x * F1()->facing) - (F0()->pos_x / 10 + 2 * b0->x * F0()->facing);
        if (d < 0) d = -d;
        EXPECT_GT(d / 2, b0->half_width + b1->half_width) << "frame " << frame;
    }
}

}  // namespace
