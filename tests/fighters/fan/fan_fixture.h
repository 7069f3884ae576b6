#pragma once
// fan against fan (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fan/fan.h"
#include "fighters/fight_fixture.h"

namespace fan_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

class FanFight : public fight_test::FighterFight {
protected:
    FanFight() : FighterFight(FIGHTER_FAN) {}

    // Objects of `kind` side 0 owns.
    static int CountObjects(int32_t kind) {
        int count = 0;
        for (const GameObject& o : Battle.objects) count += (o.type == kind && o.owner == 0) ? 1 : 0;
        return count;
    }
};

// The side-1 opponent, on the right, faces left: its forward is left.
constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;

}  // namespace fan_test
