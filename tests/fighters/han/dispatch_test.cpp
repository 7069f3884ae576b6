// han's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// and the power-up state no input reaches.

#include "fighters/kit/fighter_kit.h"
#include "han_fixture.h"
#include "shell/input.h"

namespace {

using namespace han_test;

class HanDispatch : public HanFight {};

TEST_F(HanDispatch, NoInputReachesThePowerUp) {
    // The power-up commands of other fighters, D alone and every button, with
    // all windows open: han never enters 102.
    const uint8_t pads[][4] = {
        {PAD_DOWN, PAD_DOWN | FWD, FWD, FWD | PAD_D},
        {PAD_DOWN, 0, PAD_DOWN, PAD_DOWN | PAD_D},
        {0, PAD_D, 0, PAD_D},
        {PAD_B | PAD_C, PAD_A | PAD_D, PAD_C | PAD_D, PAD_A | PAD_B | PAD_C | PAD_D},
    };
    for (const auto& sequence : pads) {
        Start();
        F0()->power = 9000;
        Hold(0, 2);
        for (uint8_t pad : sequence) {
            Hold(pad);
            EXPECT_NE(F0()->state.current, STATE_POWER_UP);
        }
        Hold(0, 30);
        EXPECT_NE(F0()->state.current, STATE_POWER_UP);
        EXPECT_EQ(F0()->power_up_mode, POWER_UP_NONE);
    }
}

}  // namespace
