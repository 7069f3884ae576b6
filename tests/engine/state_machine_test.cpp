// When each of the three ways of changing state takes effect, with and without a freeze.
#include "engine/state_machine.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "harness/harness.h"
#include "harness/standin.h"

namespace {

// Snapshot of side 0's state record taken each time its state function runs, tagged with the
// test's frame counter.
struct StateRun {
    int frame;
    int32_t current;
    int32_t previous;
    int32_t step_frame;
};

// The hook lambdas below capture nothing, so the recorded runs and frame number sit at file scope
// where the hooks can reach them.
std::vector<StateRun> g_runs;
// Frame number of the step in progress; Step raises it before stepping, so runs during frame n are
// tagged n.
int g_frame;

// Filters on F0, so only side 0's runs are recorded and RunsIn normally holds one entry per frame.
void RecordRun(Fighter* f, StateRecord* s) {
    if (f == F0()) g_runs.push_back({g_frame, s->current, s->previous, s->step_frame});
}

class StateMachine : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        HarnessStepFight();  // both enter stand
        HarnessStepFight();  // and latch it as previous
        // Cleared and the counter reset after the two settling frames, so they leave no runs and
        // the first Step is frame 1.
        g_runs.clear();
        g_frame = 0;
        StandInScript[0].after_state = RecordRun;
    }
    void Step() {
        ++g_frame;
        HarnessStepFight();
    }
    // Runs of the state function recorded in frame n.
    std::vector<StateRun> RunsIn(int n) {
        std::vector<StateRun> out;
        for (const StateRun& r : g_runs) {
            if (r.frame == n) out.push_back(r);
        }
        return out;
    }
};

TEST_F(StateMachine, RequestFromAStateFunctionIsEnteredNextFrame) {
    StandInScript[0].after_state = [](Fighter* f, StateRecord* s) {
        RecordRun(f, s);
        // Requests only once, from inside the state function of frame 1, after that frame's apply
        // passes have already run.
        if (g_frame == 1 && f == F0()) RequestStateA(STATE_HEAL, f);
    };
    Step();  // frame 1: stand runs and requests
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->state.pending_a, STATE_HEAL);
    Step();  // frame 2: latched, applied and run
    std::vector<StateRun> runs = RunsIn(2);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].current, STATE_HEAL);
    EXPECT_EQ(runs[0].previous, STATE_STAND);
    EXPECT_EQ(F0()->state.pending_a, 0);
}

TEST_F(StateMachine, RequestBeforeTheApplyPassesRunsInTheSameFrame) {
    // What the transition pass does: a request made before the apply passes.
    RequestStateA(STATE_HEAL, F0());
    // The request made between frames is applied within frame 1, so heal runs at once.
    Step();
    std::vector<StateRun> runs = RunsIn(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].current, STATE_HEAL);
    // The latch of this frame already saw the request: previous is the state left.
    EXPECT_EQ(runs[0].previous, STATE_STAND);
}

TEST_F(StateMachine, SetStateNowUnderFreezeRunsFromStepZeroAfterTheFreeze) {
    // A state no routine handles, so the recorded step is what the change left.
    F0()->state.step_frame = 7;
    // SetStateNow switches current immediately and resets step_frame from 7 to 0, without waiting
    // for a frame.
    SetStateNow(STATE_HEAL, F0());
    RequestFreeze(F1(), 0, 0, 0, 0, 3, 0);  // the hit stop of the hit that set the state
    EXPECT_EQ(F0()->state.current, STATE_HEAL);
    EXPECT_EQ(F0()->state.step_frame, 0);
    Step();
    Step();
    Step();
    // A freeze of 3 requested by fighter 1 also holds fighter 0: frames 1 to 3 record no run.
    EXPECT_TRUE(RunsIn(1).empty() && RunsIn(2).empty() && RunsIn(3).empty());
    EXPECT_EQ(F0()->state.previous, STATE_STAND);  // no latch while frozen
    // Frame 4 is the first unfrozen one; heal starts at step 0, so the frozen frames did not
    // advance it.
    Step();
    std::vector<StateRun> runs = RunsIn(4);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].current, STATE_HEAL);
    EXPECT_EQ(runs[0].step_frame, 0);
}

TEST_F(StateMachine, ImpactStateWithQueuedFollowUpNeverRuns) {
    // The impact state is set now and its follow-up queued as B with variant 2, all under a
    // 2-frame freeze.
    SetStateNow(STATE_STAND_GUARD_IMPACT, F0());
    RequestStateB(STATE_STAND_GUARD_STUN, F0());
    F0()->state.variant = 2;
    RequestFreeze(F1(), 0, 0, 0, 0, 2, 0);
    Step();
    Step();
    EXPECT_TRUE(RunsIn(1).empty() && RunsIn(2).empty());
    Step();
    std::vector<StateRun> runs = RunsIn(3);
    ASSERT_EQ(runs.size(), 1u);
    // At frame 3 the B entry replaces the impact before any state function runs, so the impact
    // state's code never executes.
    EXPECT_EQ(runs[0].current, STATE_STAND_GUARD_STUN);
    EXPECT_EQ(F0()->state.variant, 2);  // B keeps the variant
}

TEST_F(StateMachine, RequestMadeBeforeAFreezeWaitsForIt) {
    RequestFreeze(F1(), 0, 0, 0, 0, 5, 0);
    Step();  // frame 1: latched, frozen from now
    RequestStateA(STATE_HEAL, F0());
    for (int i = 0; i < 4; ++i) Step();
    // A request made while frozen waits: current and pending_a are unchanged through frame 5.
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->state.pending_a, STATE_HEAL);
    Step();  // frame 6: the freeze of 5 held frames 1..5
    EXPECT_EQ(F0()->state.current, STATE_HEAL);
    EXPECT_FALSE(RunsIn(6).empty());
    for (int n = 1; n <= 5; ++n) EXPECT_TRUE(RunsIn(n).empty()) << n;
}

TEST_F(StateMachine, ExemptFighterChangesStateDuringItsFreeze) {
    // Fighter 0 both causes the freeze and is exempt for 10 frames, so only fighter 1 is held.
    RequestFreeze(F0(), 0, 10, 0, 0, 10, 0);
    RequestFreezeExempt(F0(), 10);
    Step();
    RequestStateA(STATE_HEAL, F0());
    RequestStateA(STATE_HEAL, F1());
    Step();
    EXPECT_EQ(F0()->state.current, STATE_HEAL);
    // Fighter 1's identical request is held back by the freeze.
    EXPECT_EQ(F1()->state.current, STATE_STAND);
}

TEST_F(StateMachine, BothPendingFieldsSetEnterAThenBInOneFrame) {
    // Both pending at once: A is applied and then B in the same frame, so the only run is
    // HEAL_END.
    F0()->state.pending_a = STATE_HEAL;
    F0()->state.pending_b = STATE_HEAL_END;
    F0()->state.variant = 3;
    Step();
    std::vector<StateRun> runs = RunsIn(1);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].current, STATE_HEAL_END);
    EXPECT_EQ(F0()->state.variant, 0);  // cleared by the A entry, kept by B
    EXPECT_EQ(F0()->state.pending_a, 0);
    EXPECT_EQ(F0()->state.pending_b, 0);
}

TEST_F(StateMachine, RequestsOverwriteAndCancelEachOther) {
    Fighter* f = F0();
    RequestStateA(STATE_HEAL, f);
    RequestStateB(STATE_FALL, f);
    // A B request clears pending_a and an A request clears pending_b, so only the latest of the
    // two stays pending.
    EXPECT_EQ(f->state.pending_a, 0);
    EXPECT_EQ(f->state.pending_b, STATE_FALL);
    RequestStateA(STATE_HEAL, f);
    EXPECT_EQ(f->state.pending_a, STATE_HEAL);
    EXPECT_EQ(f->state.pending_b, 0);

    SetStateNow(STATE_HIT_STUN, f);  // drops the request
    EXPECT_EQ(f->state.pending_a, 0);
    // A B request after SetStateNow is only queued; current stays the state just set.
    RequestStateB(STATE_FALL, f);
    EXPECT_EQ(f->state.current, STATE_HIT_STUN);
    EXPECT_EQ(f->state.pending_b, STATE_FALL);
}

TEST_F(StateMachine, LeftClassRecordsTheStateCurrentAtTheRequest) {
    struct Case {
        int32_t current;
        int32_t cls;
    } cases[] = {{0, 1},   {28, 1},  {29, 2},  {79, 2},  {80, 3},  {99, 3},  {100, 5},
                 {102, 5}, {103, 4}, {129, 4}, {130, 5}, {136, 5}, {137, 1}, {-4, 1}};
    // Classes follow current at request time: 0-28 give 1, 29-79 give 2, 80-99 give 3, 100-102
    // give 5, 103-129 give 4, 130-136 give 5; 137 and negatives fall back to 1.
    for (const Case& c : cases) {
        F0()->state.current = c.current;
        RequestStateB(STATE_STAND, F0());
        EXPECT_EQ(F0()->state.left_class, c.cls) << c.current;
        // entry_power_up is expected to be 1 after each request, whichever class was recorded.
        EXPECT_EQ(F0()->state.entry_power_up, 1);
    }
}

TEST_F(StateMachine, EntryResetsAttackLocalsAndReadsPowerUpMode) {
    Fighter* f = F0();
    // Arms an attack so the entry reset shows on its flags and damage.
    SetAttack(f, 3, 2, 500, 4, 1);
    f->attack.hit_action_flags[5] = 1;
    f->state.locals[1] = 9;
    f->state.knockback = 4;
    f->power_up_mode = POWER_UP_COST_1000;
    // The A entry copies power_up_mode into entry_power_up, zeroes locals and knockback, and
    // resets the attack to flags 255, hit action flags 255 and damage 0xffff.
    RequestStateA(STATE_HEAL, f);
    ApplyPendingStateA(&Battle);
    EXPECT_EQ(f->state.entry_power_up, POWER_UP_COST_1000);
    EXPECT_EQ(f->state.locals[1], 0);
    EXPECT_EQ(f->state.knockback, 0);
    EXPECT_EQ(f->attack.flags, 255u);
    EXPECT_EQ(f->attack.hit_action_flags[5], 255);
    EXPECT_EQ(f->attack.stand_case.damage, 0xffff);

    // B keeps locals and reaction parameters, and also resets the attack.
    f->state.locals[1] = 9;
    f->state.knockback = 4;
    f->state.step = 3;
    SetAttack(f, 3, 2, 500, 4, 1);
    RequestStateB(STATE_HEAL_END, f);
    // Changed between request and apply: entry_power_up follows the mode at apply time, so it ends
    // as POWER_UP_NONE.
    f->power_up_mode = POWER_UP_NONE;
    ApplyPendingStateB(&Battle);
    EXPECT_EQ(f->state.locals[1], 9);
    EXPECT_EQ(f->state.knockback, 4);
    // B zeroes step even though it keeps locals and knockback.
    EXPECT_EQ(f->state.step, 0);
    EXPECT_EQ(f->attack.flags, 255u);
    EXPECT_EQ(f->state.entry_power_up, POWER_UP_NONE);
}

TEST_F(StateMachine, EnterStateHookSetsTheJumpVariant) {
    RequestStateA(STATE_JUMP_BACK, F0());
    ApplyPendingStateA(&Battle);
    // The entry hook's variant 2 survives, though an A entry otherwise clears variant.
    EXPECT_EQ(F0()->state.variant, 2);
}

TEST_F(StateMachine, PreviousStateTests) {
    Fighter* f = F0();
    // Walks every state from -1 to 137 so each predicate is checked just outside its listed states
    // as well as on them.
    for (int32_t s = -1; s <= 137; ++s) {
        f->state.previous = s;
        bool reaction = false;
        for (int32_t r : {30, 32, 34, 35, 36, 37, 39, 41, 43, 46, 49, 54, 55, 56, 57, 60, 63, 66, 67, 69})
            reaction |= s == r;
        EXPECT_EQ(WasInReaction(f), reaction ? 1 : 0) << s;
        EXPECT_EQ(WasInTimedGuardImpact(f), (s == 29 || s == 31 || s == 33) ? 1 : 0) << s;
        EXPECT_EQ(WasInAbsorbImpact(f), (s == 45 || s == 48) ? 1 : 0) << s;
    }
}

TEST_F(StateMachine, FighterWithoutCodeRunsNothingAndStaysPut) {
    HarnessSetup setup;
    setup.fighter_id[0] = FIGHTER_QIV;
    setup.stand_in[0] = false;  // the real dispatch: no case for id 16
    HarnessStartRound(setup);
    // With no state code, current keeps the start state; the per-frame default fills only the
    // sprite, leaving box_frame at -1.
    HarnessRunFights(3);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->sprite, 0);  // nothing declared: the default sprite
    EXPECT_EQ(F0()->box_frame, -1);
}

}  // namespace
