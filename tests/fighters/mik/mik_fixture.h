#pragma once
// mik against mik (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/mik/mik.h"

namespace mik_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class MikFight : public fight_test::FighterFight {
protected:
    MikFight() : FighterFight(FIGHTER_MIK) {}

    // Side 0 in `state` from the next frame with power to spend, alone (EnterAlone).
    void EnterAlone(int32_t state, bool air = false) {
        FighterFight::EnterAlone(state, air);
        F0()->power = 9000;
    }

    // What the hit pass leaves on an object after a contact.
    static void Contact(GameObject* o, int32_t result) {
        o->attack.result = result;
        o->attack.active = 0;
        o->attack.hits_left = 0;
    }
};

}  // namespace mik_test
