// tig's own action checks: a crouch guard that gives nothing lets the scan go
// on to lower kinds, and the follow-up choices the chain and the super record.
// The rules tig shares with other fighters are rows of
// tests/fighters/action_rows_test.cpp and check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/check_fixture.h"
#include "fighters/tig/tig.h"

namespace {

using namespace check_test;

using TigChecks = ChecksOf<FIGHTER_TIG>;

// ---- movement (kind 0) ----

TEST_F(TigChecks, CrouchGuardingUnderThreatLetsTheScanReachTheCrouchingA) {
    // Kind 0 gives nothing in 61, so the pass goes on down to kind 5.
    f->state.current = STATE_CROUCH_GUARD;
    Threatened();
    Inputs(DOWN | BACK | A, A);
    CloseActionWindows(f->action_windows);
    f->action_windows[ACTION_KIND_MOVE] = 1;
    f->action_windows[ACTION_KIND_CROUCH_A] = 1;
    RunTransitions(f);
    EXPECT_EQ(f->state.pending_a, STATE_CROUCH_A);
}

// ---- specials, EX specials and super (kinds 17, 18, 19) ----

TEST_F(TigChecks, ChainMovesRecordTheFirstFollowUpAndStartNothing) {
    struct Case {
        const char* what;
        uint32_t held;
        uint32_t pressed;
        int circle;      // a ready circle command (55..62), 0 none
        int32_t before;  // the choice already made
        int32_t choice;
    };
    const Case cases[] = {
        {"neutral + A", NEUTRAL, A, 0, 0, 1},
        {"neutral + B", NEUTRAL, B, 0, 0, 2},
        {"neutral + C", NEUTRAL, C, 0, 0, 3},
        {"forward + A", FWD, A, 0, 0, 4},
        {"forward + B", FWD, B, 0, 0, 5},
        {"circle + C", FWD, C, 57, 0, 6},
        {"neutral + A before the circle", NEUTRAL, A, 55, 0, 1},
        {"down + A", DOWN, A, 0, 0, 0},
        {"up-forward + A", FWD | UP, A, 0, 0, 0},
        {"down-forward + B", FWD | DOWN, B, 0, 0, 0},
        {"forward + C", FWD, C, 0, 0, 0},
        {"a second choice", NEUTRAL, A, 0, 2, 2},
    };
    for (int32_t chain : {TIG_CHAIN_WEAK, TIG_CHAIN_STRONG}) {
        for (const Case& c : cases) {
            SetUp();
            f->state.current = chain;
            *tig_FollowUpChoice(&f->state) = c.before;
            Inputs(c.held, c.pressed);
            Ready({16, 20, c.circle});  // special commands ready too: the chain starts none
            ExpectResult(Offer(tig_CheckSpecial, f), NOTHING, c.what);
            EXPECT_EQ(*tig_FollowUpChoice(&f->state), c.choice) << c.what << " in " << chain;
            if (c.choice == 6) {
                EXPECT_EQ(f->commands[c.circle].ready, 0) << "the circle's group is reset";
            }
        }
    }
}

TEST_F(TigChecks, SuperRecordsTheReleaseOfC) {
    struct Case {
        uint32_t held;
        int32_t before;
        int32_t choice;
    };
    const Case cases[] = {{C, 0, 0}, {0, 0, 1}, {A, 0, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SetUp();
        f->state.current = TIG_SUPER;
        f->power = 9000;
        *tig_FollowUpChoice(&f->state) = c.before;
        Inputs(c.held, 0);
        Ready({68});
        ExpectResult(Offer(tig_CheckSuper, f), NOTHING, "in the super");
        EXPECT_EQ(*tig_FollowUpChoice(&f->state), c.choice) << c.held;
    }
}

}  // namespace
