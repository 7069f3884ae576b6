// see's rising strikes and slides through the fight frame: how often each
// strikes, the slide guarded only crouching, the fall that waits for the
// floor, and the chip halved when begun under the power-up.

#include "engine/gauges.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

class SeeStrikes : public SeeFight {};

// Each case runs the move through HitsOn and compares the contacts it counts: the weak rising
// strike and both slides land once, the strong rising strike three times.
TEST_F(SeeStrikes, HowManyTimesEachStrikeLands) {
    struct Case {
        int32_t state;
        int hits;
    };
    // 107: on the ground, at the take-off and at the top, each one contact.
    const Case cases[] = {
        {SEE_RISING_STRIKE_WEAK, 1}, {SEE_RISING_STRIKE_STRONG, 3}, {SEE_SLIDE_WEAK, 1}, {SEE_SLIDE_STRONG, 1}};
    for (const Case& c : cases) EXPECT_EQ(HitsOn(c.state), c.hits) << c.state;
}

TEST_F(SeeStrikes, TheSlideIsGuardedOnlyCrouching) {
    struct Case {
        uint8_t opponent_pad;  // the opponent faces left: back is right
        bool hit;
    };
    // The opponent faces left, so PAD_RIGHT alone is a standing guard and PAD_RIGHT | PAD_DOWN a
    // crouching one; only the crouching guard is expected to stop the slide.
    const Case cases[] = {{PAD_RIGHT, true}, {PAD_RIGHT | PAD_DOWN, false}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(150);
        HarnessPad[1] = c.opponent_pad;
        // Two frames with the pad already held let the opponent settle into its guard before the
        // slide is entered.
        Hold(0, 2);
        const uint16_t life = F1()->life;
        Enter(SEE_SLIDE_WEAK);
        bool guarded = false;
        for (int i = 0; i < 40; ++i) {
            Hold(0);
            const int32_t s = F1()->state.current;
            // Any state id from stand guard stun through crouch guard stun counts as guarded, and
            // once set the flag stays set for the rest of the 40 frames.
            guarded = guarded || (s >= STATE_STAND_GUARD_STUN && s <= STATE_CROUCH_GUARD_STUN);
        }
        // A clean hit needs both lost life and no guard stun seen, so chip damage taken while
        // guarding still reads as not hit.
        EXPECT_EQ(F1()->life < life && !guarded, c.hit) << (int)c.opponent_pad;
        HarnessPad[1] = 0;
    }
}

TEST_F(SeeStrikes, RisingStrikesFallUntilTheFloorThenLandAndStand) {
    struct Case {
        int32_t state;
        int32_t landing_step;
        int landing_frames;
    };
    // landing_step is the step the move is in once it touches down, and landing_frames the frames
    // it still runs from there before standing, e.g. 3 + 3 = 6 for the weak strike.
    const Case cases[] = {
        {SEE_RISING_STRIKE_WEAK, 10, 3 + 3}, {SEE_RISING_STRIKE_STRONG, 20, 8 + 3}, {SEE_RISING_STRIKE_EX, 17, 8 + 8}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        // 1000 power lets the EX case start; the opponent 6000 away keeps any contact from cutting
        // the fall short.
        F0()->power = 1000;
        F1()->pos_x = (int16_t)(F0()->pos_x + 6000);
        Enter(c.state);
        int frames = 0;
        while (F0()->state.step != c.landing_step && frames++ < 400) Hold(0);
        ASSERT_EQ(F0()->state.step, c.landing_step) << c.state;
        EXPECT_EQ(F0()->airborne, 0) << c.state;
        int landing = 0;
        while (F0()->state.current == c.state && landing++ < 60) Hold(0);
        EXPECT_EQ(landing, c.landing_frames) << c.state << ": the landing steps run in full";
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.state;
    }
}

TEST_F(SeeStrikes, AnAirStrikeLandsIntoItsPoseOrEndsFallingWithNothingLeft) {
    struct Case {
        int32_t state;
        int16_t y;  // where it starts, hanging still
        int32_t next_a;
        int32_t next_b;
    };
    // From 7400 the weak strike lands into its pose and hands on stand as state A; from 3000 every
    // strike instead ends falling, with fall as state B.
    const Case cases[] = {{SEE_AIR_STRIKE_WEAK, 7400, STATE_STAND, 0},
                          {SEE_AIR_STRIKE_WEAK, 3000, 0, STATE_FALL},
                          {SEE_AIR_STRIKE_STRONG, 3000, 0, STATE_FALL},
                          {SEE_AIR_STRIKE_EX, 3000, 0, STATE_FALL}};
    for (const Case& c : cases) {
        Start();
        Hanging();
        F0()->power = 1000;
        F0()->pos_y = c.y;
        F1()->pos_x = (int16_t)(F0()->pos_x + 6000);
        Enter(c.state, true);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        bool landing_pose = false;
        // The loop stops on the first frame either pending state is set, at most 200 frames.
        for (int i = 0; i < 200 && F0()->state.pending_a == 0 && F0()->state.pending_b == 0; ++i) {
            Hold(0);
            landing_pose = landing_pose || F0()->sprite == 22;
        }
        EXPECT_EQ(F0()->state.pending_a, c.next_a) << c.state << " from " << c.y;
        EXPECT_EQ(F0()->state.pending_b, c.next_b) << c.state << " from " << c.y;
        EXPECT_EQ(landing_pose, c.next_a == STATE_STAND) << c.state << " from " << c.y;
        // Ending in the fall leaves variant 2, all four air move flags cleared and the special
        // action window set to 1.
        if (c.next_b == STATE_FALL) {
            const Fighter* f = F0();
            EXPECT_EQ(f->state.variant, 2) << c.state;
            EXPECT_EQ(f->air_move_flags[0] + f->air_move_flags[1] + f->air_move_flags[2] + f->air_move_flags[3], 0)
                << c.state << ": no air move left";
            EXPECT_EQ(f->action_windows[ACTION_KIND_SPECIAL], 1) << c.state;
        }
    }
}

TEST_F(SeeStrikes, ChipIsHalvedWhenBegunUnderThePowerUp) {
    struct Case {
        int32_t power_up;
        uint16_t chip;
    };
    // Integer division gives 691 chip under the power-up and 172 without it.
    const Case cases[] = {{POWER_UP_COST_500, 1382 / 2}, {POWER_UP_NONE, 1382 / 8}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        // Only the mode is set here, not a full power-up, and the chip is read after the slide's
        // first frame.
        F0()->power_up_mode = c.power_up;
        Enter(SEE_SLIDE_WEAK);
        Hold(0);
        EXPECT_EQ(F0()->attack.chip_damage, c.chip) << c.power_up;
    }
}

}  // namespace
