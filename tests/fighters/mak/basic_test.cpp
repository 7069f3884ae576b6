// mak's basic moves through the fight frame: the intro by the opponent's id,
// the fall's pictures by speed, the dash's windows, the back dash's hop and
// the victory pose by life. The short states' lengths are rows of
// short_state_rows_test.cpp.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;

class MakBasic : public MakFight {};

TEST_F(MakBasic, IntroByTheOpponentsIdParity) {
    struct Case {
        int32_t opponent;
        int frames;
        int32_t first_sprite;
        int32_t box;
    };
    const Case cases[] = {
        {FIGHTER_RAN, 120 + 11 * 5, 0, 121},           // id 0: the twelve steps
        {FIGHTER_LIT, 180 + 3 * 2 + 3 * 5, 200, 122},  // id 19: the seven
    };
    for (const Case& c : cases) {
        Start(c.opponent, STATE_INTRO);
        int frames = 0;
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            if (i == 0) {
                EXPECT_EQ(F0()->sprite, c.first_sprite) << c.opponent;
                EXPECT_EQ(F0()->box_frame, c.box) << c.opponent;
            }
            if (F0()->state.current != STATE_INTRO) break;
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.opponent;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

// Its band edges are rows of tests/fighters/fall_rows_test.cpp.
TEST_F(MakBasic, FallingFastTwoPicturesTakeTurns) {
    // From 50 down two pictures take turns every five frames of the fall.
    FallWith(60, 0);
    std::vector<int32_t> sprites = {F0()->sprite};
    for (int i = 1; i < 11; ++i) {
        Hold(0);  // no gravity: the speed stays
        sprites.push_back(F0()->sprite);
    }
    EXPECT_EQ(sprites, (std::vector<int32_t>{42, 42, 42, 42, 42, 41, 41, 41, 41, 41, 42}));
}

TEST_F(MakBasic, DashMoveWindowOpensOnItsEleventhFrame) {
    Start();
    Hold(0, 2);
    Enter(STATE_DASH);
    // Frames 1..10: letting go does not end the dash; the 11th frame's window does.
    int frames = 0;
    for (int i = 0; i < 30 && F0()->state.current != STATE_DASH_STOP; ++i) {
        Hold(0);
        if (F0()->state.current == STATE_DASH) ++frames;
    }
    EXPECT_EQ(frames, 11) << "the move window first declared on the dash's 11th frame";
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP);
    // The jump window is open from the first frame.
    Start();
    Hold(0, 2);
    Enter(STATE_DASH);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_DASH);
    Hold(PAD_UP);
    EXPECT_EQ(F0()->state.current, STATE_JUMP_UP);
}

TEST_F(MakBasic, JumpLeavesOneAirJumpAndOneAirNormal) {
    Start();
    Hold(0, 2);
    Hold(PAD_UP, 2);
    ASSERT_EQ(F0()->state.current, STATE_JUMP_UP);
    for (int i = 0; i < 12; ++i) Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_UP);
    EXPECT_EQ(F0()->state.current, STATE_AIR_JUMP_UP) << "the first air jump";
    for (int i = 0; i < 12; ++i) Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_UP);
    EXPECT_EQ(F0()->state.current, STATE_FALL) << "no second air jump";
}

TEST_F(MakBasic, WinPoseByThreeQuartersOfTheMaximumLife) {
    struct Case {
        uint16_t life;
        int32_t first;
        int32_t box;
    };
    const Case cases[] = {{7876, 297, 124}, {7875, 294, 123}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_WIN);
        Hold(0);
        EXPECT_EQ(F0()->sprite, c.first) << c.life;
        EXPECT_EQ(F0()->box_frame, c.box) << c.life;
        // Chosen once: a life that changes during the pose keeps its row.
        F0()->life = c.life == 7875 ? 10500 : 100;
        Hold(0, 60);
        EXPECT_EQ(F0()->sprite, c.first + 2) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_WIN);
    }
}

}  // namespace
