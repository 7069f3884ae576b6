#pragma once
// sat against sat (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/sat/sat.h"

namespace sat_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class SatFight : public fight_test::FighterFight {
protected:
    SatFight() : FighterFight(FIGHTER_SAT) {}
};

using fight_test::OPPONENT_FORWARD;

}  // namespace sat_test
