// A real strike through the hit chain into the shared reaction states: the
// reaction waits out the hit stop, then runs its full length and recovers.

#include <gtest/gtest.h>

#include "harness/standin_states2.h"
#include "tests/states/shared_fixture.h"

namespace {

bool InHitStun() { return F1()->state.current == STATE_HIT_STUN; }
bool InGuardImpact() { return F1()->state.current == STATE_STAND_GUARD_IMPACT; }
bool Standing() { return F1()->state.current == STATE_STAND; }

TEST(HitChain, CleanHitStunsForItsLengthAfterTheHitStop) {
    StartDefenceRound(0, 1);
    PressStrike();
    ASSERT_GT(StepUntil(InHitStun, 30), 0);
    int32_t stun = F1()->state.stun;
    EXPECT_GE(F1()->freeze_request + F1()->freeze, 1);  // the hit stop
    size_t before = DefenderLog.size();
    ASSERT_GT(StepUntil(Standing, 200), 0);
    int ran = 0;
    for (size_t i = before; i < DefenderLog.size(); ++i) {
        if (DefenderLog[i].current != STATE_HIT_STUN) continue;
        if (ran == 0) {
            EXPECT_EQ(DefenderLog[i].step_frame, 1);  // first run counted from 0
        }
        ++ran;
    }
    EXPECT_EQ(ran, 4 * stun + 3);
}

TEST(HitChain, GuardedHitStunsThenStands) {
    StartDefenceRound(0, 1);
    DefenderDeclares.guards = true;
    HarnessPad[1] = PAD_RIGHT;  // back, facing left
    HarnessStepFight();
    PressStrike();
    ASSERT_GT(StepUntil(InGuardImpact, 30), 0);
    int32_t stun = F1()->state.stun;
    ASSERT_GT(StepUntil(Standing, 200), 0);
    EXPECT_EQ(CountFramesIn(STATE_STAND_GUARD_IMPACT), 0);
    EXPECT_EQ(CountFramesIn(STATE_STAND_GUARD_STUN), 4 * stun + 2);
}

}  // namespace
