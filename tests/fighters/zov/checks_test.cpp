// zov's own action check: the follow-up choice the special check records
// inside its window. The rules zov shares with other fighters are rows of
// tests/fighters/action_rows_test.cpp and check_rules_test.cpp.

#include "engine/gauges.h"
#include "fighters/check_fixture.h"
#include "fighters/zov/zov.h"

namespace {

using namespace check_test;

using ZovChecks = ChecksOf<FIGHTER_ZOV>;

// ---- specials, EX specials and super (kinds 17, 18, 19) ----

TEST_F(ZovChecks, FollowUpChoiceIsTakenOnceInsideItsWindowAndStartsNothing) {
    struct Case {
        const char* what;
        int32_t current;
        int32_t step;
        int32_t variant;  // before
        uint32_t held;
        uint32_t pressed;
        int32_t chosen;  // after
        bool window;     // the check ends there, a ready special notwithstanding
    };
    const Case cases[] = {
        {"charge weak: A let go", 103, 2, 0, 0, 0, 1, true},
        {"charge weak: D while holding A", 103, 81, 0, A, D, 2, true},
        {"charge weak: A held, no D", 103, 40, 0, A, 0, 0, true},
        {"charge weak: step 1 is too early", 103, 1, 0, 0, 0, 0, false},
        {"charge weak: step 82 is too late", 103, 82, 0, 0, 0, 0, false},
        {"charge weak: chosen already", 103, 10, 2, 0, 0, 2, true},
        {"charge strong: B let go", 104, 5, 0, A, 0, 1, true},
        {"charge strong: B held, D", 104, 5, 0, B, D, 2, true},
        {"wall dive: A and C at once", 106, 1, 0, 0, A | C, 1, true},
        {"air wall dive: B and C", 113, 10, 0, 0, B | C, 2, true},
        {"wall dive: C", 107, 4, 0, 0, C, 3, true},
        {"wall dive: step 11", 106, 11, 0, 0, A, 0, false},
        {"charge EX: no window", 105, 5, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.step = c.step;
        f->state.variant = c.variant;
        Inputs(c.held, c.pressed);
        Ready({16});  // the weak charge strike's command
        const TransitionResult r = Offer(zov_CheckSpecial, f);
        EXPECT_EQ(f->state.variant, c.chosen) << c.what;
        // Outside a window the ready command starts the weak charge strike,
        // unless zov is in it already.
        const bool starts = !c.window && c.current != 103;
        EXPECT_EQ(r.state_a, starts ? 103 : 0) << c.what;
    }
}

}  // namespace
