#pragma once
// esc against esc (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"
#include "fighters/fight_fixture.h"

namespace esc_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class EscFight : public fight_test::FighterFight {
protected:
    EscFight() : FighterFight(FIGHTER_ESC) {}

    // The opponent `distance` ahead of side 0 standing, in reach of a grab of 3200.
    void OpponentAt(int distance) {
        Hold(0, 2);
        F0()->pos_x = 6000;
        F1()->pos_x = (int16_t)(6000 + distance);
        F0()->opponent_side = 1;
        F1()->opponent_side = -1;
    }
};

}  // namespace esc_test
