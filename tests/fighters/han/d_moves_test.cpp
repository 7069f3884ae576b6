// han's D moves through the fight frame: the heal's life and length, and its
// early end that carries the heal's counters on. The power-up that nothing
// asks for is a row of tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "han_fixture.h"

namespace {

using namespace han_test;

class HanDMoves : public HanFight {};

TEST_F(HanDMoves, HealRunsToItsEndGainingUpToItsLife) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 27 a frame for 220 frames (steps 1 to 22): 5940, capped at 10000.
    const Case cases[] = {{1000, 1000 + 5940}, {10000, 10000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        EXPECT_EQ(FramesIn(STATE_HEAL, 300), 230)
            << c.life;  // its first frame ran already; the count ends on the frame it stands
        EXPECT_EQ(F0()->life, c.after) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.life;
    }
}

TEST_F(HanDMoves, HealEndCarriesTheHealsStepOnWithoutLife) {
    StartHeal(5000);  // heal frame 0
    Hold(0, 5);       // frames 1..5: D is offered from frame 5
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    std::vector<int32_t> sprites = {F0()->sprite};
    while (F0()->state.current == STATE_HEAL_END && sprites.size() < 40) {
        Hold(0);
        if (F0()->state.current == STATE_HEAL_END) sprites.push_back(F0()->sprite);
    }
    // Heal frames 6..9 of step 0, then 11 frames of the end's step 1.
    std::vector<int32_t> expected(4, 279);
    expected.insert(expected.end(), 11, 280);
    EXPECT_EQ(sprites, expected);
    EXPECT_EQ(F0()->life, 5000);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

}  // namespace
