// see's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// and the timed guard its post-action hook reads.

#include "fighters/kit/fighter_kit.h"
#include "see_fixture.h"
#include "shell/input.h"

namespace {

using namespace see_test;

class SeeDispatch : public SeeFight {};

TEST_F(SeeDispatch, KindsTenElevenAndOutsideTheTableReachNoCheck) {
    // Inputs that every check of its kind would take: A, B, C and D pressed,
    // forward held, every command ready, plenty of power.
    Fighter* f = F0();
    f->held[INPUT_FORWARD] = 1;
    for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
    for (CommandState& c : f->commands) c.ready = 5;
    f->power = 9000;
    struct Case {
        int kind;
        bool fills;
    };
    const Case cases[] = {{ACTION_KIND_COMMAND_NORMAL_3, false},
                          {ACTION_KIND_AIR_COMMAND_NORMAL, false},
                          {-1, false},
                          {24, false},
                          {ACTION_KIND_MOVE, true},
                          {ACTION_KIND_COMMAND_NORMAL_1, true},
                          {ACTION_KIND_POWER_UP, true},
                          // Last: the power-up just taken reset the special
                          // commands; the super's commands are a group of their own.
                          {ACTION_KIND_SPECIAL, false},
                          {ACTION_KIND_EX_SPECIAL, false},
                          {ACTION_KIND_SUPER, true}};
    for (const Case& c : cases) {
        TransitionResult r = {0, 0, 0};
        see_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind;
    }
}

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
    for (int i = 0; i < 8; ++i) {
        HarnessPad[1] = i < 2 ? PAD_UP : 0;
        Hold(i < 2 ? PAD_UP : 0);
    }
    HarnessPad[1] = PAD_A;
    Hold(BACK);
    HarnessPad[1] = 0;
    const int impact_at = RunUntil(STATE_AIR_TIMED_GUARD_IMPACT, 20, BACK);
    ASSERT_GT(impact_at, 0);
    EXPECT_EQ(F0()->state.pending_b, STATE_AIR_TIMED_GUARD_STUN);
    EXPECT_GT(RunUntil(STATE_AIR_TIMED_GUARD_STUN, 30), 0);
}

}  // namespace
