// tad's D moves and its power cancel through the fight frame: the heal's
// life and length, the frame its early end is first offered, and the ground
// power cancel that ends in a forward air jump with every air move granted.
// The power-up that nothing asks for is a row of
// tests/fighters/d_move_rows_test.cpp.

#include <vector>

#include "engine/gauges.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;

class TadDMoves : public TadFight {};

TEST_F(TadDMoves, HealRunsToItsEndGainingUpToItsLife) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 27 a frame for 220 frames (steps 1 to 22): 5940, capped at 20000.
    const Case cases[] = {{1000, 1000 + 5940}, {16000, 20000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        EXPECT_EQ(FramesIn(STATE_HEAL, 300), 230) << c.life;
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.life;
    }
}

TEST_F(TadDMoves, SecondDEndsTheHealFromItsSixthFrame) {
    struct Case {
        int wait;  // frames after the heal's first before D
        bool ends;
    };
    // The D window is declared on heal frames 5..9 and offered a frame later.
    const Case cases[] = {{4, false}, {5, true}, {9, true}, {10, false}};
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);  // heal frame 0
        Hold(0, c.wait);
        Hold(PAD_D);
        EXPECT_EQ(F0()->state.current == STATE_HEAL_END, c.ends) << c.wait;
        if (!c.ends) continue;
        int frames = 1;
        while (F0()->state.current == STATE_HEAL_END && frames < 40) {
            Hold(0);
            if (F0()->state.current == STATE_HEAL_END) ++frames;
        }
        EXPECT_EQ(frames, 9 - c.wait + 11) << "the rest of the heal's first step, then 11 frames";
        EXPECT_EQ(F0()->life, 5000);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(TadDMoves, GroundPowerCancelEndsInAForwardAirJumpWithEveryAirMove) {
    Hold(0, 2);
    F0()->power = 9000;
    Enter(STATE_POWER_CANCEL);
    ASSERT_GT(RunUntil(STATE_POWER_CANCEL, 3), 0);
    ASSERT_GT(RunUntil(STATE_AIR_JUMP_FORWARD, 120), 0);
    const uint8_t counts[] = {2 - 1, 2, 1, 1};  // the air jump itself spent one of two
    for (int move = 0; move < 4; ++move) {
        EXPECT_EQ(F0()->air_move_flags[move], 1) << move;
        EXPECT_EQ(F0()->air_move_counts[move], counts[move]) << move;
    }
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 1) << "the forward jump's pictures";
}

}  // namespace
