// ray's throws through the fight frame: the escape frame, and the second
// form's two blows.

#include "ray_fixture.h"

namespace {

using namespace ray_test;

class RayThrows : public RayFight {
protected:
    void Grab(int32_t form) {
        Start();
        SetRayForm(F0(), form);
        Close(80);
        Hold(0, 2);
        Hold(FWD | PAD_C);
        ASSERT_EQ(F0()->state.current, STATE_THROW);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }
};

TEST_F(RayThrows, EscapeMarkCountsOnlyOnTheSixthHoldFrame) {
    // The mark raised after `held` hold frames have run (the hold's first
    // frame runs on the frame after the grab).
    struct Case {
        int held;
        bool escapes;
    };
    for (const Case c : {Case{0, true}, Case{5, true}, Case{6, false}, Case{10, false}}) {
        Grab(RAY_FIRST_FORM);
        Hold(0, c.held);
        F1()->state.knockback_dir = 3;
        Hold(0, 12 - c.held);
        EXPECT_EQ(F1()->state.current == STATE_THROW_CLASH, c.escapes) << c.held;
        EXPECT_EQ(F0()->state.current == STATE_THROW, !c.escapes) << c.held;
    }
}

TEST_F(RayThrows, SecondFormDealsTwoBlowsAndOnlyTheSecondLetsGo) {
    struct Case {
        int32_t form;
        int blows;
    };
    for (const Case c : {Case{RAY_FIRST_FORM, 1}, Case{RAY_SECOND_FORM, 2}}) {
        Grab(c.form);
        F1()->life = 500;  // less than either blow
        int blows = 0;
        uint16_t life = F1()->life;
        bool held_after_first = false;
        for (int frames = 0; F0()->state.current == STATE_THROW && frames < 200; ++frames) {
            Hold(0);
            if (F1()->life != life) {
                ++blows;
                life = F1()->life;
                if (blows == 1) held_after_first = F1()->state.current == STATE_HELD_BY_OPPONENT;
            }
        }
        EXPECT_EQ(blows, c.blows) << c.form;
        if (c.form == RAY_SECOND_FORM) {
            EXPECT_TRUE(held_after_first) << "the first blow holds on";
        }
        EXPECT_EQ(F1()->ko, 1) << c.form << ": the last blow knocks out";
    }
}

TEST_F(RayThrows, FirstBlowOfTheSecondFormCannotKnockOut) {
    Grab(RAY_SECOND_FORM);
    F1()->life = 100;  // less than the first blow's 600
    for (int i = 0; i < 100 && F1()->life == 100; ++i) Hold(0);
    EXPECT_NE(F1()->ko, 1);
    EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    for (int i = 0; i < 100 && F0()->state.current == STATE_THROW; ++i) Hold(0);
    EXPECT_EQ(F1()->ko, 1) << "the second blow does";
}

}  // namespace
