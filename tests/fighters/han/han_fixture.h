#pragma once
// han against han (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/han/han.h"

namespace han_test {

using fight_test::BACK;
using fight_test::FWD;

class HanFight : public fight_test::FighterFight {
protected:
    HanFight() : FighterFight(FIGHTER_HAN) {}
};

using fight_test::OPPONENT_FORWARD;

}  // namespace han_test
