#pragma once
// mar against mar (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/mar/mar.h"

namespace mar_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

class MarFight : public fight_test::FighterFight {
protected:
    MarFight() : FighterFight(FIGHTER_MAR) {}

    // Live objects of `kind` owned by side 0.
    static int ObjectsOfKind(int32_t kind) {
        int count = 0;
        for (const GameObject& o : Battle.objects) {
            if (o.type == kind && o.owner == 0) ++count;
        }
        return count;
    }

    static GameObject* FirstObjectOfKind(int32_t kind) {
        for (GameObject& o : Battle.objects) {
            if (o.type == kind && o.owner == 0) return &o;
        }
        return nullptr;
    }

    // The opponent far away, side 0 in `state` from the next frame.
    void EnterAlone(int32_t state, bool air = false) {
        Start();
        if (air) Hanging();
        else Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        Enter(state);
    }

    // Fills every free object slot with a stand-in owned by the opponent.
    static void FillObjectTable() {
        while (SpawnObject(F1(), 200, 0, 0, 8000, 7599, 1) != nullptr) {
        }
    }
};

using fight_test::OPPONENT_FORWARD;

}  // namespace mar_test
