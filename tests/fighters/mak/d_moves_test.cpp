// mak's D-button moves through the fight frame: the heal's life and its one
// D window, the heal end carried on from it, and the power-up paid on its
// 14th frame.

#include "engine/gauges.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;

class MakDMoves : public MakFight {};

constexpr int HEAL_FRAMES = 5 + 5 + 25 * 10;

TEST_F(MakDMoves, HealGivesLifeOnlyOnItsStepsFourToTwentyFour) {
    StartHeal(5000);
    std::vector<int> gained_at;
    uint16_t life = F0()->life;
    int frames = 1;  // StartHeal ran the first
    if (life != 5000) gained_at.push_back(0);
    while (F0()->state.current == STATE_HEAL && frames < 400) {
        Hold(0);
        if (F0()->state.current == STATE_HEAL && F0()->life != life) gained_at.push_back(frames);
        life = F0()->life;
        ++frames;
    }
    // Steps 4..24 are frames 30..239: 210 frames of 22.
    ASSERT_EQ(gained_at.size(), 210u);
    EXPECT_EQ(gained_at.front(), 30);
    EXPECT_EQ(gained_at.back(), 239);
    EXPECT_EQ(F0()->life, 5000 + 210 * 22);
    EXPECT_EQ(frames, HEAL_FRAMES + 1) << "and the frame that stands";
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(MakDMoves, DAgainOnlyDuringStepOneEndsTheHealEarly) {
    struct Case {
        int press_frame;  // heal frame on which D is pressed again
        bool ends;
    };
    // Step 1 is frames 5..9; its window is offered on the next frame's pass.
    const Case cases[] = {{5, false}, {6, true}, {10, true}, {11, false}, {40, false}};
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);
        for (int frame = 1; frame < c.press_frame; ++frame) Hold(0);
        Hold(PAD_D);
        EXPECT_EQ(F0()->state.current == STATE_HEAL_END, c.ends) << c.press_frame;
        if (!c.ends) continue;
        // The rest of step 1 and the end's 11 frames, no life on the way.
        int frames = 1;
        while (F0()->state.current == STATE_HEAL_END && frames < 60) {
            Hold(0);
            ++frames;
        }
        EXPECT_EQ(F0()->life, 5000) << c.press_frame;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.press_frame;
        // Step 1 ends with the heal's frame 9, the end's own last step is 11 frames.
        EXPECT_EQ(frames, (10 - c.press_frame) + 11 + 1) << c.press_frame;
    }
}

TEST_F(MakDMoves, PowerUpPaidOnItsFourteenthFrame) {
    Start();
    Hold(0, 2);
    F0()->power = 9000;
    Hold(PAD_DOWN);
    Hold(0);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    // That was its first frame.
    Hold(0, 12);
    EXPECT_EQ(F0()->power, 9000) << "not paid before the 14th frame";
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_NONE);
    Hold(0);
    EXPECT_EQ(F0()->power, 9000 - 2000);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_2000);
    EXPECT_EQ(F0()->power_up_frames, 600);
}

}  // namespace
