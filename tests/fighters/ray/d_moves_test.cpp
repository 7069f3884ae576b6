// ray's D-button moves through the fight frame: the toss and the heal object,
// the early end, reaching for the released object in the second form, and
// the power-up. A heal end carried past its table is a row of
// tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "ray_fixture.h"

namespace {

using namespace ray_test;

constexpr int TOSS_FRAMES = 120;
constexpr int HEAL_FRAME = 80;  // the 81st frame: 16 descending, then the heal on the 65th call of 54
constexpr int16_t HEAL = 3300;

class RayDMoves : public RayFight {
protected:
    void SetUp() override {
        RayFight::SetUp();
        F1()->pos_x = (int16_t)(F0()->pos_x + 5000);  // out of the way
    }

    void PressD() {
        Hold(0, 2);
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL);
    }

    // The second form with the released object resting `ahead` in front of ray.
    void ObjectResting(int16_t ahead, int16_t y = 7600) {
        SecondForm();
        const int16_t x = (int16_t)(F0()->pos_x + F0()->facing * ahead);
        GameObject* o = SpawnObject(F0(), RAY_OBJ_RESTING, 3, 5, x, y, F0()->facing);
        ASSERT_NE(o, nullptr);
        o->locals[0] = 1;  // settled: no landing dust
        SetRayMarker(F0(), x, y);
    }
};

TEST_F(RayDMoves, TossHealsOnceWhenRayWaitsInPlace) {
    F0()->life = 5000;
    PressD();
    EXPECT_EQ(F0()->state.variant, 4);
    EXPECT_EQ(CountObjects(RAY_OBJ_HEAL_DESCENDING), 1);
    const GameObject* o = FindObject(RAY_OBJ_HEAL_DESCENDING);
    EXPECT_EQ(o->pos_x, F0()->pos_x + 1800 * F0()->facing);
    int healed_on = -1;
    for (int frame = 1; frame < TOSS_FRAMES + 40; ++frame) {
        const uint16_t before = F0()->life;
        Hold(0);
        if (F0()->life != before) {
            EXPECT_EQ(healed_on, -1) << "heals once";
            EXPECT_EQ(F0()->life - before, HEAL);
            healed_on = frame;
        }
        if (frame == TOSS_FRAMES) {
            EXPECT_EQ(F0()->state.current, STATE_STAND);
        }
    }
    EXPECT_EQ(healed_on, HEAL_FRAME);
    EXPECT_EQ(CountObjects(RAY_OBJ_HEAL_HEALING) + CountObjects(RAY_OBJ_HEAL_FADING), 0) << "gone after its last step";
}

TEST_F(RayDMoves, HealFadesWhenRayLeavesOrMovesAway) {
    struct Case {
        const char* what;
        int at_frame;  // after the toss began
        bool leave;    // leave the state, else be carried 2101 away
    };
    const Case cases[] = {
        {"leaves during the descent", 10, true},
        {"moves away during the descent", 10, false},
        {"leaves while it heals", 40, true},
        {"moves away while it heals", 40, false},
    };
    for (const Case& c : cases) {
        SetUp();
        F0()->life = 5000;
        PressD();
        Hold(0, c.at_frame - 1);
        if (c.leave) {
            Enter(STATE_STAND);
        } else {
            const GameObject* o = FindObject(RAY_OBJ_HEAL_DESCENDING);
            if (o == nullptr) o = FindObject(RAY_OBJ_HEAL_HEALING);
            ASSERT_NE(o, nullptr) << c.what;
            F0()->pos_x = (int16_t)(o->pos_x - 2101);
        }
        Hold(0, 60);
        EXPECT_EQ(F0()->life, 5000) << c.what;
        EXPECT_EQ(CountObjects(RAY_OBJ_HEAL_DESCENDING) + CountObjects(RAY_OBJ_HEAL_HEALING), 0) << c.what;
    }
}

TEST_F(RayDMoves, TossOffersDOnlyOnFramesFiveToNine) {
    PressD();
    for (int frame = 1; frame < TOSS_FRAMES; ++frame) {
        // What toss frame k declared, read on frame k + 1.
        const bool d_window = frame - 1 >= 5 && frame - 1 <= 9;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_D] != 0, d_window) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0) << frame;
        Hold(0);
    }
    // D read through the window: the heal end, 21 frames after the toss began.
    for (int press : {5, 9}) {
        SetUp();
        PressD();
        Hold(0, press);
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << press;
        EXPECT_EQ(press + 1 + FramesIn(STATE_HEAL_END, 50), 21) << press;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
    // Earlier or later presses do nothing.
    for (int press : {3, 11}) {
        SetUp();
        PressD();
        Hold(0, press - 1);
        Hold(PAD_D);
        EXPECT_EQ(F0()->state.current, STATE_HEAL) << press;
    }
}

TEST_F(RayDMoves, ReachTakesTheObjectBackOnlyWithinReach) {
    struct Case {
        const char* what;
        int16_t ahead;
        int32_t variant;
        bool takes;
        int frames;
    };
    const Case cases[] = {
        {"300 ahead", 300, 1, true, 18},    {"1139 ahead, the edge of reach", 1139, 1, true, 18},
        {"1200 ahead", 1200, 1, false, 20}, {"level with ray", 0, 2, true, 18},
        {"300 behind", -300, 2, true, 18},  {"900 behind", -900, 2, false, 20},
    };
    for (const Case& c : cases) {
        SetUp();
        ObjectResting(c.ahead);
        PressD();
        EXPECT_EQ(F0()->state.variant, c.variant) << c.what;
        const int frames = FramesIn(STATE_HEAL, 100);
        EXPECT_EQ(frames, c.frames) << c.what;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what;
        EXPECT_EQ(RayFormOf(F0()), c.takes ? RAY_FIRST_FORM : RAY_SECOND_FORM) << c.what;
        // The object removes itself at its next call once the form is back.
        EXPECT_EQ(CountObjects(RAY_OBJ_RESTING), c.takes ? 0 : 1) << c.what;
    }
}

TEST_F(RayDMoves, ReachInTheAirLandsInTheSecondFormWhenNothingIsTaken) {
    ObjectResting(3000);
    Hold(0, 2);
    Hold(PAD_UP);
    Hold(0, 35);  // on the way down
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    EXPECT_EQ(F0()->state.variant, 3);
    FramesIn(STATE_HEAL, 100);
    EXPECT_EQ(F0()->state.current, STATE_LAND);
    EXPECT_EQ(RayFormOf(F0()), RAY_SECOND_FORM);
    EXPECT_EQ(F0()->sprite, 36) << "landing picture of the second form";
}

TEST_F(RayDMoves, ReachStrikesOnlyUnderRaysPowerUp) {
    struct Case {
        int32_t mode;
        bool strikes;
    };
    for (const Case c : {Case{POWER_UP_NONE, false}, Case{POWER_UP_AFTER, false}, Case{POWER_UP_COST_1000, true}}) {
        SetUp();
        ObjectResting(300);
        F0()->power_up_mode = c.mode;
        F0()->power_up_frames = 1000;
        F0()->power_up_end_frames = 600;
        PressD();
        bool active = false;
        int16_t box_on_strike = -1;
        for (int i = 0; i < 20 && F0()->state.current == STATE_HEAL; ++i) {
            Hold(0);
            if (F0()->state.step == 3 && F0()->state.step_frame == 1) box_on_strike = F0()->box_frame;
            active = active || F0()->attack.active == 1;
        }
        EXPECT_EQ(active, c.strikes) << c.mode;
        EXPECT_EQ(box_on_strike, c.strikes ? 335 : 334) << c.mode;
    }
}

TEST_F(RayDMoves, PowerUpSpendsAndRuns) {
    F0()->power = 1500;
    Hold(0, 2);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | FWD);
    Hold(FWD | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    EXPECT_EQ(F0()->power, 500);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_1000);
    EXPECT_EQ(FramesIn(STATE_POWER_UP, 50), 15);
    Hold(0, 1200);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_AFTER);
    Hold(0, 600);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_NONE);
}

}  // namespace
