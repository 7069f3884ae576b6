// Hit stun: timing by stun, the slide by the size of the knock-back, the recovery frame.

#include <gtest/gtest.h>

#include "tests/states/shared_fixture.h"

namespace {

struct HitStunCase {
    int32_t stun;
    int32_t knockback;
    int32_t dir;
    int32_t by_object;
    int frames;        // 4*stun + 3
    int shake_frames;  // stun/2
    int16_t slide_vx;
    int16_t friction;
};

const HitStunCase kHitStunCases[] = {
    {0, 3, -1, 0, 3, 0, -79, 87},    // no shaking, slides at once
    {8, 8, -1, 0, 35, 4, -100, 94},  // four frames of shaking, slide on the fifth
    {2, 0, 1, 0, 11, 1, 0, 35},      // no knock-back: no slide
    {3, -2, -1, 0, 15, 1, 95, 79},   // negative knock-back slides toward the attacker
    {5, 12, 1, 1, 23, 2, 97, 95},    // oversized knock-back uses the last row; object hit
};

TEST(HitStun, TimingSlideAndRecoveryFrame) {
    for (const HitStunCase& c : kHitStunCases) {
        StartWith(0, 1);
        HitParams h;
        h.stun = c.stun;
        h.knockback = c.knockback;
        h.dir = c.dir;
        h.by_object = c.by_object;
        React(F0(), 16, h);
        EXPECT_EQ(RunWhileIn(F0(), STATE_HIT_STUN), c.frames) << "stun " << c.stun;
        std::vector<Snap> run = SnapsIn(0, STATE_HIT_STUN);
        ASSERT_EQ(static_cast<int>(run.size()), c.frames);
        for (int i = 0; i < c.frames; ++i) {
            const Snap& n = run[i];
            EXPECT_EQ(n.vibrate, i < c.shake_frames ? 1 : 0) << "frame " << i;
            EXPECT_EQ(n.layer, 2);
            EXPECT_EQ(n.crouching, 0);
            if (i < c.frames - 1) {
                EXPECT_TRUE(NoWindowOpen(n)) << "frame " << i;
                EXPECT_EQ(n.guard, 0u);
                EXPECT_GE(n.ground_throw, 1);
                EXPECT_GE(n.air_throw, 1);
            }
        }
        const Snap& slide = run[c.shake_frames];
        EXPECT_EQ(slide.motion.mode, MOTION_FRICTION_PUSH);
        EXPECT_EQ(slide.motion.vx, c.slide_vx);
        EXPECT_EQ(slide.motion.p1, c.friction);
        EXPECT_EQ(slide.motion.p2, c.by_object ? 0 : 1);

        const Snap& last = run.back();
        EXPECT_EQ(last.combo_end, 1);
        EXPECT_TRUE(RecoveryWindowsOpen(last));
        EXPECT_GE(last.ground_throw, 16);
        EXPECT_GE(last.air_throw, 16);
        EXPECT_EQ(last.pending_a, STATE_STAND);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST(HitStun, CrouchingVariantShowsItsRowAndRecoversCrouching) {
    StartWith(0, 1);
    HitParams h;
    h.stun = 4;
    h.knockback = 2;
    React(F0(), 18, h);
    EXPECT_EQ(RunWhileIn(F0(), STATE_HIT_STUN), 19);
    std::vector<Snap> run = SnapsIn(0, STATE_HIT_STUN);
    for (const Snap& n : run) EXPECT_EQ(n.crouching, 1);
    // ran's crouching row: common poses 4 then 5.
    EXPECT_EQ(run.front().sprite, 91);
    EXPECT_EQ(run.back().sprite, 92);
    EXPECT_EQ(run.back().pending_a, STATE_CROUCH);
}

TEST(HitStun, PicturesFollowTheColumnsOfTheRow) {
    StartWith(1, 0);  // hat: 86, 86, 86, 87, 87, 87, 86 ... with box frames 102, 103, 104
    HitParams h;
    h.stun = 7;  // 31 frames: column c*10/31
    React(F0(), 16, h);
    RunWhileIn(F0(), STATE_HIT_STUN);
    std::vector<Snap> run = SnapsIn(0, STATE_HIT_STUN);
    ASSERT_EQ(run.size(), 31u);
    EXPECT_EQ(run[0].sprite, 86);
    EXPECT_EQ(run[9].sprite, 86);  // column 2; column 3 starts at frame 10
    EXPECT_EQ(run[10].sprite, 87);
    EXPECT_EQ(run[10].box, 103);
    EXPECT_EQ(run[30].box, 104);
}

TEST(HitStun, RaySecondFormUsesItsOwnRowWithTheSameTiming) {
    StartWith(4, 0);
    F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    HitParams h;
    h.stun = 1;  // 7 frames
    React(F0(), 16, h);
    EXPECT_EQ(RunWhileIn(F0(), STATE_HIT_STUN), 7);
    std::vector<Snap> run = SnapsIn(0, STATE_HIT_STUN);
    EXPECT_EQ(run[0].sprite, 92);
    EXPECT_EQ(run[0].box, 51);
    EXPECT_EQ(run[6].box, 53);
}

}  // namespace
