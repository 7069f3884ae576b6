// pat's own action checks: what the special, EX and super checks record
// inside a running special (a release, a chain link). The rules pat shares
// with other fighters are rows of tests/fighters/action_rows_test.cpp and
// check_rules_test.cpp.

#include "engine/gauges.h"
#include "fighters/check_fixture.h"
#include "fighters/pat/pat.h"

namespace {

using namespace check_test;

using PatChecks = ChecksOf<FIGHTER_PAT>;

// ---- specials (kinds 17, 18) ----

TEST_F(PatChecks, RunningSpecialsRecordTheReleaseAndStartNothing) {
    struct Case {
        const char* what;
        Check check;
        int32_t current;
        int32_t variant;
        int32_t hold_frames;  // first frame local
        uint32_t held;
        int32_t released;  // locals[0] after
        int32_t variant_after;
        Expect expect;
    };
    const Case cases[] = {
        {"112 with A held", pat_CheckSpecial, PAT_LEAP_GRAB_WEAK, 0, 0, A, 0, 0, NOTHING},
        {"112, A let go", pat_CheckSpecial, PAT_LEAP_GRAB_WEAK, 0, 0, 0, 1, 0, NOTHING},
        {"113, B let go", pat_CheckSpecial, PAT_LEAP_GRAB_STRONG, 0, 0, A, 1, 0, NOTHING},
        {"113 past its first phase", pat_CheckSpecial, PAT_LEAP_GRAB_STRONG, 1, 0, 0, 0, 1, {PAT_LUNGE_WEAK, 0, M}},
        {"114, C let go", pat_CheckExSpecial, PAT_LEAP_GRAB_EX, 0, 0, 0, 1, 0, NOTHING},
        {"105, C let go after 6 frames", pat_CheckExSpecial, PAT_LUNGE_EX, 0, 6, 0, 0, 1, NOTHING},
        {"105, C let go after 5 frames", pat_CheckExSpecial, PAT_LUNGE_EX, 0, 5, 0, 0, 0, NOTHING},
        {"105, C held", pat_CheckExSpecial, PAT_LUNGE_EX, 0, 30, C, 0, 0, NOTHING},
    };
    // Each case starts from a fresh fixture through SetUp(), so the state, locals and inputs set
    // by one case cannot carry into the next.
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.variant = c.variant;
        f->state.frame_locals[0] = c.hold_frames;
        // Power is the same high value in every case, so it is not what makes one case differ from
        // another.
        f->power = 9000;
        // Only held buttons are given and nothing is newly pressed; a button missing from `held`
        // is how a case says it was let go.
        Inputs(c.held, 0);
        // Commands every rule would take.
        Ready({16, 18});
        // A running special should start nothing, so in every row except the one past 113's first
        // phase the check's result must come back empty.
        ExpectResult(Offer(c.check, f), c.expect, c.what);
        EXPECT_EQ(f->state.locals[0], c.released) << c.what;
        // 105 with C let go at a hold count of 6 moves the variant from 0 to 1, while a count of 5
        // leaves it at 0, which puts the cut-off between those two counts.
        EXPECT_EQ(f->state.variant, c.variant_after) << c.what;
    }
}

// ---- super (kind 19) ----

TEST_F(PatChecks, ChainLinksAdvanceOnlyOnTheirOwnInput) {
    struct Case {
        const char* what;
        int32_t variant;
        uint32_t held;
        uint32_t pressed;
        int command;  // ready command, -1 none
        bool advances;
    };
    const Case cases[] = {
        {"0: A, neutral", 0, NEUTRAL, A, -1, true},
        {"0: A and B together", 0, NEUTRAL, A | B, -1, false},
        {"0: A with forward held", 0, FWD, A, -1, false},
        {"1: B instead of A", 1, NEUTRAL, B, -1, false},
        {"3: B, neutral", 3, NEUTRAL, B, -1, true},
        {"7: C, neutral", 7, NEUTRAL, C, -1, true},
        {"8: forward + C", 8, FWD, C, -1, true},
        {"8: down-forward + C", 8, FWD | DOWN, C, -1, false},
        {"9: up + C", 9, UP, C, -1, true},
        {"9: up-right + C", 9, UP | Line(INPUT_RIGHT), C, -1, false},
        {"10: command 65", 10, FWD, C, 65, true},
        {"10: command 65 with B", 10, FWD, B | C, 65, false},
        {"10: C without the command", 10, FWD, C, -1, false},
        {"11: all links done", 11, NEUTRAL, A, 65, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // Step 3 and step frame 2 are nonzero on purpose, so a link that advances shows up as both
        // being reset to 0.
        f->state.current = PAT_CHAIN_SUPER;
        f->state.variant = c.variant;
        f->state.step = 3;
        f->state.step_frame = 2;
        f->power = 9000;
        f->commands[84].ready = 5;  // no new super from inside the chain
        // Every window is opened first, so an advancing link is also seen shutting the super
        // window to 0.
        for (uint8_t& w : f->action_windows) w = 1;
        Inputs(c.held, c.pressed);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        // The chain never starts a new state from inside itself; a link only changes the variant
        // and the step fields of the running one.
        ExpectResult(Offer(pat_CheckSuper, f), NOTHING, c.what);
        EXPECT_EQ(f->state.variant, c.variant + (c.advances ? 1 : 0)) << c.what;
        EXPECT_EQ(f->state.step, c.advances ? 0 : 3) << c.what;
        EXPECT_EQ(f->state.step_frame, c.advances ? 0 : 2) << c.what;
        EXPECT_EQ(f->action_windows[ACTION_KIND_SUPER], c.advances ? 0 : 1) << c.what;
        // When a link is taken through command 65, that command's ready count must be spent down
        // to 0.
        if (c.command == 65 && c.advances) {
            EXPECT_EQ(f->commands[65].ready, 0) << c.what;
        }
    }
}

}  // namespace
