#pragma once
// men against men (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/fight_fixture.h"
#include "fighters/men/men.h"

namespace men_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

class MenFight : public fight_test::FighterFight {
protected:
    MenFight() : FighterFight(FIGHTER_MEN) {}

    // Side 0 falling from height y with no vertical speed and one of each air
    // move left, after its first frame of the fall.
    void Airborne(int16_t y) {
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->pos_y = y;
        SetMotion(F0(), 0, 0, 0, 1, MOTION_GRAVITY);
        SetAirMoveFlags(F0(), 1, 0, 1, 1);
        SetAirMoveCounts(F0(), 1, 0, 1, 1);
        Hold(0);
    }
};

}  // namespace men_test
