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
