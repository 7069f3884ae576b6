// Power cancels: cost, markers, the combo scale given back, the exit groups.

#include <gtest/gtest.h>

#include "engine/motion.h"
#include "states/effect_spawns.h"
#include "tests/states/shared_fixture.h"

namespace {

// Starts the cancel as the transition pass would and runs its two frames.
std::vector<Snap> Cancel(Fighter* f, int32_t state) {
    // Requesting the state and then stepping twice mirrors how the transition pass starts a
    // cancel; the two steps cover both of its frames, so a caller can expect exactly two snaps
    // back.
    RequestStateA(state, f);
    HarnessStepFight();
    HarnessStepFight();
    // Any fighter other than F0 is read from snap slot 1, so this helper only suits the two
    // fighters of the round.
    return SnapsIn(f == F0() ? 0 : 1, state);
}

TEST(PowerCancel, FullCancelPaysRestoresTheScaleAndMarksItsUse) {
    StartWith(0, 1);
    // Worked example: 3000 power falls to 2000, so the full cancel costs 1000; the scale 6000
    // gains the stored 1500 to reach 7500, and the store is emptied.
    F0()->power = 3000;
    F0()->damage_scale = 6000;
    F0()->scale_restore = 1500;
    std::vector<Snap> run = Cancel(F0(), STATE_POWER_CANCEL);
    ASSERT_EQ(run.size(), 2u);
    EXPECT_EQ(F0()->power, 2000);
    EXPECT_EQ(F0()->damage_scale, 7500);
    EXPECT_EQ(F0()->scale_restore, 0);
    EXPECT_EQ(F0()->power_cancels_used, 1);
    EXPECT_EQ(F0()->half_power_cancels_used, 0);
    EXPECT_EQ(F0()->power_rate_frames, 120);
    EXPECT_EQ(F0()->power_rate, 10);
    EXPECT_EQ(F0()->after_image_mode, 8);
    // Two distinct effects are expected once each: one for the full cancel itself, and one for the
    // exit the fighter takes.
    EXPECT_EQ(CountEffects(228), 1);
    EXPECT_EQ(CountEffects(227), 1);  // ran leaves by a jump
    // Every snap of the run must keep all three kinds of invulnerability at least 1 with no action
    // window open, so nothing can hit, throw or cancel out of the cancel.
    for (const Snap& n : run) {
        EXPECT_GE(n.strike, 1);
        EXPECT_GE(n.ground_throw, 1);
        EXPECT_GE(n.air_throw, 1);
        EXPECT_TRUE(NoWindowOpen(n));
        EXPECT_EQ(n.sprite, 17);
    }
    // The exit is queued only on the second frame; the first frame leaves pending_a at 0.
    EXPECT_EQ(run[0].pending_a, 0);
    EXPECT_EQ(run[1].pending_a, STATE_AIR_JUMP_FORWARD);
}

TEST(PowerCancel, RestoredScaleSaturatesInsteadOfWrapping) {
    struct Case {
        uint16_t scale;
        int16_t restore;
        uint16_t expected;
    };
    // Worked rows: 10000 + 0 stays 10000; 9000 + 3000 gives 12000; 65000 + 1000 clamps at 65535
    // rather than wrapping; 1000 - 2000 clamps at 0 rather than going negative.
    for (const Case& c :
         {Case{10000, 0, 10000}, Case{9000, 3000, 12000}, Case{65000, 1000, 65535}, Case{1000, -2000, 0}}) {
        StartWith(3, 1);
        F0()->power = 1000;
        F0()->damage_scale = c.scale;
        F0()->scale_restore = c.restore;
        Cancel(F0(), STATE_POWER_CANCEL);
        EXPECT_EQ(F0()->damage_scale, c.expected) << c.scale << " + " << c.restore;
        // With 1000 power and a full cancel costing 1000, each row must end at exactly 0.
        EXPECT_EQ(F0()->power, 0);
    }
}

TEST(PowerCancel, HalfCancelLeavesTheScaleAlone) {
    StartWith(5, 1);
    F0()->power = 1200;
    F0()->damage_scale = 6000;
    F0()->scale_restore = 1500;
    Cancel(F0(), STATE_HALF_POWER_CANCEL);
    // The half cancel costs 500 (1200 to 700), and it is counted in its own counter, not in the
    // full-cancel one.
    EXPECT_EQ(F0()->power, 700);
    EXPECT_EQ(F0()->damage_scale, 6000);
    EXPECT_EQ(F0()->scale_restore, 1500);
    EXPECT_EQ(F0()->half_power_cancels_used, 1);
    EXPECT_EQ(F0()->power_cancels_used, 0);
    EXPECT_EQ(F0()->after_image_mode, 9);
    // The full-cancel effect must not appear here; the half cancel spawns a different one.
    EXPECT_EQ(CountEffects(228), 0);
    EXPECT_EQ(CountEffects(229), 1);
}

TEST(PowerCancel, GroundExitGroups) {
    struct Case {
        int32_t id;
        int32_t next;
        int32_t effect;
        bool keeps_slide;
    };
    const Case cases[] = {
        {FIGHTER_ZOV, STATE_STAND, 224, true},              // zov
        {FIGHTER_PAT, STATE_DASH, 225, false},              // pat
        {FIGHTER_HAN, STATE_AIR_JUMP_FORWARD, 227, false},  // han
    };
    for (const Case& c : cases) {
        StartWith(c.id, 1);
        F0()->power = 2000;
        F0()->air_move_counts[0] = 0;
        F0()->air_move_counts[1] = 0;
        // A move's slide still running when the cancel starts.
        SetMotion(F0(), 100, 0, 95, 0, MOTION_FRICTION);
        std::vector<Snap> run = Cancel(F0(), STATE_POWER_CANCEL);
        ASSERT_EQ(run.size(), 2u);
        // Only the row that expects keeps_slide may leave the friction motion running; the other
        // groups must stop it on the first frame.
        EXPECT_EQ(run[0].motion.mode, c.keeps_slide ? MOTION_FRICTION : MOTION_STOP) << c.id;
        EXPECT_EQ(run[1].pending_a, c.next) << c.id;
        EXPECT_EQ(CountEffects(c.effect), 1) << c.id;
        // Only the row with id 11 expects the cancel to refill air moves, from the 0 set above;
        // every other row must leave the jump count at 0.
        if (c.id == 11) {
            // han: 2 air jumps, 2 air dashes, 1 air normal, 1 air special
            EXPECT_EQ(F0()->air_move_counts[0], 2);
            EXPECT_EQ(F0()->air_move_counts[1], 2);
            EXPECT_EQ(F0()->air_move_flags[1], 1);
        } else {
            EXPECT_EQ(F0()->air_move_counts[0], 0);  // a ground cancel leaves them alone
        }
    }
}

TEST(PowerCancel, AirCancelsHopDropOrFallAndPassToFalling) {
    struct Case {
        int32_t id;
        int32_t state;
        int16_t vx;
        int16_t vy;
        int32_t variant;
        uint8_t jump_count;
    };
    // The last column is the jump count after the cancel, starting from 0: the full cancel sets it
    // to 1, while the half cancel leaves it at 0.
    const Case cases[] = {
        {0, STATE_AIR_POWER_CANCEL, 25, -128, 1, 1},    // jump group hops forward
        {3, STATE_AIR_POWER_CANCEL, 0, 98, 4, 1},       // dash group drops
        {7, STATE_AIR_POWER_CANCEL, 0, -5, 4, 1},       // stand group: only the rise when nothing runs
        {7, STATE_AIR_HALF_POWER_CANCEL, 0, -5, 4, 0},  // the half cancel does not refill uses
    };
    for (const Case& c : cases) {
        StartWith(c.id, 1);
        F0()->power = 2000;
        F0()->pos_y = 5000;
        F0()->air_move_counts[0] = 0;
        F0()->air_move_flags[0] = 0;
        std::vector<Snap> run = Cancel(F0(), c.state);
        ASSERT_EQ(run.size(), 2u);
        EXPECT_EQ(run[0].airborne, 1);
        // The stand group's rise is set on the first frame; the groups' own motions on the second.
        const Snap& moved = run[c.id == 7 ? 0 : 1];
        EXPECT_EQ(moved.motion.mode, MOTION_GRAVITY) << c.id;
        EXPECT_EQ(moved.motion.vx, c.vx) << c.id;
        EXPECT_EQ(moved.motion.vy, c.vy) << c.id;
        EXPECT_EQ(run[1].pending_b, STATE_FALL);
        EXPECT_EQ(run[1].variant, c.variant);
        EXPECT_EQ(F0()->air_move_flags[0], 1);
        EXPECT_EQ(F0()->air_move_counts[0], c.jump_count) << c.id;
    }
    // A fall still running is left alone.
    StartWith(7, 1);
    F0()->power = 2000;
    F0()->pos_y = 5000;
    // A falling motion with a horizontal speed of 30 is already running, so the stand group's -5
    // rise has no case to apply.
    SetMotion(F0(), 30, 20, 0, 5, MOTION_GRAVITY);
    std::vector<Snap> run = Cancel(F0(), STATE_AIR_POWER_CANCEL);
    // The first frame must still carry the horizontal speed of 30, which shows the running fall
    // was not replaced.
    EXPECT_EQ(run[0].motion.vx, 30);
}

TEST(PowerCancel, RaySecondFormShowsItsOwnPicture) {
    StartWith(4, 1);
    F0()->power = 1000;
    // With this form flag set, the cancel's first frame must show picture 14 with box 0 instead of
    // the usual picture.
    F0()->fighter_flags[FIGHTER_FLAG_RAY_FORM] = 1;
    std::vector<Snap> run = Cancel(F0(), STATE_POWER_CANCEL);
    EXPECT_EQ(run[0].sprite, 14);
    EXPECT_EQ(run[0].box, 0);
}

}  // namespace
