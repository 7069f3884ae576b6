// The real fighters' dispatchers hand the shared states to the shared
// routines (fan keeps its own half power cancels), and the post-action hooks
// read the defence-system inputs of their fighter's system.
#include <gtest/gtest.h>

#include "engine/dispatch.h"
#include "harness/harness.h"

namespace {

class FighterRouting : public ::testing::Test {
protected:
    void Start(int32_t id0, int32_t id1) {
        HarnessSetup setup;
        setup.fighter_id[0] = id0;
        setup.fighter_id[1] = id1;
        setup.stand_in[0] = setup.stand_in[1] = false;
        HarnessStartRound(setup);
        DispatchTestHook = nullptr;  // the real switches only
    }
    void TearDown() override { DispatchTestHook = nullptr; }

    // Runs one state routine of side 0 from a cleared sprite and says whether
    // anything declared a picture.
    bool RunsSomething(int32_t state) {
        Fighter* f = F0();
        f->state.current = state;
        f->state.step_frame = 0;
        f->state.step = 0;
        f->sprite = -1;
        DispatchRunState(f);
        return f->sprite != -1;
    }
};

TEST_F(FighterRouting, SharedStatesRunThroughEveryFightersDispatcher) {
    const int32_t ids[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 18, 19, 20};
    for (int32_t id : ids) {
        Start(id, 0);
        EXPECT_TRUE(RunsSomething(STATE_STAND_GUARD)) << "fighter " << id;
        EXPECT_TRUE(RunsSomething(STATE_POWER_CANCEL)) << "fighter " << id;
        // fan's through its own routine.
        EXPECT_TRUE(RunsSomething(STATE_HALF_POWER_CANCEL)) << "fighter " << id;
    }
}

TEST_F(FighterRouting, PostActionHooksReadTheirSystemsInput) {
    // ran and dem parry: forward pressed opens the parry window; nal's hook is never
    // reached, so nothing opens for it.
    struct Case {
        int32_t id;
        bool parry;
    };
    const Case cases[] = {{0, true}, {17, false}, {18, true}};
    for (const Case& c : cases) {
        Start(c.id, 0);
        Fighter* f = F0();
        ASSERT_EQ(f->parry_type, 255);
        f->held_prev[INPUT_NEUTRAL] = 1;
        f->held[INPUT_FORWARD] = 1;
        f->pressed[INPUT_FORWARD] = 1;
        DispatchAfterAction(f);
        EXPECT_EQ(f->parry_type, c.parry ? 5 : 255) << "fighter " << c.id;
    }
}

}  // namespace
