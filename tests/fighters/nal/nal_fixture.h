#pragma once
// nal against nal (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/nal/nal.h"

namespace nal_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class NalFight : public fight_test::FighterFight {
protected:
    NalFight() : FighterFight(FIGHTER_NAL) {}

    // Side 0 in `state` from the next frame, the opponent far ahead and out
    // of reach of every strike.
    void EnterAlone(int32_t state) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        fight_test::TakeVulnerableBoxes(F1());
        Enter(state);
    }
};

// The side-1 opponent, on the right, faces left: its forward is left.
constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;

}  // namespace nal_test
