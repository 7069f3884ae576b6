// ran's hooks as the engine reaches them: the variant set on entering a state,
// and the state ids ran has no function for.

#include <string>

#include "ran_fixture.h"

namespace {

using namespace ran_test;

class RanDispatch : public RanFight {};

TEST_F(RanDispatch, EnteringThroughASetsTheVariantAndThroughBKeepsIt) {
    struct Case {
        int32_t state;
        int32_t variant;
    };
    const Case cases[] = {
        {STATE_JUMP_UP, 0},
        {STATE_JUMP_FORWARD, 1},
        {STATE_JUMP_BACK, 2},
        {STATE_AIR_JUMP_UP, 0},
        {STATE_AIR_JUMP_FORWARD, 1},
        {STATE_AIR_JUMP_BACK, 2},
        {STATE_AIR_JUMP_EXTRA_1, 3},
        {STATE_AIR_JUMP_EXTRA_2, 4},
        {STATE_SUPER_JUMP_UP, 0},
        {STATE_SUPER_JUMP_FORWARD, 1},
        {STATE_SUPER_JUMP_BACK, 2},
        {STATE_AIR_RECOVERY_UP, 0},
        {STATE_AIR_RECOVERY_FORWARD, 1},
        {STATE_AIR_RECOVERY_BACK, 2},
        {STATE_AIR_RECOVERY_NEUTRAL, 3},
        {STATE_STAND_A, 0},  // any other state: cleared by the entry
    };
    // 7 matches no case's variant, so a kept value can't be mistaken for one the entry set.
    constexpr int32_t CARRIED = 7;
    for (const Case& c : cases) {
        for (bool through_b : {false, true}) {
            Start();
            // Two idle frames settle side 0 into the stand, which the previous-state check below
            // relies on.
            Hold(0, 2);
            // Seeded after the idle frames so nothing before the entry can overwrite it.
            F0()->state.variant = CARRIED;
            Enter(c.state, through_b);
            // One frame lets the entered state run before its variant is read.
            Hold(0);
            ASSERT_EQ(F0()->state.previous, STATE_STAND) << c.state;
            EXPECT_EQ(F0()->state.variant, through_b ? CARRIED : c.variant)
                << "state " << c.state << (through_b ? " through B" : " through A");
        }
    }
}

TEST_F(RanDispatch, StateIdsOutsideThePlanRunNothing) {
    // A negative id and two ids past ran's states.
    for (int32_t state : {-1, 137, 1000}) {
        Fighter* f = F0();
        f->state.current = state;
        // Sentinels: if any state function ran, it would be expected to change the sprite or the
        // step frame.
        f->sprite = -1;
        f->state.step_frame = 0;
        // Any stderr output from the call is captured and thrown away, so the test output stays
        // quiet.
        testing::internal::CaptureStderr();
        ran_RunState(f, &f->state);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(f->sprite, -1) << state;
        EXPECT_EQ(f->state.step_frame, 0) << state;
    }
}

}  // namespace
