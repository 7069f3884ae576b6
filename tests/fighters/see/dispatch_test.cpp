// see's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// and the timed guard its post-action hook reads.

#include "fighters/kit/fighter_kit.h"
#include "see_fixture.h"
#include "shell/input.h"

namespace {

using namespace see_test;

class SeeDispatch : public SeeFight {};

TEST_F(SeeDispatch, TimedGuardImpactLeadsToItsStunThroughStateB) {
    // Back pressed as the opponent's strike starts opens the timed guard,
    // still held as it lands; the impact state runs nothing and its stun
    // follows as state B.
    struct Case {
        const char* what;
        uint8_t pad;
        int32_t opponent_pad;
        int32_t impact;
        int32_t stun;
    };
    const Case cases[] = {
        {"standing", 0, PAD_A, STATE_STAND_TIMED_GUARD_IMPACT, STATE_STAND_TIMED_GUARD_STUN},
        {"crouching", PAD_DOWN, PAD_A, STATE_CROUCH_TIMED_GUARD_IMPACT, STATE_CROUCH_TIMED_GUARD_STUN},
    };
    for (const Case& c : cases) {
        Start();
        Hold(c.pad, 8);
        Close(80);
        HarnessPad[1] = (uint8_t)c.opponent_pad;
        Hold(c.pad | BACK);
        HarnessPad[1] = 0;
        const int impact_at = RunUntil(c.impact, 20, c.pad | BACK);
        ASSERT_GT(impact_at, 0) << c.what;
        EXPECT_EQ(F0()->state.pending_b, c.stun) << c.what;
        EXPECT_GT(RunUntil(c.stun, 30, c.pad), 0) << c.what;
        EXPECT_EQ(F0()->life, 10000) << c.what << ": nothing got through";
    }
}

TEST_F(SeeDispatch, AirTimedGuardLeadsToTheAirStun) {
    // Both jump; the opponent's air A meets see's back tap.
    Hold(0, 2);
    Close(80);
    BothJump(8);
    HarnessPad[1] = PAD_A;
    Hold(BACK);
    HarnessPad[1] = 0;
    const int impact_at = RunUntil(STATE_AIR_TIMED_GUARD_IMPACT, 20, BACK);
    ASSERT_GT(impact_at, 0);
    EXPECT_EQ(F0()->state.pending_b, STATE_AIR_TIMED_GUARD_STUN);
    EXPECT_GT(RunUntil(STATE_AIR_TIMED_GUARD_STUN, 30), 0);
}

}  // namespace
