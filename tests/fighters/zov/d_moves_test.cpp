// zov's D-button moves through the fight frame: the heal and its early end,
// and the power-up paid on its last frame.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "states/effect_spawns.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

constexpr int HEAL_FRAMES = 15 + 18 * 3 + 5 + 5;
constexpr int HEAL_FIRST_LIFE_FRAME = 15;  // step 1, frame 0
constexpr int POWER_UP_FRAMES = 15;

class ZovDMoves : public ZovFight {};

TEST_F(ZovDMoves, HealGivesLifeOnEveryFrameOfItsMiddleSteps) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 25 on each of the 54 frames of steps 1..18, up to the maximum of 10000.
    const Case cases[] = {{5000, 5000 + 1350}, {9000, 10000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int first_gain = -1;
        int frame = 0;
        for (; frame < 100 && F0()->state.current == STATE_HEAL; ++frame) {
            const Fighter* f = F0();
            if (first_gain < 0 && f->life != c.life) first_gain = frame;
            if (frame == HEAL_FIRST_LIFE_FRAME) {
                EXPECT_TRUE(f->voice_request == 33 || f->voice_request == 34) << f->voice_request;
                EXPECT_EQ(CountEffects(233), 1);
            }
            // D alone on the heal's frames 5..9; every window on its last.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == HEAL_FRAMES - 1;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(first_gain, HEAL_FIRST_LIFE_FRAME) << c.life;
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(ZovDMoves, SecondDEndsTheHealBeforeAnyLife) {
    struct Case {
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end, 0: D does nothing
    };
    // The window declared on frames 5..9 is seen one frame later; the heal
    // end carries the heal's frame on to frame 20.
    const Case cases[] = {{5, 0}, {6, 15}, {10, 11}, {11, 0}};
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
        EXPECT_EQ(F0()->sprite, 21);
        EXPECT_EQ(RunUntil(STATE_STAND, 40), c.end_frames) << c.press;
        EXPECT_EQ(CountEffects(234), 1) << "the heal end's effect, once";
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(ZovDMoves, HealEndCarriedPastItsSingleStepEndsAtOnce) {
    // The heal's last frame opens the standard windows, D among them. A hit
    // stop on the next frame keeps the heal current while the transition pass
    // takes D for the heal end, which starts with the heal's step 21.
    StartHeal(5000);
    Hold(0, HEAL_FRAMES - 1);
    ASSERT_EQ(F0()->state.pending_a, STATE_STAND);
    F0()->freeze_request = 2;
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.pending_b, STATE_HEAL_END);
    ASSERT_EQ(RunUntil(STATE_HEAL_END, 5), 2);
    EXPECT_EQ(*HealStep(&F0()->state), 21);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "its only frame";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << "the standard windows";
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(ZovDMoves, PowerUpIsPaidAndStartedOnItsLastFrame) {
    F0()->power = 2500;
    const uint8_t effects = Battle.effect_write_index;
    StartQuarterCirclePowerUp();
    EXPECT_EQ(CountEffects(199), 1);
    EXPECT_EQ(CountEffects(200), 20);
    EXPECT_EQ((uint8_t)(Battle.effect_write_index - effects), 21);
    for (int frame = 1; frame < POWER_UP_FRAMES; ++frame) {
        const bool last = frame == POWER_UP_FRAMES - 1;
        Hold(0);
        EXPECT_EQ(F0()->power, last ? 500 : 2500) << frame;
        EXPECT_EQ(F0()->power_up_mode, last ? POWER_UP_COST_2000 : POWER_UP_NONE) << frame;
    }
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
    EXPECT_EQ(F0()->power_up_frames, 600);
    EXPECT_EQ(F0()->power_up_end_frames, 300);
}

TEST_F(ZovDMoves, HitDuringThePowerUpCostsNothingAndStartsNothing) {
    // The opponent's stand A from close by lands within the power-up's first 14 frames.
    F0()->power = 2500;
    Hold(0, 2);
    Close(80);
    StartQuarterCirclePowerUp();
    HarnessPad[1] = PAD_A;
    Hold(0);
    HarnessPad[1] = 0;
    const int hit_at = RunUntil(STATE_HIT_STUN, POWER_UP_FRAMES - 2);
    ASSERT_GT(hit_at, 0) << "hit before the last frame";
    Hold(0, 40);
    EXPECT_GE(F0()->power, 2500) << "nothing spent (taking the hit gains a little)";
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_NONE);
}

}  // namespace
