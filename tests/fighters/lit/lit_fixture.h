#pragma once
// lit against lit (or another fighter) through the real fight frame
// (shot_lunge_fixture.h).

#include "fighters/lit/lit.h"
#include "fighters/shot_lunge_fixture.h"

namespace lit_test {

using namespace shot_lunge_test;

class LitFight : public ShotLungeFight {
protected:
    // Its objects stand 960 above its feet in Alone.
    LitFight() : ShotLungeFight(FIGHTER_LIT, 960) {}
};

}  // namespace lit_test
