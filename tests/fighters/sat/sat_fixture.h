#pragma once
// sat against sat (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/sat/sat.h"

namespace sat_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class SatFight : public fight_test::FighterFight {
protected:
    SatFight() : FighterFight(FIGHTER_SAT) {}

    // Side 0 in `state` from the next frame, the opponent far ahead and out
    // of reach of every strike; in the air sat hangs high up first.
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

}  // namespace sat_test
