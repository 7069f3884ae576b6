#pragma once
// tig against tig (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/tig/tig.h"

namespace tig_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;
using fight_test::TakeVulnerableBoxes;

class TigFight : public fight_test::FighterFight {
protected:
    TigFight() : FighterFight(FIGHTER_TIG) {}
};

}  // namespace tig_test
