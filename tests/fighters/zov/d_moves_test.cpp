// zov's power-up through the fight frame: a hit before its last frame costs
// nothing. The power-up paid on its last frame, the heal and the heal's early
// end are rows of the tables in tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "states/effect_spawns.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

constexpr int POWER_UP_FRAMES = 15;

class ZovDMoves : public ZovFight {};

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
