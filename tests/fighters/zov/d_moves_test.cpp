// zov's power-up through the fight frame, paid on its last frame. Its heal
// and the heal's early end are rows of the tables in
// tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "states/effect_spawns.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

constexpr int POWER_UP_FRAMES = 15;

class ZovDMoves : public ZovFight {};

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
