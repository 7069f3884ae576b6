#pragma once
// shi against shi (or another fighter) through the real fight frame
// (fight_fixture.h).

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/fight_fixture.h"
#include "fighters/shi/shi.h"

namespace shi_test {

using fight_test::BACK;
using fight_test::EffectsOfFrame;
using fight_test::FWD;

class ShiFight : public fight_test::FighterFight {
protected:
    ShiFight() : FighterFight(FIGHTER_SHI) {}

    // The first live object of `kind`, or null.
    static GameObject* FindObject(int32_t kind) {
        for (GameObject& o : Battle.objects) {
            if (o.type == kind) return &o;
        }
        return nullptr;
    }

    static int CountObjects(int32_t kind) {
        int n = 0;
        for (const GameObject& o : Battle.objects) n += o.type == kind ? 1 : 0;
        return n;
    }

    // Side 0 high in the air, falling slowly with one of each air move left.
    void Airborne(int16_t y = 4000) {
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->pos_y = y;
        SetMotion(F0(), 0, 0, 0, 1, MOTION_GRAVITY);
        SetAirMoveFlags(F0(), 1, 1, 1, 1);
        SetAirMoveCounts(F0(), 1, 1, 1, 1);
        Hold(0);
    }
};

using fight_test::OPPONENT_FORWARD;

}  // namespace shi_test
