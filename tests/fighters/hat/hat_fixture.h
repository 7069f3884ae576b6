#pragma once
// hat against ran through the real fight frame: ran's fixture with hat on
// side 0 (same plain boxes, same scripted pads and helpers).

#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/hat/hat.h"
#include "fighters/ran/ran_fixture.h"

namespace hat_test {

using ran_test::BACK;
using ran_test::FWD;

class HatFight : public ran_test::RanFight {
protected:
    HatFight() { own_id = FIGHTER_HAT; }

    // Side 0 high in the air, hanging there (gravity 1 from vy -1), with
    // every air move allowed; the state it is in is left to the caller.
    void Hang(int16_t y = 5000) {
        Fighter* f = F0();
        f->pos_y = y;
        SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, 1, 1, 1);
    }

    // A jump (up with `pad`), run until side 0 has fallen `frames` frames.
    void JumpAndFall(uint8_t pad = PAD_UP, int frames = 1) {
        Hold(0, 2);
        Hold(pad);
        ASSERT_NE(RunUntil(STATE_FALL, 10), -1);
        Hold(0, frames - 1);
    }
};

}  // namespace hat_test
