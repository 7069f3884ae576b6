#pragma once
// mik against mik (or another fighter) through the real fight frame
// (shot_lunge_fixture.h).

#include "fighters/mik/mik.h"
#include "fighters/shot_lunge_fixture.h"

namespace mik_test {

using namespace shot_lunge_test;

class MikFight : public ShotLungeFight {
protected:
    // Its objects stand 640 above its feet in Alone.
    MikFight() : ShotLungeFight(FIGHTER_MIK, 640) {}
};

}  // namespace mik_test
