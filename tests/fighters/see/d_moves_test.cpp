// see's power-up paid on its first frame. Its heal and the heal's early end
// are rows of the tables in tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "see_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace see_test;

constexpr int POWER_UP_FRAMES = 15;

class SeeDMoves : public SeeFight {};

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
