// Moves that hit more than once and lunges that slow down: the further hits
// of a row and the sloped motion rows.

#include <gtest/gtest.h>

#include "kit_fixture.h"

namespace {

using namespace kit_test;

// clang-format off
constexpr StepTable FIVE_STEPS = Steps(LAYER_ATTACK, NO_LOOP, {{1, 10, 20}, {2, 11, 21}, {1, 12, 22}, {2, 13, 23},
                                                               {1, 14, 24}});
// clang-format on

constexpr AttackRow SECOND = {.flags = ATTACK_GUARD_STAND,
                              .damage = 300,
                              .strength = 2,
                              .spark = 12,
                              .on_hit = KindBit(ACTION_KIND_SPECIAL),
                              .active_first = 3,
                              .active_last = 3};

// FIVE_STEPS lasts 1, 2, 1, 2 and 1 frames. Judging by the hits_left of 1, the first frame of
// steps 0, 2 and 3 each define an attack. SECOND's active step 3 makes the attack active there, as
// the row's own step 1 does for the first hit.
TEST_F(FighterKit, FurtherHitsAreDefinedOnTheFirstFrameOfTheirStepsAndActiveOnTheirOwn) {
    MoveRow row = Row(FIVE_STEPS, STATE_STAND, 0);
    row.attack = {.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH,
                  .damage = 800,
                  .strength = 4,
                  .spark = 13,
                  .power = 8,
                  .on_hit = KindBit(ACTION_KIND_B),
                  .active_first = 1,
                  .active_last = 1,
                  .recovery_step = 4};
    row.more_hits[0] = {2, 3, &SECOND};
    // frame: step (durations 1, 2, 1, 2, 1); hits left: 1 after a definition,
    // 255 once the recovery step has cleared the attack.
    const int32_t steps[] = {0, 1, 1, 2, 3, 3, 4};
    const uint8_t hits_left[] = {1, 0, 0, 1, 1, 0, 255};
    for (int frame = 0; frame < 7; ++frame) {
        // Zero the counter each frame, so that a 1 marks the frame that defined a hit.
        f->attack.hits_left = 0;  // as a landed hit leaves it
        Frame(&row);
        const int32_t step = steps[frame];
        EXPECT_EQ(f->attack.hits_left, hits_left[frame]) << frame;
        EXPECT_EQ(f->attack.active, (step == 1 || step == 3) ? 1 : 0) << frame;
        if (step == 2 || step == 3) {
            EXPECT_EQ(f->attack.stand_case.damage, 300) << frame;
            EXPECT_EQ(f->attack.hit_action_flags[ACTION_KIND_B], 0) << "the further hit's own on-hit kinds";
            EXPECT_EQ(f->attack.hit_action_flags[ACTION_KIND_SPECIAL], 1);
        }
    }
    // Only the first hit's row carries power. SECOND gives none, so the total stays 8.
    EXPECT_EQ(f->power, 8) << "the power comes with the first hit only";
    EXPECT_EQ(f->attack.flags, ATTACK_FLAGS_NONE) << "cleared on the recovery step";
}

// Steps 1 and 3 are frames 1 and 2 and frames 4 and 5. Each speed drops by its slope per frame and
// is mirrored by facing -1: 180 then 150, and 40 then 35. All other frames keep the cleared
// record.
TEST_F(FighterKit, SlopedStepsSlowDownFrameByFrameInTheFacedDirection) {
    MoveRow row = Row(FIVE_STEPS, STATE_STAND, 0);
    row.motion[0] = StepForwardOn(1, 180, -30);
    row.motion[1] = StepForwardOn(3, 40, -5);
    f->facing = -1;
    const int16_t vx[] = {0, -180, -150, 0, -40, -35, 0};
    for (int frame = 0; frame < 7; ++frame) {
        f->motion = MotionRecord{};
        Frame(&row);
        EXPECT_EQ(f->motion.vx, vx[frame]) << frame;
        EXPECT_EQ(f->motion.mode, vx[frame] != 0 ? MOTION_STEP : MOTION_CLEARED) << frame;
    }
}

}  // namespace
