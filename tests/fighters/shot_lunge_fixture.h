#pragma once
// A fighter of the kit's shot and lunge scripts (fighters/kit/shot_lunge.h:
// lit, mik) through the real fight frame (fight_fixture.h): what their test
// files and the shared rows over them set up alike.

#include "engine/objects.h"
#include "fighters/fight_fixture.h"

namespace shot_lunge_test {

using fight_test::BACK;
using fight_test::FirstObject;
using fight_test::FWD;
using fight_test::ObjectsOf;

class ShotLungeFight : public fight_test::FighterFight {
protected:
    // `object_rise`: how far above the fighter's feet Alone puts an object.
    ShotLungeFight(int32_t fighter, int16_t object_rise) : FighterFight(fighter), object_rise_(object_rise) {}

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

    // Past an EX flash's freeze at once: the fighter, its windows and its objects run on.
    static void LiftFreeze() {
        Fighter* f = F0();
        f->freeze = f->freeze_request = 0;
        f->action_freeze = f->action_freeze_request = 0;
        f->object_freeze = f->object_freeze_request = 0;
    }

    // One of side 0's objects alone on the field, ahead of it and out of everyone's reach.
    GameObject* Alone(int32_t kind, uint8_t arg = 3) {
        EnterAlone(STATE_STAND);
        Hold(0);
        GameObject* o = SpawnObject(F0(), kind, arg, 1, (int16_t)(F0()->pos_x + 640),
                                    (int16_t)(F0()->pos_y - object_rise_), 1);
        EXPECT_NE(o, nullptr);
        return o;
    }

    // For rows over several fighters: side 0 (and 1) become `fighter` afresh.
    void As(int32_t fighter, int16_t object_rise) {
        object_rise_ = object_rise;
        FighterFight::As(fighter);
    }

private:
    int16_t object_rise_;
};

}  // namespace shot_lunge_test
