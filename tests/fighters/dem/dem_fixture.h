#pragma once
// dem against dem (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/objects.h"
#include "fighters/dem/dem.h"
#include "fighters/fight_fixture.h"

namespace dem_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class DemFight : public fight_test::FighterFight {
protected:
    DemFight() : FighterFight(FIGHTER_DEM) {}

    // Side 0 in `state` from the next frame, the opponent far ahead and out
    // of reach of every strike.
    void EnterAlone(int32_t state) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        fight_test::TakeVulnerableBoxes(F1());
        Enter(state);
    }

    // Every object slot but `free_slots` taken by inert objects of side 1.
    static void FillObjects(int free_slots) {
        for (int i = 0; i < OBJECT_SLOTS - 1 - free_slots; ++i) {
            GameObject* o = &Battle.objects[i];
            if (o->type != OBJECT_KIND_FREE) continue;
            *o = GameObject{};
            o->owner = 1;
            o->owner_slot = 1;
            o->type = 2;  // no kind of dem's or of the opponent's updater
            o->param = 7;
            o->sprite = -1;
            o->box_frame = -1;
        }
    }
    static void FreeObjects() {
        for (GameObject& o : Battle.objects) {
            if (o.owner == 1 && o.type == 2) o.type = OBJECT_KIND_DELETED;
        }
    }
};

}  // namespace dem_test
