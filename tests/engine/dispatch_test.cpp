// The dispatch's test seam: every entry point offers its call to the hook with
// the right entry, and falls through to the fighter switch when declined.
#include "engine/dispatch.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "harness/harness.h"

namespace {

std::vector<DispatchCall> g_calls;
bool g_take = true;

bool Record(const DispatchCall* call) {
    g_calls.push_back(*call);
    return g_take;
}

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        g_calls.clear();
        g_take = true;
        DispatchTestHook = Record;
    }
    void TearDown() override { DispatchTestHook = nullptr; }
};

TEST_F(Dispatch, EveryEntryReachesTheHookWithItsArguments) {
    TransitionResult result{};
    GameObject* object = &Battle.objects[7];
    DispatchCheckAction(F1(), 17, &result);
    DispatchAfterAction(F0());
    DispatchEnterState(F0());
    DispatchEnterStateB(F1());
    DispatchRunState(F0());
    DispatchRunCpu(F1());
    DispatchRunObject(F1(), object);
    DispatchConnect36(F0());
    DispatchConnect50(F0());
    DispatchConnect63(F1());
    ASSERT_EQ(g_calls.size(), 10u);
    EXPECT_EQ(g_calls[0].entry, DISPATCH_CHECK_ACTION);
    EXPECT_EQ(g_calls[0].fighter, F1());
    EXPECT_EQ(g_calls[0].kind, 17);
    EXPECT_EQ(g_calls[0].result, &result);
    const uint8_t entries[] = {DISPATCH_AFTER_ACTION, DISPATCH_ENTER_STATE, DISPATCH_ENTER_STATE_B, DISPATCH_RUN_STATE,
                               DISPATCH_RUN_CPU};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(g_calls[1 + i].entry, entries[i]);
    EXPECT_EQ(g_calls[6].entry, DISPATCH_RUN_OBJECT);
    EXPECT_EQ(g_calls[6].object, object);
    EXPECT_EQ(g_calls[7].entry, DISPATCH_CONNECT_FIRST + 0);
    EXPECT_EQ(g_calls[8].entry, DISPATCH_CONNECT_FIRST + 14);
    EXPECT_EQ(g_calls[9].entry, DISPATCH_CONNECT_FIRST + 27);
    EXPECT_EQ(g_calls[9].fighter, F1());
}

TEST_F(Dispatch, DeclinedCallsFallThroughAndIdsWithoutCodeRunNothing) {
    g_take = false;
    TransitionResult result{};
    StateRecord before = F0()->state;
    for (int32_t id : {16, 21}) {
        F0()->player->fighter_id = id;
        for (uint8_t kind = 0; kind < ACTION_KIND_COUNT; ++kind) DispatchCheckAction(F0(), kind, &result);
        DispatchAfterAction(F0());
        DispatchEnterState(F0());
        DispatchEnterStateB(F0());
        DispatchRunState(F0());
        DispatchRunCpu(F0());
        DispatchRunObject(F0(), &Battle.objects[0]);
        DispatchConnect42(F0());
        DispatchConnect63(F0());
        DispatchUnusedConnect(F0());
    }
    EXPECT_EQ(g_calls.size(), 2u * (ACTION_KIND_COUNT + 8));
    EXPECT_EQ(result.flags, 0);
    EXPECT_EQ(std::memcmp(&before, &F0()->state, sizeof before), 0);
}

}  // namespace

namespace {

// The updater is picked by the side that made the object, not by the side
// that owns it now: a reflected object keeps its maker's script.
TEST_F(Dispatch, ObjectUpdaterBelongsToTheMakerEvenAfterAReflection) {
    Fighter* f0 = &Battle.fighters[0];
    Fighter* f1 = &Battle.fighters[1];
    GameObject object{};
    object.owner = 1;       // reflected by side 1
    object.owner_slot = 0;  // made by side 0
    EXPECT_EQ(ObjectMaker(f1, &object), f0);
    object.owner = 0;
    EXPECT_EQ(ObjectMaker(f0, &object), f0);
    object.owner_slot = 1;
    EXPECT_EQ(ObjectMaker(f0, &object), f1);
    object.owner_slot = 255;  // damaged: no updater at all
    EXPECT_EQ(ObjectMaker(f0, &object), nullptr);
}

}  // namespace
