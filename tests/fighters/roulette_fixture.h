#pragma once
// A fighter of the kit's roulette family (fighters/kit/roulette_fighters.h:
// han, tad) through the real fight frame (fight_fixture.h): what the shared
// rows over them set up alike.

#include "fighters/fight_fixture.h"
#include "fighters/han/han.h"
#include "fighters/tad/tad.h"

namespace roulette_test {

class RouletteFight : public fight_test::FighterFight {
protected:
    RouletteFight() : FighterFight(FIGHTER_HAN) {}
};

}  // namespace roulette_test
