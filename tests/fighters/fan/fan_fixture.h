#pragma once
// fan against fan (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fan/fan.h"
#include "fighters/fight_fixture.h"

namespace fan_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

class FanFight : public fight_test::FighterFight {
protected:
    FanFight() : FighterFight(FIGHTER_FAN) {}

    // Objects of `kind` side 0 owns.
    static int CountObjects(int32_t kind) {
        int count = 0;
        for (const GameObject& o : Battle.objects) count += (o.type == kind && o.owner == 0) ? 1 : 0;
        return count;
    }

    // Side 0 in `state` from the next frame with power to spend, alone (EnterAlone).
    void EnterAlone(int32_t state, bool air = false) {
        FighterFight::EnterAlone(state, air);
        F0()->power = 9000;
    }

    // Every free object slot taken by a kind of the opponent's that nothing runs.
    static void FillObjectTable() {
        while (SpawnObject(F1(), 99, 0, 0, 100, 100, 1) != nullptr) {
        }
    }

    // What the hit pass leaves on an object after a contact.
    static void Contact(GameObject* o, int32_t result) {
        o->attack.result = result;
        o->attack.active = 0;
        o->attack.hits_left = 0;
    }
};

using fight_test::OPPONENT_FORWARD;

}  // namespace fan_test
