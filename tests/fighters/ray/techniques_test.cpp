// ray's specials through the fight frame: the leaps' rebounds, where each EX
// spends its power, and the leaping grab's catch.

#include "engine/motion.h"
#include "ray_fixture.h"

namespace {

using namespace ray_test;

// Fixture for ray's specials: sides 5500 apart, and 5000 power so every EX below can be paid; each
// case calls SetUp again to restart the fight.
class RaySpecials : public RayFight {
protected:
    void SetUp() override {
        RayFight::SetUp();
        F0()->pos_x = 4000;
        F1()->pos_x = 9500;
        F0()->power = 5000;
    }

    // ray faces away from the opponent, so a leap meets nothing.
    void FacingAway() {
        // The opponent stands behind ray, so the leap moves away and touches nothing; the tests
        // write the contact into attack.result by hand instead.
        F0()->pos_x = 9000;
        F1()->pos_x = 12000;
        F0()->facing = -1;
    }
};

// Weak leap, state 103: after two frames of its spin step a contact result is planted, and the
// next frame shows whether it jumped to the rebound step; the state's end then tells a rebound
// (into a fall) from a plain finish (stand or turn).
TEST_F(RaySpecials, WeakLeapReboundsOffGuardsAndHitsNotClashesOrParries) {
    constexpr int32_t SPIN = 4;
    constexpr int32_t REBOUND = 6;
    struct Case {
        int32_t contact;
        bool rebounds;
    };
    const Case cases[] = {
        {HIT_RESULT_HIT, true},        {HIT_RESULT_GUARD, true},  {HIT_RESULT_TIMED_GUARD, true},
        {HIT_RESULT_PUSH_GUARD, true}, {HIT_RESULT_CLASH, false}, {HIT_RESULT_PARRY, false},
    };
    for (const Case& c : cases) {
        SetUp();
        FacingAway();
        Enter(103);
        // Bounded wait so a leap that never spins fails the assert instead of looping.
        for (int i = 0; i < 60 && F0()->state.step != SPIN; ++i) Hold(0);
        ASSERT_EQ(F0()->state.step, SPIN);
        Hold(0, 2);
        F0()->attack.result = c.contact;
        Hold(0);
        EXPECT_EQ(F0()->state.step == REBOUND, c.rebounds) << c.contact;
        FramesIn(103, 100);
        const int32_t after = F0()->state.current;
        if (c.rebounds) { EXPECT_EQ(after, STATE_FALL) << c.contact; }
        else EXPECT_TRUE(after == STATE_STAND || after == STATE_TURN) << c.contact;
    }
}

// Strong leap, state 104: a hit planted on the second frame of step 5 or 9 rebounds into step 12,
// one on step 10 does not.
TEST_F(RaySpecials, StrongLeapReboundsOnlyFromItsAirborneSteps) {
    constexpr int32_t REBOUND = 12;
    struct Case {
        int32_t contact_step;
        bool rebounds;
    };
    for (const Case c : {Case{5, true}, Case{9, true}, Case{10, false}}) {
        SetUp();
        FacingAway();
        Enter(104);
        for (int i = 0; i < 60 && F0()->state.step != c.contact_step; ++i) Hold(0);
        ASSERT_EQ(F0()->state.step, c.contact_step);
        Hold(0);                               // the step's first frame runs
        F0()->attack.result = HIT_RESULT_HIT;  // and touches the opponent
        Hold(0);
        EXPECT_EQ(F0()->state.step == REBOUND, c.rebounds) << c.contact_step;
        FramesIn(104, 100);
        const int32_t after = F0()->state.current;
        if (c.rebounds) { EXPECT_EQ(after, STATE_FALL) << c.contact_step; }
        else EXPECT_TRUE(after == STATE_STAND || after == STATE_TURN) << c.contact_step;
    }
}

// Each case runs twice: through its spend frame, where power drops by the cost, and stopped one
// frame short and sent to stand, where power stays 5000.
TEST_F(RaySpecials, EachExSpendsOnItsFrameAndNothingWhenCutShortBefore) {
    struct Case {
        const char* what;
        int32_t state;
        int32_t form;
        bool air;
        int spend_frame;  // counted from 1, the entry frame
        uint16_t cost;
    };
    const Case cases[] = {
        {"leap EX", 105, RAY_FIRST_FORM, false, 6, 1000},
        {"leaping grab", 105, RAY_SECOND_FORM, false, 6, 1000},
        {"slide EX", 108, RAY_FIRST_FORM, false, 6, 2000},
        {"jump toss EX", 111, RAY_FIRST_FORM, false, 6, 1000},
        {"ground toss EX", 114, RAY_FIRST_FORM, false, 3, 1000},
        {"dash strike EX", 117, RAY_SECOND_FORM, false, 5, 1000},
        {"air toss EX", 120, RAY_FIRST_FORM, true, 6, 1000},
        {"super", STATE_SUPER_1, RAY_FIRST_FORM, false, 5, 3000},
    };
    for (const Case& c : cases) {
        for (bool cut_short : {false, true}) {
            SetUp();
            // The form is set before entering because state 105 is the leap EX in the first form
            // and the leaping grab in the second.
            SetRayForm(F0(), c.form);
            // Air cases start 4000 up with gravity so the toss begins airborne.
            if (c.air) {
                F0()->pos_y = 4000;
                SetMotion(F0(), 0, 0, 0, 0, MOTION_GRAVITY);
            }
            Enter(c.state);
            // Example, ground toss EX with spend frame 3: full run holds 2 frames (still 5000)
            // then the 3rd (4000); cut short holds 1, then the 2nd, then stands, so no 1000 is
            // spent.
            const int frames = cut_short ? c.spend_frame - 1 : c.spend_frame;
            Hold(0, frames - 1);
            EXPECT_EQ(F0()->power, 5000) << c.what << " before";
            Hold(0);
            if (cut_short) {
                Enter(STATE_STAND);
                Hold(0, 2);
            }
            EXPECT_EQ(F0()->power, cut_short ? 5000 : 5000 - c.cost) << c.what << (cut_short ? " cut short" : "");
        }
    }
}

TEST_F(RaySpecials, LeapingGrabCatchesACrouchGuardAndBothEnterAtOnce) {
    SecondForm();
    Enter(105);
    for (int i = 0; i < 200 && F0()->state.step != 3; ++i) Hold(0);
    ASSERT_EQ(F0()->state.step, 3);
    // The opponent crouch-guards where the grab reaches.
    F1()->pos_x = (int16_t)(F0()->pos_x + 600 * F0()->facing);
    F1()->pos_y = F0()->pos_y;
    F0()->opponent_side = F0()->facing;
    HarnessPad[1] = PAD_DOWN | PAD_RIGHT;  // down-back for the side facing left
    bool caught = false;
    // The catch must come within six frames of step 3.
    for (int i = 0; i < 6 && !caught; ++i) {
        Hold(0);
        caught = F1()->state.current == STATE_HELD_BY_OPPONENT;
    }
    HarnessPad[1] = 0;
    ASSERT_TRUE(caught);
    // On the connect frame itself: both in their states, nothing pending.
    EXPECT_EQ(F0()->state.current, 105);
    EXPECT_EQ(F0()->state.variant, 1);
    EXPECT_EQ(F0()->state.step, 0);
    EXPECT_EQ(F0()->state.pending_a, 0);
    EXPECT_EQ(F0()->state.pending_b, 0);
    EXPECT_EQ(F1()->state.pending_a, 0);
    EXPECT_EQ(F1()->state.pending_b, 0);
    // Seven holding blows, then the last launches it.
    int frames = 0;
    // While ray stays in 105 and below step 18 the opponent must still be held; from step 18 on
    // the last blow has launched it.
    while (F0()->state.current == 105 && frames < 200) {
        Hold(0);
        ++frames;
        if (F0()->state.current == 105 && F0()->state.step < 18) {
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << frames;
        }
    }
    EXPECT_TRUE(F0()->state.current == STATE_STAND || F0()->state.current == STATE_TURN);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
    // The blows must have cost the opponent life.
    EXPECT_LT(F1()->life, 9000);
}

TEST_F(RaySpecials, ReleaseFrameOffersTheSecondFormsEx) {
    // Cancelling the ground toss's release with the dragon command and C: the
    // EX of the second form, the leaping grab.
    Enter(112);
    // Thirteen idle frames, then forward, down, down-forward and down-forward with C, so the C
    // press falls on the 17th frame, the release.
    Hold(0, 13);
    Hold(FWD);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | FWD);
    Hold(PAD_DOWN | FWD | PAD_C);  // the release: read through the window it declares
    ASSERT_EQ(RayFormOf(F0()), RAY_SECOND_FORM);
    Hold(0);
    // On the frame after the release the cancel has entered 105, which in the second form is the
    // leaping grab.
    EXPECT_EQ(F0()->state.current, 105);
}

}  // namespace
