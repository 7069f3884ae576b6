#pragma once
// mak against mak (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/mak/mak.h"

namespace mak_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;
using fight_test::TakeVulnerableBoxes;

class MakFight : public fight_test::FighterFight {
protected:
    MakFight() : FighterFight(FIGHTER_MAK) {}

    // The opponent `distance` ahead (tenths of a pixel), side 0 in `state` from the next frame.
    void EnterAt(int32_t state, int16_t distance) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + distance);
        Enter(state);
    }
};

using fight_test::OPPONENT_FORWARD;

}  // namespace mak_test
