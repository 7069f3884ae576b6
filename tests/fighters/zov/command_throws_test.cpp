// zov's command throws through the fight frame: a whiff plays out once, a
// throw that takes holds the opponent in front of zov and slams it with the
// hits of its strength, only the last of which can knock out.

#include "zov_fixture.h"

namespace {

using namespace zov_test;

class ZovCommandThrows : public ZovFight {
protected:
    // zov starts `state` with the opponent `pixels` ahead; the frame it ran.
    void Attempt(int32_t state, int pixels) {
        Hold(0, 2);
        F0()->power = 3000;
        Close(pixels);
        Enter(state);
        Hold(0);
    }

    // Frames up to the one that asks for the stand.
    int FramesToStand(int limit = 300) {
        int frames = 1;  // the attempt's first
        while (F0()->state.pending_a == 0 && frames < limit) {
            Hold(0);
            ++frames;
        }
        return frames;
    }
};

TEST_F(ZovCommandThrows, AnAttemptThatFindsNothingPlaysItsWhiffOnce) {
    struct Case {
        int32_t state;
        int frames;
    };
    // 109: 3, 3, 3, 4, 4, 4, 4, 3, 3, 3; 110: 6, 6, 7 x 6, 6, 6; 111: ten of 5,
    // and zov waits out 60 frames of its own flash.
    const Case cases[] = {
        {ZOV_COMMAND_THROW_WEAK, 34}, {ZOV_COMMAND_THROW_STRONG, 66}, {ZOV_COMMAND_THROW_EX, 50 + 60}};
    for (const Case& c : cases) {
        Start();
        Attempt(c.state, 400);
        EXPECT_EQ(F0()->state.variant, 0) << c.state;
        EXPECT_EQ(FramesToStand(), c.frames) << c.state;
        EXPECT_EQ(F1()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(ZovCommandThrows, ATakenThrowHoldsTheOpponentAndSlamsItsHits) {
    struct Case {
        int32_t state;
        size_t hits;
        int first_hit;    // at full life, taken at zov's defence percent 97
        int power_after;  // 3000 to start with, gains from the hits aside
    };
    const Case cases[] = {
        {ZOV_COMMAND_THROW_WEAK, 3, 680 * 100 / 97, 3064},
        {ZOV_COMMAND_THROW_STRONG, 1, 250 * 100 / 97, 3064},
        {ZOV_COMMAND_THROW_EX, 9, 500 * 100 / 97, 2000},
    };
    for (const Case& c : cases) {
        Start();
        Attempt(c.state, 80);
        if (c.state == ZOV_COMMAND_THROW_EX) {
            // The attempt comes on the frame after the flash, zov's 60 frames
            // of freeze later.
            for (int i = 0; i < 64 && F0()->state.variant == 0; ++i) Hold(0);
        }
        const Fighter* f = F0();
        ASSERT_EQ(f->state.current, c.state);
        ASSERT_EQ(f->state.variant, 1) << c.state;
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
        // Placed 450 ahead on the connect frame, then held 600 ahead.
        EXPECT_EQ(F1()->pos_x - f->pos_x, f->facing * 450) << c.state;
        Hold(0);
        EXPECT_EQ(F1()->pos_x - f->pos_x, f->facing * 600) << c.state;
        int frames = 0;
        const std::vector<int> hits = HitsUntilOut(c.state, &frames);
        ASSERT_EQ(hits.size(), c.hits) << c.state;
        EXPECT_EQ(hits[0], c.first_hit) << c.state;
        EXPECT_GE(F0()->power, c.power_after) << c.state;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
    }
}

TEST_F(ZovCommandThrows, OnlyTheLastHitOfTheSlamCanKnockOut) {
    // The opponent on its last point of life: the pinning hits take it to
    // none without knocking it out; the slam's last frame (2 for 109, 8 for
    // 111) does.
    struct Case {
        int32_t state;
        int32_t last_slam_frame;
    };
    for (const Case& c : {Case{ZOV_COMMAND_THROW_WEAK, 2}, Case{ZOV_COMMAND_THROW_EX, 8}}) {
        Start();
        Attempt(c.state, 80);
        for (int i = 0; i < 64 && F0()->state.variant == 0; ++i) Hold(0);
        ASSERT_EQ(F0()->state.variant, 1) << c.state;
        F1()->life = 1;
        int32_t knocked_out_after = -1;
        for (int i = 0; i < 200 && F0()->state.current == c.state && knocked_out_after < 0; ++i) {
            const int32_t frame = F0()->state.step_frame;
            const int32_t step = F0()->state.frame_locals[0];
            Hold(0);
            if (F1()->ko == 1) {
                EXPECT_EQ(step, 5) << c.state;
                knocked_out_after = frame;
            }
        }
        EXPECT_EQ(knocked_out_after, c.last_slam_frame) << c.state;
    }
}

TEST_F(ZovCommandThrows, AnUnknownVariantRunsNothing) {
    Attempt(ZOV_COMMAND_THROW_WEAK, 400);
    ExpectUnknownVariantRunsNothing(2);
}

}  // namespace
