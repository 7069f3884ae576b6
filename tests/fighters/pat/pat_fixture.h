#pragma once
// pat against pat (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/pat/pat.h"

namespace pat_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

constexpr uint16_t PAT_LIFE = 15000;

class PatFight : public fight_test::FighterFight {
protected:
    PatFight() : FighterFight(FIGHTER_PAT) {}

    // down, neutral, down + D from standing: the power-up command.
    void EnterPowerUpCommand() {
        Hold(PAD_DOWN);
        Hold(0);
        Hold(PAD_DOWN | PAD_D);
    }

    // One whole power-up from standing back to standing.
    void PowerUpOnce() {
        EnterPowerUpCommand();
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
        ASSERT_GT(RunUntil(STATE_STAND, 60), 0);
    }
};

using fight_test::OPPONENT_FORWARD;

}  // namespace pat_test
