// tad's own action checks: the re-aims of a flying rush and their count.
// The rules tad shares with other fighters are rows of
// tests/fighters/action_rows_test.cpp and check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"

namespace {

using namespace check_test;

class TadChecks : public CheckFight {
protected:
    TadChecks() : CheckFight(FIGHTER_TAD) {}

    // A rush flying `variant` with `left` re-aims and nothing queued.
    void Rushing(int32_t current, int32_t left) {
        f->state.current = current;
        f->state.variant = AIM_DOWN;
        f->state.locals[RUSH_AIM_LOCAL] = AIM_DOWN;
        f->state.knockback_dir = left;
        f->power = 9000;
    }
};

// ---- the special, EX and super checks ----

TEST_F(TadChecks, FlyingRushIsReAimedOnlyByItsOwnButton) {
    struct Case {
        const char* what;
        Check check;
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        bool facing_away;
        int32_t aim;  // queued afterwards; AIM_DOWN: untouched
    };
    const Case cases[] = {
        {"103, A up", tad_CheckSpecial, TAD_AIMED_WEAK, UP, A, false, AIM_UP},
        {"103, B", tad_CheckSpecial, TAD_AIMED_WEAK, UP, B, false, AIM_DOWN},
        {"104, B down-back", tad_CheckSpecial, TAD_AIMED_STRONG, DOWN | BACK, B, false, AIM_DOWN_BACK},
        {"104, A", tad_CheckSpecial, TAD_AIMED_STRONG, UP, A, false, AIM_DOWN},
        {"112, A up-forward facing away", tad_CheckSpecial, TAD_AIR_AIMED_WEAK, UP | FWD, A, true, AIM_UP_BACK},
        {"113, B back", tad_CheckSpecial, TAD_AIR_AIMED_STRONG, BACK, B, false, AIM_BACK},
        {"105, C down-forward", tad_CheckExSpecial, TAD_AIMED_EX, DOWN | FWD, C, false, AIM_DOWN_FORWARD},
        {"114, B", tad_CheckExSpecial, TAD_AIR_AIMED_EX, UP, B, false, AIM_DOWN},
        // A stick with no aim: up-forward for the strong rushes, forward for the others.
        {"103 neutral", tad_CheckSpecial, TAD_AIMED_WEAK, NEUTRAL, A, false, AIM_FORWARD},
        {"104 neutral", tad_CheckSpecial, TAD_AIMED_STRONG, NEUTRAL, B, false, AIM_UP_FORWARD},
        {"112 up and down", tad_CheckSpecial, TAD_AIR_AIMED_WEAK, UP | DOWN, A, false, AIM_FORWARD},
        {"113 neutral", tad_CheckSpecial, TAD_AIR_AIMED_STRONG, NEUTRAL, B, false, AIM_UP_FORWARD},
        {"105 neutral", tad_CheckExSpecial, TAD_AIMED_EX, NEUTRAL, C, false, AIM_FORWARD},
        {"114 forward and back", tad_CheckExSpecial, TAD_AIR_AIMED_EX, FWD | BACK, C, false, AIM_FORWARD},
    };
    for (const Case& c : cases) {
        SetUp();
        Rushing(c.current, 2);
        if (c.facing_away) FaceAway();
        Inputs(c.held | c.pressed, c.pressed);
        Ready({16, 17, 18, 24});  // a rush never starts another move
        ExpectResult(Offer(c.check, f), NOTHING, c.what);
        EXPECT_EQ(f->state.locals[RUSH_AIM_LOCAL], c.aim) << c.what;
        EXPECT_EQ(f->state.knockback_dir, c.aim == AIM_DOWN ? 2 : 1) << c.what;
        EXPECT_EQ(f->state.variant, AIM_DOWN) << c.what << ": the rush turns itself";
    }
}

TEST_F(TadChecks, ReAimsRunOutAndWaitForTheQueuedOne) {
    struct Case {
        const char* what;
        Check check;
        int32_t current;
        uint32_t button;
        int32_t left;
        int presses;  // each after the rush flew the queued aim
        int taken;
    };
    const Case cases[] = {
        {"weak rush", tad_CheckSpecial, TAD_AIMED_WEAK, A, 2, 4, 2},
        {"strong air rush", tad_CheckSpecial, TAD_AIR_AIMED_STRONG, B, 2, 4, 2},
        {"EX rush", tad_CheckExSpecial, TAD_AIMED_EX, C, 9, 12, 9},
    };
    for (const Case& c : cases) {
        SetUp();
        Rushing(c.current, c.left);
        int taken = 0;
        for (int i = 0; i < c.presses; ++i) {
            const int32_t aim = i % 2 == 0 ? AIM_UP : AIM_DOWN;
            Inputs((aim == AIM_UP ? UP : DOWN) | c.button, c.button);
            Offer(c.check, f);
            if (f->state.locals[RUSH_AIM_LOCAL] == aim && f->state.variant != aim) ++taken;
            // A second press before the rush turned does nothing.
            Inputs(FWD | c.button, c.button);
            Offer(c.check, f);
            EXPECT_NE(f->state.locals[RUSH_AIM_LOCAL], AIM_FORWARD) << c.what << " press " << i;
            f->state.variant = f->state.locals[RUSH_AIM_LOCAL];  // the pass ended: the rush turns
        }
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(f->state.knockback_dir, 0) << c.what;
    }
}

}  // namespace
