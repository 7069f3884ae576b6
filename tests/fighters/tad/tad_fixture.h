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
};

using fight_test::OPPONENT_FORWARD;

}  // namespace tad_test
