// shi's D-button moves through the fight frame: the heal's life all at once,
// its early end and a carried step past its table, and the power-up paid on
// its sixth frame.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "shi_fixture.h"

namespace {

using namespace shi_test;

class ShiDMoves : public ShiFight {};

TEST_F(ShiDMoves, HealGivesTwoThousandAtOnceOnFrame79) {
    struct Case {
        const char* what;
        uint16_t life;
        int cut_after;  // frames of the heal before it is ended, -1 never
        uint16_t gained;
    };
    const Case cases[] = {
        {"whole heal", 5000, -1, 2000},
        {"near the maximum", 9000, -1, 1000},
        {"ended before frame 79", 5000, 79, 0},
        {"ended after frame 79", 5000, 80, 2000},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_HEAL);
        int gained_on = -1;
        Hold(0);  // frame 0
        for (int frame = 1; frame < 100 && F0()->state.current == STATE_HEAL; ++frame) {
            if (frame == c.cut_after) Enter(STATE_STAND);
            const uint16_t before = F0()->life;
            Hold(0);
            if (F0()->life != before) gained_on = frame;
        }
        EXPECT_EQ(F0()->life, c.life + c.gained) << c.what;
        if (c.gained != 0) {
            EXPECT_EQ(gained_on, 79) << c.what;
        }
    }
}

TEST_F(ShiDMoves, HealEndCarriesTheHealsStepOn) {
    struct Case {
        const char* what;
        int32_t step;
        int32_t frame;
        int frames;
    };
    const Case cases[] = {
        {"from step 1, frame 1", 1, 1, 15},  // the rest of an 11-frame step, then 5
        {"from step 1, frame 4", 1, 4, 12},
        {"from step 2, frame 0", 2, 0, 5},
        {"carried past its steps", 11, 0, 1},  // ends at once
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(STATE_HEAL);
        Hold(0);
        *HealStep(&F0()->state) = c.step;
        *HealFrame(&F0()->state) = c.frame;
        Enter(STATE_HEAL_END, true);
        Hold(0);
        EXPECT_EQ(FramesIn(STATE_HEAL_END, 30), c.frames) << c.what;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what;
        EXPECT_EQ(F0()->life, 10000) << c.what;
    }
}

TEST_F(ShiDMoves, DAgainEarlyInTheHealEndsIt) {
    Hold(0, 2);
    Enter(STATE_HEAL);
    Hold(0, 6);  // into step 1, where D is offered
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_D], 1);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0);
    Hold(PAD_D);
    EXPECT_EQ(F0()->state.current, STATE_HEAL_END);
}

TEST_F(ShiDMoves, PowerUpIsPaidOnItsSixthFrame) {
    struct Case {
        const char* what;
        int cut_after;  // frames before it is ended, -1 never
        uint16_t power;
        int32_t mode;
    };
    const Case cases[] = {
        {"whole", -1, 500, POWER_UP_COST_500},
        {"cut after 5 frames", 5, 1000, POWER_UP_NONE},
        {"cut after 6 frames", 6, 500, POWER_UP_COST_500},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->power = 1000;
        Enter(STATE_POWER_UP);
        int frames = 0;
        for (; frames < 40; ++frames) {
            if (frames == c.cut_after) Enter(STATE_STAND);
            Hold(0);
            if (F0()->state.current != STATE_POWER_UP) break;
        }
        EXPECT_EQ(F0()->power, c.power) << c.what;
        EXPECT_EQ(F0()->power_up_mode, c.mode) << c.what;
        if (c.cut_after < 0) {
            EXPECT_EQ(frames, 25) << c.what;
        }
    }
}

}  // namespace
