// mar's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// and no defence-system input read after the checks.

#include "fighters/kit/fighter_kit.h"
#include "mar_fixture.h"
#include "shell/input.h"

namespace {

using namespace mar_test;

class MarDispatch : public MarFight {};

TEST_F(MarDispatch, NoParryOrTimedGuardIsReadAfterTheChecks) {
    // A forward tap out of neutral (a parry elsewhere) and back pressed (a
    // timed guard elsewhere) start nothing for mar.
    Hold(0, 2);
    const uint8_t timed_guard = F0()->timed_guard_window;
    Hold(FWD);
    Hold(0);
    Hold(BACK);
    EXPECT_EQ(F0()->parry_type, 255);
    EXPECT_EQ(F0()->timed_guard_window, timed_guard);
}

}  // namespace
