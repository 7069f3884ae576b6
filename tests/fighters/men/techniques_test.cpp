// men's specials through the fight frame: the EX price paid on the flash
// frame (and not at all for a move begun in men's power-up), the EX rush's
// second phase, and the moves that fall back to the floor.

#include "men_fixture.h"

namespace {

using namespace men_test;

class MenSpecials : public MenFight {
protected:
    // Side 0 in `state` with `power`, from the ground or from high in the
    // air, after the state's first frame; with `powered_up` the state is
    // begun during men's power-up.
    void Begin(int32_t state, uint16_t power, bool air, bool powered_up = false) {
        Start();
        Hold(0, 2);
        Close(500);
        if (air) Airborne(3000);
        F0()->power = power;
        if (powered_up) {
            F0()->power_up_mode = POWER_UP_COST_5000;
            F0()->power_up_frames = 1000;
        }
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, state);
    }
};

TEST_F(MenSpecials, AnExMovePaysOnItsFlashFrameAndNothingInThePowerUp) {
    struct Case {
        int32_t state;
        bool air;
        int flash_frame;  // counted from the state's first
        uint16_t cost;
        int32_t paid_effect;
        int32_t free_effect;
    };
    // clang-format off
    const Case cases[] = {
        {MEN_SHOT_EX,      false, 7, 1000, 218, 219},  // s3f0 after steps of 2, 2, 2
        {MEN_RISING_EX,    false, 4, 1000, 218, 219},  // s1f0 after a step of 3
        {MEN_RUSH_EX,      false, 6, 2000, 220, 221},  // s1f0 after a step of 5
        {MEN_HOP_EX,       false, 5, 1000, 218, 219},  // s2f0 after steps of 2, 2
        {MEN_AIR_SHOT_EX,  true,  9, 1000, 218, 219},  // s2f0 after steps of 4, 4
        {MEN_AIR_LUNGE_EX, true,  3, 1000, 219, 219},  // the third frame, no freeze
    };
    // clang-format on
    for (const Case& c : cases) {
        Begin(c.state, 2500, c.air);
        Hold(0, c.flash_frame - 2);
        EXPECT_EQ(F0()->power, 2500) << c.state << ": nothing before the flash";
        const uint8_t before = Battle.effect_write_index;
        Hold(0);
        EXPECT_EQ(F0()->power, 2500 - c.cost) << c.state;
        const std::vector<int32_t> effects = EffectsOfFrame(before);
        EXPECT_NE(std::find(effects.begin(), effects.end(), c.paid_effect), effects.end()) << c.state;

        // Begun in the power-up, free, even though the mode ends meanwhile.
        Begin(c.state, 500, c.air, true);
        F0()->power_up_mode = POWER_UP_NONE;
        Hold(0, c.flash_frame - 2);
        const uint8_t free_before = Battle.effect_write_index;
        Hold(0);
        EXPECT_EQ(F0()->power, 500) << c.state << " in the power-up";
        const std::vector<int32_t> free_effects = EffectsOfFrame(free_before);
        EXPECT_NE(std::find(free_effects.begin(), free_effects.end(), c.free_effect), free_effects.end()) << c.state;
        EXPECT_EQ(F0()->screen_effect, 0) << c.state << ": no screen effect for a free move";
    }
}

TEST_F(MenSpecials, TheExRushGoesOnIntoItsStrikesAfterADashStrikeThatMetAnything) {
    struct Case {
        int32_t result;  // of the dash strike when its last active step ends
        int32_t variant;
        int32_t step;
    };
    const Case cases[] = {
        {HIT_RESULT_NONE, 0, 5}, {HIT_RESULT_GUARD, 1, 0}, {HIT_RESULT_HIT, 1, 0}, {HIT_RESULT_PARRY, 1, 0}};
    for (const Case& c : cases) {
        Begin(MEN_RUSH_EX, 2000, false);
        StateRecord* s = &F0()->state;
        for (int i = 0; i < 200 && !(s->step == 4 && s->step_frame == 2); ++i) Hold(0);
        ASSERT_EQ(s->step, 4);
        F0()->attack.result = c.result;
        Hold(0);
        EXPECT_EQ(s->variant, c.variant) << c.result;
        EXPECT_EQ(s->step, c.step) << c.result;
        if (c.variant == 1) {
            // The strikes start at their first step on the next frame, and
            // the whole move ends standing.
            Hold(0);
            EXPECT_EQ(F0()->attack.stand_case.damage, 600);
            EXPECT_LT(FramesIn(MEN_RUSH_EX, 200), 200);
            EXPECT_EQ(F0()->state.current, STATE_STAND);
        }
    }
}

TEST_F(MenSpecials, ARisingAttackStillHighShowsItsFallPosesUntilItLands) {
    Begin(MEN_RISING_WEAK, 0, false);
    StateRecord* s = &F0()->state;
    for (int i = 0; i < 60 && s->step != 11; ++i) Hold(0);
    ASSERT_EQ(s->step, 11);
    F0()->pos_y = 1000;  // far above the floor
    std::vector<int32_t> steps;
    for (int i = 0; i < 200 && s->pending_a == 0; ++i) {
        if (steps.empty() || steps.back() != s->step) steps.push_back(s->step);
        Hold(0);
    }
    EXPECT_EQ(s->pending_a, STATE_STAND);
    ASSERT_GE(steps.size(), 4u);
    // 11, 12, 11, 12 ... then the landing step, once.
    for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], i % 2 == 0 ? 11 : 12) << i;
    EXPECT_EQ(steps.back(), 13);
}

TEST_F(MenSpecials, AnAirLungeLandsOrFallsWithNoAirMoveLeft) {
    struct Case {
        int32_t state;
        int16_t y;  // where it starts
        int32_t next;
    };
    const Case cases[] = {{MEN_AIR_LUNGE_WEAK, 3000, STATE_FALL},
                          {MEN_AIR_LUNGE_WEAK, 7200, STATE_STAND},
                          {MEN_AIR_LUNGE_STRONG, 3000, STATE_FALL},
                          {MEN_AIR_LUNGE_EX, 3000, STATE_FALL},
                          {MEN_AIR_LUNGE_EX, 7200, STATE_STAND}};
    for (const Case& c : cases) {
        Begin(c.state, 1000, true);
        F0()->pos_y = c.y;
        FramesIn(c.state, 300);
        EXPECT_EQ(F0()->state.current, c.next) << c.state << " from " << c.y;
        if (c.next != STATE_FALL) continue;
        EXPECT_EQ(F0()->state.variant, 0) << c.state;
        EXPECT_FALSE(CanAirMove(F0(), 1, 0, 0, 0) || CanAirMove(F0(), 0, 0, 1, 0) || CanAirMove(F0(), 0, 0, 0, 1))
            << c.state;
    }
}

}  // namespace
