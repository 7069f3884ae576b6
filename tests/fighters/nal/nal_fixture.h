#pragma once
// nal against nal (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/nal/nal.h"

namespace nal_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class NalFight : public fight_test::FighterFight {
protected:
    NalFight() : FighterFight(FIGHTER_NAL) {}
};

using fight_test::OPPONENT_FORWARD;

}  // namespace nal_test
