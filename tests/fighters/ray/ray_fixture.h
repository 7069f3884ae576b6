#pragma once
// ray through the real fight frame, against ran unless a test says otherwise.
// The helpers of ran's fixture (plain boxes, scripted pads, entering states)
// serve here too; only the fighter on side 0 differs.

#include "engine/objects.h"
#include "fighters/ran/ran_fixture.h"
#include "fighters/ray/ray.h"

namespace ray_test {

using ran_test::BACK;
using ran_test::FWD;

class RayFight : public ran_test::RanFight {
protected:
    RayFight() { own_id = FIGHTER_RAY; }

    static void SecondForm(Fighter* f = F0()) { SetRayForm(f, RAY_SECOND_FORM); }

    static int CountObjects(int32_t kind, int side = 0) {
        int n = 0;
        for (const GameObject& o : Battle.objects) n += (o.owner == side && o.type == kind) ? 1 : 0;
        return n;
    }

    static GameObject* FindObject(int32_t kind, int side = 0) {
        for (GameObject& o : Battle.objects) {
            if (o.owner == side && o.type == kind) return &o;
        }
        return nullptr;
    }
};

}  // namespace ray_test
