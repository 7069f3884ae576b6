// sat's D-button moves through the fight frame: the heal's 25 a frame over 80
// frames, the heal end that D starts only in the heal's third step, and the
// power-up paid on its sixth frame.

#include <vector>

#include "engine/gauges.h"
#include "sat_fixture.h"

namespace {

using namespace sat_test;

constexpr int HEAL_FRAMES = 2 + 3 + 5 + 3 * 5 + 16 * 5 + 3 + 3 + 3 + 2;  // 116
constexpr int HEAL_FIRST_LIFE_FRAME = 2 + 3 + 5 + 3 * 5;                 // step 8, frame 0

class SatDMoves : public SatFight {
protected:
    // down, neutral, down + D
    void StartPowerUp() {
        Hold(0, 2);
        Hold(PAD_DOWN);
        Hold(0);
        Hold(PAD_DOWN | PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    }
};

TEST_F(SatDMoves, HealGivesTwentyFiveAFrameForEightyFrames) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    const Case cases[] = {{5000, 7000}, {9000, 10000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        std::vector<int> gain_frames;
        uint16_t life = c.life;
        int frame = 0;
        for (; frame < 200 && F0()->state.current == STATE_HEAL; ++frame) {
            if (F0()->life != life) gain_frames.push_back(frame);  // heal frames 0..frame have run
            life = F0()->life;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES) << c.life;
        EXPECT_EQ(F0()->life, c.after) << c.life;
        if (c.life == 5000) {
            ASSERT_EQ(gain_frames.size(), 80u);
            EXPECT_EQ(gain_frames.front(), HEAL_FIRST_LIFE_FRAME);
            EXPECT_EQ(gain_frames.back(), HEAL_FIRST_LIFE_FRAME + 79);
        }
    }
}

TEST_F(SatDMoves, DInTheHealsThirdStepEndsItBeforeAnyLife) {
    struct Case {
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end, 0: D does nothing
    };
    // The D window is declared on step 2 (frames 5..9) and seen a frame later:
    // the heal end goes on from step 2's second frame (10 + 3 + 2 frames) down
    // to step 3's first (3 + 2).
    const Case cases[] = {{5, 0}, {6, 15}, {8, 13}, {10, 5}, {11, 0}};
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
        EXPECT_EQ(RunUntil(STATE_STAND, 40), c.end_frames) << c.press;
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(SatDMoves, PowerUpIsPaidOnItsSixthFrameWhateverThePowerThen) {
    struct Case {
        uint16_t power_after_entry;
        uint16_t paid_down_to;
    };
    const Case cases[] = {{9000, 6000}, {2000, 0}};
    for (const Case& c : cases) {
        Start();
        F0()->power = 9000;
        StartPowerUp();
        F0()->power = c.power_after_entry;
        for (int frame = 1; frame <= 5; ++frame) {
            Hold(0);
            if (frame < 5) { EXPECT_EQ(F0()->power, c.power_after_entry) << frame; }
        }
        EXPECT_EQ(F0()->power, c.paid_down_to);
        EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_3000);
        EXPECT_EQ(F0()->power_up_frames, 1200);
        EXPECT_EQ(F0()->strike_invuln != 0, true) << "out of reach until it has paid";
        // Both fighters stand frozen for the flash, then sat stands up.
        EXPECT_GT(RunUntil(STATE_STAND, 120), 60);
    }
}

}  // namespace
