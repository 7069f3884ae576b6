#pragma once
// zov against zov (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/zov/zov.h"

namespace zov_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;
using fight_test::TakeVulnerableBoxes;

class ZovFight : public fight_test::FighterFight {
protected:
    ZovFight() : FighterFight(FIGHTER_ZOV) {}
};

using fight_test::OPPONENT_FORWARD;

}  // namespace zov_test
