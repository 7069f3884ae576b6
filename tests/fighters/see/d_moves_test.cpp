// see's D-button moves through the fight frame: the heal and its early end,
// and the power-up paid on its first frame.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "see_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace see_test;

constexpr int HEAL_FRAMES = 13 * 5 + 45 + 5 + 5;
constexpr int HEAL_FIRST_LIFE_FRAME = 6 * 5;  // step 6, frame 0
constexpr int POWER_UP_FRAMES = 15;

class SeeDMoves : public SeeFight {};

TEST_F(SeeDMoves, HealGivesAtMostTwentyTwoHundredFifty) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 75 on each of the 30 frames of steps 6..11, up to the maximum of 10000.
    const Case cases[] = {{5000, 5000 + 2250}, {9000, 10000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int first_gain = -1;
        int frame = 0;
        for (; frame < 200 && F0()->state.current == STATE_HEAL; ++frame) {
            const Fighter* f = F0();
            if (first_gain < 0 && f->life != c.life) first_gain = frame;
            if (frame == 10) {
                EXPECT_EQ(f->voice_request, 45);
            }
            if (frame == HEAL_FIRST_LIFE_FRAME) {
                EXPECT_EQ(CountEffects(233), 1);
            }
            // D alone on step 1; every window on the heal's last frame.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == HEAL_FRAMES - 1;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(first_gain, HEAL_FIRST_LIFE_FRAME) << c.life;
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(CountEffects(233), 1);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(SeeDMoves, SecondDOnStepOneEndsTheHealBeforeAnyLife) {
    struct Case {
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end, 0: D does nothing
        int32_t sprite;  // the heal end's first picture
    };
    // The window declared on frames 5..9 is seen one frame later; the heal
    // end carries the heal's step and frame on through its steps of 5, 5, 11.
    const Case cases[] = {{5, 0, 0}, {6, 4 + 11, 274}, {10, 11, 273}, {11, 0, 0}};
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);
        Hold(0, c.press - 1);
        Hold(PAD_D);
        if (c.end_frames == 0) {
            EXPECT_EQ(F0()->state.current, STATE_HEAL) << c.press;
            continue;
        }
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        EXPECT_EQ(F0()->sprite, c.sprite) << c.press;
        EXPECT_EQ(RunUntil(STATE_STAND, 40), c.end_frames) << c.press;
        EXPECT_EQ(CountEffects(234), 1) << "the heal end's effect, once";
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(SeeDMoves, HealEndCarriedPastItsStepsEndsAtOnce) {
    // The heal's last frame opens the standard windows, D among them. A hit
    // stop on the next frame keeps the heal current while the transition pass
    // takes D for the heal end, which starts with the heal's step 16.
    StartHeal(5000);
    Hold(0, HEAL_FRAMES - 1);
    ASSERT_EQ(F0()->state.pending_a, STATE_STAND);
    F0()->freeze_request = 2;
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.pending_b, STATE_HEAL_END);
    ASSERT_EQ(RunUntil(STATE_HEAL_END, 5), 2);
    EXPECT_EQ(*HealStep(&F0()->state), 16);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "its only frame";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << "the standard windows";
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(SeeDMoves, PowerUpIsPaidAndStartedOnItsFirstFrame) {
    F0()->power = 2500;
    const uint8_t effects = Battle.effect_write_index;
    StartQuarterCirclePowerUp();
    EXPECT_EQ(F0()->power, 2000);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_500);
    EXPECT_EQ(F0()->power_up_frames, 600);
    EXPECT_EQ(F0()->power_up_end_frames, 300);
    EXPECT_EQ(CountEffects(196), 1);
    EXPECT_EQ(CountEffects(197), 20);
    EXPECT_EQ((uint8_t)(Battle.effect_write_index - effects), 21);
    EXPECT_EQ(RunUntil(STATE_STAND, 20), POWER_UP_FRAMES);
    EXPECT_EQ(F0()->power, 2000) << "paid once";
}

}  // namespace
