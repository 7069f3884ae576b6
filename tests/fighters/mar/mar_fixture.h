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
};

// The side-1 opponent, on the right, faces left: its forward is left.
constexpr uint8_t OPPONENT_FORWARD = PAD_LEFT;

}  // namespace mar_test
