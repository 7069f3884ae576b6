#pragma once
// see against see (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/see/see.h"

namespace see_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

class SeeFight : public fight_test::FighterFight {
protected:
    SeeFight() : FighterFight(FIGHTER_SEE) {}
};

using fight_test::OPPONENT_FORWARD;

}  // namespace see_test
