// Routing of the shared states by fighter, and the step-table scheme.

#include "states/common.h"

#include <gtest/gtest.h>

#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "states/shared_states.h"
#include "tests/states/shared_fixture.h"

namespace {

// The defence-system block each fighter's dispatcher routes.
struct BlockCase {
    int32_t id;
    int32_t first;
    int32_t last;
};
const BlockCase kBlocks[] = {
    {0, 35, 37},  {1, 50, 57},  {2, 35, 37},  {3, 29, 34},  {4, 50, 57},  {5, 35, 37},  {6, 44, 49},
    {7, 38, 43},  {8, 29, 34},  {9, 44, 49},  {10, 38, 43}, {11, 44, 49}, {12, 50, 57}, {13, 35, 37},
    {14, 38, 43}, {15, 44, 49}, {17, 29, 34}, {18, 35, 37}, {19, 44, 49}, {20, 44, 49},
};

TEST(SharedRouting, EveryFighterRoutesItsOwnBlockAndTheCommonStates) {
    for (const BlockCase& c : kBlocks) {
        for (int32_t state = 0; state < STATE_COUNT; ++state) {
            bool expected = (state >= c.first && state <= c.last) || (state >= 58 && state <= 79) || state == 132 ||
                            state == 133 || ((state == 134 || state == 135) && c.id != 8);
            EXPECT_EQ(IsSharedStateRouted(c.id, state), expected ? 1 : 0) << "id " << c.id << " state " << state;
        }
    }
}

TEST(SharedRouting, IdsWithoutCodeRouteNothing) {
    for (int32_t id : {16, 21, -1, 22}) {
        for (int32_t state = 0; state < STATE_COUNT; ++state) EXPECT_EQ(IsSharedStateRouted(id, state), 0);
    }
}

// Through the stand-in's dispatcher under each real id: the down state runs
// the shared routine (lying counts as airborne, strike-invulnerable), and a
// state of another defence system's block runs nothing at all.
TEST(SharedRouting, DispatcherReachesTheSharedRoutinesUnderEveryId) {
    for (int32_t id : kFighterIds) {
        StartWith(id, 0);
        EnterNow(F0(), STATE_DOWN);
        HarnessStepFight();
        ASSERT_FALSE(g_snaps[0].empty()) << id;
        const Snap& down = g_snaps[0].back();
        EXPECT_EQ(down.state, STATE_DOWN) << id;
        EXPECT_EQ(down.airborne, 1) << id;
        EXPECT_GE(down.strike, 1) << id;
        EXPECT_NE(down.sprite, -1) << id;

        // A block the fighter does not route: nothing declares a sprite.
        int32_t foreign = DefenceSystemTable[id] == 2 ? STATE_STAND_PUSH_GUARD : STATE_STAND_PARRY;
        StartWith(id, 0);
        EnterNow(F0(), foreign);
        F0()->state.current = foreign;
        F0()->sprite = -1;
        EXPECT_EQ(RunSharedState(F0(), &F0()->state), 1) << id;
        EXPECT_EQ(F0()->sprite, -1) << id;
    }
}

TEST(SharedRouting, FanKeepsItsOwnHalfPowerCancels) {
    for (int32_t id : {8, 0}) {
        StartWith(id, 0);
        F0()->power = 1000;
        F0()->state.current = STATE_HALF_POWER_CANCEL;
        F0()->state.step = 0;
        F0()->state.step_frame = 0;
        uint8_t shared = RunSharedState(F0(), &F0()->state);
        EXPECT_EQ(shared, id == 8 ? 0 : 1);
        // The shared routine marks the use on its first frame.
        EXPECT_EQ(F0()->half_power_cancels_used, id == 8 ? 0 : 1);
    }
}

TEST(SharedRouting, OwnStatesAreLeftToTheFighter) {
    StartWith(0, 0);
    for (int32_t state : {0, 2, 21, 28, 80, 98, 131, 136}) {
        F0()->state.current = state;
        EXPECT_EQ(RunSharedState(F0(), &F0()->state), 0) << state;
    }
}

TEST(StepScheme, HoldStepRepeatsEvery255FramesAndLoopsCycle) {
    StateRecord s{};
    const StepTiming hold = {2, NO_LOOP, {5, 255}};
    for (int i = 0; i < 5; ++i) AdvanceStep(&s, &hold);
    EXPECT_EQ(s.step, 1);
    for (int i = 0; i < 255; ++i) AdvanceStep(&s, &hold);
    EXPECT_EQ(s.step, 1);
    EXPECT_EQ(s.step_frame, 0);

    StateRecord l{};
    const StepTiming loop = {3, 1, {5, 5, 5}};
    int32_t seen[30];
    for (int i = 0; i < 30; ++i) {
        seen[i] = l.step;
        AdvanceStep(&l, &loop);
    }
    EXPECT_EQ(seen[4], 0);
    EXPECT_EQ(seen[5], 1);
    EXPECT_EQ(seen[10], 2);
    EXPECT_EQ(seen[15], 1);  // back to the loop step, never to 0
    EXPECT_EQ(seen[29], 1);
}

TEST(StepScheme, ReactionTableIndicesStayWithinTheirRows) {
    EXPECT_EQ(StunRow(-3), 0);
    EXPECT_EQ(StunRow(9), 9);
    EXPECT_EQ(StunRow(200), 9);
    EXPECT_EQ(KnockbackRow(-4), 4);
    EXPECT_EQ(KnockbackRow(-127), 9);
    EXPECT_EQ(StunColumn(37, 38), 9);
    EXPECT_EQ(StunColumn(0, 0), 0);
}

}  // namespace
