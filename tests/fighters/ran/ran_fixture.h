#pragma once
// ran against ran through the real fight frame (fight_fixture.h).

#include "fighters/fight_fixture.h"
#include "fighters/ran/ran.h"

namespace ran_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::LoadPlainBoxes;
using fight_test::ObjectsOf;
using fight_test::SetBox;
using fight_test::TakeVulnerableBoxes;

class RanFight : public fight_test::FighterFight {
protected:
    RanFight() : FighterFight(FIGHTER_RAN) {}
};

}  // namespace ran_test
