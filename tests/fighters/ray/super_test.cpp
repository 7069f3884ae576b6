// ray's super through the fight frame: the opening's throw and its connect,
// the hold's test for the released object's place, and the finishing strike
// chosen by the C presses.

#include "ray_fixture.h"

namespace {

using namespace ray_test;

constexpr int THROW_FRAME = 5 + 5 + 5 + 50;  // the opening's last frame of step 3
constexpr int32_t HOLD_WAIT = 2;
constexpr int32_t HOLD_FINISH = 3;

class RaySuper : public RayFight {
protected:
    void SetUp() override {
        RayFight::SetUp();
        F0()->power = 3000;
        Close(80);
        Hold(0, 2);
    }

    // The opening, to the frame its throw connects.
    void Grab() {
        Enter(STATE_SUPER_1);
        Hold(0, THROW_FRAME + 1);
        ASSERT_EQ(F0()->state.current, STATE_SUPER_1);
        ASSERT_EQ(F0()->state.variant, 1);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    }

    // Runs the hold to the start of its waiting phase.
    void ToWait(int c_presses = 0) {
        for (int i = 0; i < 100 && F0()->state.step != HOLD_WAIT; ++i) {
            // The connect frame shuts the windows: presses from the next frame on.
            const bool press = i % 2 == 1 && c_presses > 0;
            if (press) --c_presses;
            Hold(press ? PAD_C : 0);
        }
        ASSERT_EQ(F0()->state.step, HOLD_WAIT);
    }
};

TEST_F(RaySuper, ThrowConnectsBothAtOnceAndReleasesInTheFirstForm) {
    Grab();
    EXPECT_EQ(F0()->power, 0);
    EXPECT_EQ(RayFormOf(F0()), RAY_SECOND_FORM) << "object 50 was dropped";
    EXPECT_EQ(CountObjects(RAY_OBJ_SUPER_DROP) + CountObjects(RAY_OBJ_RESTING), 1);
    EXPECT_EQ(F0()->state.step, 0);
    EXPECT_EQ(F0()->state.pending_a, 0);
    EXPECT_EQ(F0()->state.pending_b, 0);
    EXPECT_EQ(F1()->state.pending_a, 0);
    EXPECT_EQ(F1()->state.pending_b, 0);
}

constexpr uint32_t FINISH_FLAGS = ATTACK_IGNORE_INVULN | ATTACK_AUTO_HIT;

TEST_F(RaySuper, FullFinishOnlyAtTheReleasedObject) {
    struct Case {
        int16_t dx;
        int16_t dy;
        bool full;
    };
    const Case cases[] = {{639, 0, true}, {640, 0, false}, {-639, 1279, true}, {0, 1280, false}, {0, -1279, true}};
    for (const Case& c : cases) {
        SetUp();
        SecondForm();  // nothing released now: the marker stays where the test puts it
        Grab();
        ToWait();
        SetRayMarker(F0(), (int16_t)(F0()->pos_x + c.dx), (int16_t)(F0()->pos_y + c.dy));
        int small_finish_call = -1;
        for (int call = 1; call <= 80 && F0()->state.step == HOLD_WAIT; ++call) {
            Hold(0);
            if (F0()->attack.flags == FINISH_FLAGS && small_finish_call < 0) small_finish_call = call;
        }
        EXPECT_EQ(F0()->state.step == HOLD_FINISH, c.full) << c.dx << " " << c.dy;
        EXPECT_EQ(small_finish_call, c.full ? -1 : 63) << c.dx << " " << c.dy;
        if (c.full) {
            FramesIn(STATE_SUPER_1, 200);
            EXPECT_EQ(RayFormOf(F0()), RAY_FIRST_FORM) << "the object is taken back";
        }
    }
}

TEST_F(RaySuper, FinishingStrikeByTheCPresses) {
    struct Case {
        int presses;
        uint16_t damage;
    };
    // 26 exactly is the heaviest; pressing more spoils it.
    const Case cases[] = {{12, 2000}, {13, 3500}, {19, 3500}, {20, 5000}, {25, 5000}, {26, 7500}, {27, 1000}};
    for (const Case& c : cases) {
        SetUp();
        SecondForm();
        Grab();
        int presses = c.presses;
        uint16_t struck = 0;
        for (int i = 0; i < 300 && F0()->state.current == STATE_SUPER_1; ++i) {
            // The connect frame shuts the windows: presses from the next frame on.
            const bool press = i % 2 == 1 && presses > 0;
            if (press) --presses;
            Hold(press ? PAD_C : 0);
            if (F0()->state.step == HOLD_WAIT && F0()->state.step_frame == 1) {
                SetRayMarker(F0(), F0()->pos_x, F0()->pos_y);  // ray stands at its object
            }
            if (F0()->attack.flags == FINISH_FLAGS && struck == 0) struck = F0()->attack.stand_case.damage;
        }
        EXPECT_EQ(RayCCount(F0()), c.presses);
        EXPECT_EQ(struck, c.damage) << c.presses;
    }
}

}  // namespace
