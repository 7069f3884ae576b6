// han's aimed rushes and charge strikes through the fight frame: the
// re-aim points and what a turn costs, the flight's button window, the
// nine turns of the EX rushes, and the seven hits of the EX charge.

#include <string>

#include "fighters/kit/fighter_kit.h"
#include "han_fixture.h"

namespace {

using namespace han_test;

class HanTechniques : public HanFight {
protected:
    // Runs frames until side 0's rush is about to run frame `frame` of `step`.
    void RunTo(int32_t step, int32_t frame, int32_t state, int limit = 200) {
        for (int i = 0; i < limit; ++i) {
            const StateRecord& s = F0()->state;
            if (s.current != state || (s.step == step && s.step_frame == frame)) return;
            Hold(0);
        }
    }
};

TEST_F(HanTechniques, ARushTurnsAtItsReAimPointsOnlyToAnotherAim) {
    struct Case {
        const char* what;
        int32_t state;
        bool air;
        int32_t point;  // the step reached: 9 the middle of the flight, 13 its end
        int32_t wanted;
        int32_t step;  // after the re-aim point
        int32_t variant;
        int32_t turns_left;
    };
    const Case cases[] = {
        {"103 middle, the same aim", HAN_AIMED_WEAK, false, 9, AIM_FORWARD, 9, AIM_FORWARD, 2},
        {"103 middle, up", HAN_AIMED_WEAK, false, 9, AIM_UP, 3, AIM_UP, 1},
        {"103 end, the same aim", HAN_AIMED_WEAK, false, 13, AIM_FORWARD, 13, AIM_FORWARD, 2},
        {"103 end, back", HAN_AIMED_WEAK, false, 13, AIM_BACK, 3, AIM_BACK, 1},
        {"104 starts up-forward", HAN_AIMED_STRONG, false, 9, AIM_UP_FORWARD, 9, AIM_UP_FORWARD, 2},
        {"113 starts down-forward", HAN_AIR_AIMED_STRONG, true, 9, AIM_DOWN_FORWARD, 9, AIM_DOWN_FORWARD, 2},
        {"112 middle, up-back", HAN_AIR_AIMED_WEAK, true, 9, AIM_UP_BACK, 3, AIM_UP_BACK, 1},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        Hold(0);
        RunTo(c.point - 1, 2, c.state);
        ASSERT_EQ(F0()->state.current, c.state) << c.what;
        F0()->state.locals[RUSH_AIM_LOCAL] = c.wanted;
        Hold(0);
        EXPECT_EQ(F0()->state.step, c.step) << c.what;
        EXPECT_EQ(F0()->state.variant, c.variant) << c.what;
        EXPECT_EQ(F0()->state.knockback_dir, c.turns_left) << c.what;
    }
}

TEST_F(HanTechniques, TheFlightWindowIsOpenOnSteps5To10In103And5To11InTheOthers) {
    struct Case {
        int32_t state;
        bool air;
        int32_t kind;
        int32_t last;
    };
    const Case cases[] = {
        {HAN_AIMED_WEAK, false, ACTION_KIND_SPECIAL, 10},      {HAN_AIMED_STRONG, false, ACTION_KIND_SPECIAL, 11},
        {HAN_AIMED_EX, false, ACTION_KIND_EX_SPECIAL, 11},     {HAN_AIR_AIMED_WEAK, true, ACTION_KIND_SPECIAL, 11},
        {HAN_AIR_AIMED_STRONG, true, ACTION_KIND_SPECIAL, 11}, {HAN_AIR_AIMED_EX, true, ACTION_KIND_EX_SPECIAL, 11},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        F0()->power = 1000;
        Hold(0);
        for (int i = 0; i < 60 && F0()->state.current == c.state && F0()->state.step < 13; ++i) {
            const int32_t step = F0()->state.step;
            Hold(0);
            const bool open = step >= 5 && step <= c.last;
            EXPECT_EQ(F0()->action_windows[c.kind], open ? 1 : 0) << c.state << " step " << step << " frame " << i;
        }
    }
}

TEST_F(HanTechniques, TheButtonReAimsOnlyWhileTheWindowIsOpen) {
    // A frame's windows serve the next frame's checks: 103's last open one
    // is declared on step 10, so a press on step 11's second frame is not taken.
    for (int32_t step : {10, 11}) {
        EnterAlone(HAN_AIMED_WEAK);
        Hold(0);
        RunTo(step, 1, HAN_AIMED_WEAK);
        Hold(PAD_UP | PAD_A);
        const int32_t wanted = F0()->state.locals[RUSH_AIM_LOCAL];
        EXPECT_EQ(wanted, step == 10 ? AIM_UP : AIM_FORWARD) << "pressed on step " << step;
    }
}

TEST_F(HanTechniques, TheExRushesTurnNineTimesAndNotATenth) {
    for (bool air : {false, true}) {
        const int32_t state = air ? HAN_AIR_AIMED_EX : HAN_AIMED_EX;
        EnterAlone(state, air);
        F0()->power = 1000;
        Hold(0);
        int turns = 0;
        // Up and down in turn keeps it flying; each re-aim point asks for the other.
        for (int i = 0; i < 1000 && F0()->state.current == state && turns < 10; ++i) {
            StateRecord& s = F0()->state;
            const bool at_point = s.step_frame == 2 && (s.step == 8 || s.step == 12);
            if (at_point) s.locals[RUSH_AIM_LOCAL] = s.variant == AIM_UP ? AIM_DOWN : AIM_UP;
            const int32_t before = s.variant;
            Hold(0);
            if (at_point && F0()->state.variant != before) ++turns;
            if (at_point && F0()->state.knockback_dir == 0 && turns == 9) {
                // The next point: asked again, no turn.
                RunTo(8, 2, state);
                if (F0()->state.step != 8) RunTo(12, 2, state);
                F0()->state.locals[RUSH_AIM_LOCAL] = F0()->state.variant == AIM_UP ? AIM_DOWN : AIM_UP;
                const int32_t last = F0()->state.variant;
                Hold(0);
                EXPECT_EQ(F0()->state.variant, last) << "a tenth turn, air " << air;
                break;
            }
        }
        EXPECT_EQ(turns, 9) << "air " << air;
        EXPECT_EQ(F0()->state.knockback_dir, 0) << "air " << air;
    }
}

TEST_F(HanTechniques, TheExChargeHitsSevenTimesTheLastLaunchingHigher) {
    EnterAlone(HAN_CHARGE_EX);
    F0()->power = 1000;
    // Each definition allows one more repeat than the last: the limits seen
    // in turn, with the launch of each.
    std::vector<int> limits;
    std::vector<int> launches;
    for (int i = 0; i < 200 && (i < 2 || F0()->state.current == HAN_CHARGE_EX); ++i) {
        Hold(0);
        if (F0()->state.current != HAN_CHARGE_EX) continue;
        if (F0()->attack.flags != (ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH | ATTACK_GUARD_AIR)) continue;
        const int limit = F0()->attack.repeat_limit;
        if (limits.empty() || limits.back() != limit) {
            limits.push_back(limit);
            launches.push_back(F0()->attack.stand_case.launch);
        }
    }
    EXPECT_EQ(limits, (std::vector<int>{2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(launches, (std::vector<int>{3, 3, 3, 3, 3, 3, 6}));
}

}  // namespace
