#pragma once
// tad against tad (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/tad/tad.h"

namespace tad_test {

using fight_test::BACK;
using fight_test::FWD;

class TadFight : public fight_test::FighterFight {
protected:
    TadFight() : FighterFight(FIGHTER_TAD) {}

    // The opponent far away and out of reach, side 0 in `state` from the next frame.
    void EnterAlone(int32_t state, bool air = false) {
        Start();
        if (air) Hanging();
        else Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        fight_test::TakeVulnerableBoxes(F1());
        Enter(state);
    }
};

// The side-1 opponent, on the right, faces left: its forward is left.
constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;

}  // namespace tad_test
