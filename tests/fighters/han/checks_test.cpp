// han's own action check: the re-aim of a flying rush. The rules han shares
// with other fighters are rows of tests/fighters/action_rows_test.cpp and
// check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/han/han.h"
#include "fighters/kit/fighter_kit.h"

namespace {

using namespace check_test;

using HanChecks = ChecksOf<FIGHTER_HAN>;

// ---- the special, EX and super checks ----

TEST_F(HanChecks, FlyingRushIsReAimedByItsButtonWithoutATransition) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        bool facing_away;
        int32_t aim;  // the aim afterwards; it was 9 before
    };
    constexpr int32_t BEFORE = 9;
    const Case cases[] = {
        {"up", HAN_AIMED_WEAK, UP, A, false, AIM_UP},
        {"up-forward", HAN_AIR_AIMED_WEAK, UP | FWD, A, false, AIM_UP_FORWARD},
        {"up-forward facing away", HAN_AIMED_WEAK, UP | FWD, A, true, AIM_UP_BACK},
        {"down-back", HAN_AIMED_STRONG, DOWN | BACK, B, false, AIM_DOWN_BACK},
        {"forward facing away", HAN_AIR_AIMED_STRONG, FWD, B, true, AIM_BACK},
        {"down", HAN_AIMED_WEAK, DOWN, A, true, AIM_DOWN},
        {"up and down together", HAN_AIMED_WEAK, UP | DOWN, A, false, BEFORE},
        {"neutral stick", HAN_AIMED_WEAK, NEUTRAL, A, false, BEFORE},
        {"the other button", HAN_AIMED_STRONG, UP, A, false, BEFORE},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.locals[RUSH_AIM_LOCAL] = BEFORE;
        if (c.facing_away) FaceAway();
        Inputs(c.held | c.pressed, c.pressed);
        Ready({16, 24});
        ExpectResult(Offer(han_CheckSpecial, f), NOTHING, c.what);
        EXPECT_EQ(f->state.locals[RUSH_AIM_LOCAL], c.aim) << c.what;
    }
    // The EX rushes steer with C.
    for (int32_t current : {HAN_AIMED_EX, HAN_AIR_AIMED_EX}) {
        SetUp();
        f->state.current = current;
        f->power = 9000;
        Inputs(DOWN | FWD | C, C);
        Ready({18});
        ExpectResult(Offer(han_CheckExSpecial, f), NOTHING, "EX rush");
        EXPECT_EQ(f->state.locals[RUSH_AIM_LOCAL], AIM_DOWN_FORWARD) << current;
    }
}

}  // namespace
