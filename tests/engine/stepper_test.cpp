// The headless stepper with two stand-ins: the world moves as scripted and
// repeats itself byte for byte.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "harness/harness.h"
#include "harness/standin.h"
#include "shell/random.h"

namespace {

// A busy input pattern drawn from a seed of its own, so both runs see the same inputs.
uint8_t PadFor(uint32_t* lcg) {
    *lcg = *lcg * 1103515245u + 12345u;
    uint32_t r = (*lcg >> 16) & 0x7fff;
    static const uint8_t kPads[] = {0,     PAD_RIGHT,        PAD_LEFT,         PAD_DOWN, PAD_UP, PAD_UP | PAD_RIGHT,
                                    PAD_A, PAD_DOWN | PAD_A, PAD_LEFT | PAD_UP};
    return kPads[r % (sizeof kPads)];
}

std::vector<unsigned char> RunScripted(uint32_t seed, int frames) {
    HarnessSetup setup;
    setup.seed = seed;
    setup.fighter_id[0] = FIGHTER_RAN;
    setup.fighter_id[1] = FIGHTER_MIK;
    HarnessStartRound(setup);
    uint32_t lcg[2] = {7, 99};
    for (int i = 0; i < frames; ++i) {
        if (i % 6 == 0) {  // hold each pattern a few frames so moves get going
            HarnessPad[0] = PadFor(&lcg[0]);
            HarnessPad[1] = PadFor(&lcg[1]);
        }
        HarnessStepFight();
    }
    std::vector<unsigned char> bytes(sizeof Battle);
    std::memcpy(bytes.data(), &Battle, sizeof Battle);
    bytes.push_back((unsigned char)(GameRandomState() & 0xff));
    return bytes;
}

TEST(Stepper, SameSeedAndInputsGiveIdenticalWorldBytes) {
    std::vector<unsigned char> a = RunScripted(1234, 600);
    std::vector<unsigned char> b = RunScripted(1234, 600);
    EXPECT_TRUE(a == b);
    // The run really moved the fighters about.
    EXPECT_NE(F0()->pos_x, 6600);
}

TEST(Stepper, StandInWalksJumpsLandsAndStrikes) {
    HarnessStartRound();
    HarnessStepFight();
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->sprite, STANDIN_SPRITE_STAND);

    HarnessPad[0] = PAD_RIGHT;  // toward the opponent
    HarnessStepFight();         // stand reads forward, asks for the walk
    EXPECT_EQ(F0()->state.pending_a, STATE_WALK_FORWARD);
    HarnessStepFight();  // walk entered and stepping
    EXPECT_EQ(F0()->state.current, STATE_WALK_FORWARD);
    EXPECT_EQ(F0()->pos_x, 6640);

    HarnessPad[0] = PAD_UP;
    HarnessStepFight();  // walk asks for the jump
    HarnessStepFight();  // jump entered: gravity motion starts
    EXPECT_EQ(F0()->state.current, STATE_JUMP_UP);
    EXPECT_LT(F0()->pos_y, 7599);
    HarnessPad[0] = 0;
    int frames = 0;
    while (F0()->state.current != STATE_LAND && frames < 200) {
        HarnessStepFight();
        ++frames;
    }
    ASSERT_EQ(F0()->state.current, STATE_LAND);
    EXPECT_EQ(F0()->pos_y, 7599);
    HarnessRunFights(5);
    EXPECT_EQ(F0()->state.current, STATE_STAND);

    HarnessPad[0] = PAD_A;
    HarnessStepFight();
    HarnessStepFight();
    EXPECT_EQ(F0()->state.current, STATE_STAND_A);
    EXPECT_EQ(F0()->attack.flags, (uint32_t)(ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH));
    HarnessRunFights(STANDIN_STRIKE_ACTIVE_FIRST);
    EXPECT_EQ(F0()->attack.active, 1);
}

}  // namespace

namespace {

TEST(Stepper, IntroAndRoundEndRunTheStatesWithoutInputAndPauseStandsStill) {
    HarnessSetup setup;
    setup.entry_state = STATE_INTRO;
    HarnessStartRound(setup);
    HarnessPad[0] = PAD_RIGHT;
    for (int i = 0; i < 25; ++i) HarnessStepIntro();
    EXPECT_EQ(F0()->state.current, STATE_STAND);  // the intro pose ran out by itself
    EXPECT_EQ(F0()->pos_x, 6600);                 // no input reached it
    HarnessStepFight();
    HarnessStepFight();
    EXPECT_EQ(F0()->state.current, STATE_WALK_FORWARD);
    int16_t x = F0()->pos_x;
    StateRecord before = F0()->state;
    for (int i = 0; i < 10; ++i) HarnessStepPause();
    EXPECT_EQ(F0()->pos_x, x);
    EXPECT_EQ(F0()->state.step_frame, before.step_frame);
    HarnessStepRoundEnd();
    EXPECT_EQ(F0()->state.current, STATE_WALK_FORWARD);  // states run on
    EXPECT_NE(F0()->pos_x, x);
}

// Of the world step the pause runs only the sprite default and the window
// expiry: a sprite left undeclared is drawn as sprite 0, and undeclared
// windows close, while nothing else moves.
TEST(Stepper, PauseDefaultsTheSpriteAndClosesUndeclaredWindows) {
    HarnessStartRound();
    ASSERT_EQ(F0()->sprite, -1);
    F0()->action_windows[ACTION_KIND_A] = 255;
    F0()->action_windows[ACTION_KIND_B] = 4;
    const StateRecord before = F0()->state;
    HarnessStepPause();
    EXPECT_EQ(F0()->sprite, 0);
    EXPECT_EQ(F1()->sprite, 0);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_B], 4);
    EXPECT_EQ(F0()->state.pending_a, before.pending_a);  // no state was applied
}

}  // namespace
