// mar's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// and no defence-system input read after the checks.

#include "fighters/kit/fighter_kit.h"
#include "mar_fixture.h"
#include "shell/input.h"

namespace {

using namespace mar_test;

class MarDispatch : public MarFight {};

TEST_F(MarDispatch, ActionKindsWithoutACheckFillNothing) {
    // Inputs that every check of its kind would take: A, B, C and D pressed,
    // down-back held, every command ready, plenty of power.
    Fighter* f = F0();
    f->held[INPUT_BACK] = f->held[INPUT_DOWN] = 1;
    for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
    f->power = 9000;
    struct Case {
        int kind;
        bool fills;
    };
    const Case cases[] = {
        {-1, false},
        {24, false},
        {ACTION_KIND_COMMAND_NORMAL_2, false},
        {ACTION_KIND_COMMAND_NORMAL_3, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, false},
        {ACTION_KIND_SPECIAL, true},
        {ACTION_KIND_EX_SPECIAL, true},
        {ACTION_KIND_SUPER, true},
        {ACTION_KIND_MOVE, true},
        {ACTION_KIND_CROUCH_B, true},
        {ACTION_KIND_CROUCH_C, true},
        {ACTION_KIND_POWER_UP, true},
    };
    for (const Case& c : cases) {
        for (CommandState& command : f->commands) command.ready = 5;  // a check that fires resets its group
        f->state.current = STATE_STAND;
        f->airborne = 0;
        TransitionResult r = {0, 0, 0};
        mar_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind;
        if (!c.fills) {
            EXPECT_EQ(r.state_a, 0) << c.kind;
            EXPECT_EQ(r.state_b, 0) << c.kind;
        }
    }
}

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
