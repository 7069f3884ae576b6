// hat's grabs through the fight frame: each grab's clean hit runs its connect
// routine, which holds the opponent in state 77 at the grab's offset on that
// very frame; the grab then plays its throw.

#include "hat_fixture.h"

namespace {

using namespace hat_test;

class HatConnects : public HatFight {};

TEST_F(HatConnects, EachGrabHoldsTheOpponentAtItsOffsetOnTheConnectFrame) {
    struct Case {
        const char* what;
        int32_t state;
        bool air;
        int16_t dx;  // the opponent's place relative to hat on the connect frame
        int16_t dy;
        bool stays;  // the super stops the opponent where it was caught
    };
    const Case cases[] = {
        {"39 weak grab", HAT_GRAB_WEAK, false, 3200, 0, false},
        {"40 strong grab lifts", HAT_GRAB_STRONG, false, 3000, -2400, false},
        {"41 EX grab lifts", HAT_GRAB_EX, false, 3000, -2400, false},
        {"44 EX breaker's throw", HAT_BREAKER_EX, false, 900, 0, false},
        {"51 weak air grab, below", HAT_AIR_GRAB_WEAK, true, 1100, 2600, false},
        {"52 strong air grab, level", HAT_AIR_GRAB_STRONG, true, 3300, -100, false},
        {"53 EX air grab, below", HAT_AIR_GRAB_EX, true, 1500, 1800, false},
        {"63 super", HAT_SUPER, false, 0, 0, true},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->power = 3000;
        F0()->pos_x = 6000;
        Close(80);
        Enter(c.state);
        if (c.air) Hang(3000);
        // The EX breaker leaps onto the opponent and throws from there; the
        // super reaches out high in the air, where the opponent is kept level.
        const int16_t ahead = c.state == HAT_BREAKER_EX ? 400 : 800;
        const bool level = c.air || c.state == HAT_SUPER;
        int16_t caught_x = 0;
        int16_t caught_y = 0;
        int frames = 0;
        for (; frames < 150 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++frames) {
            F1()->pos_x = (int16_t)(F0()->pos_x + ahead);
            if (level) F1()->pos_y = F0()->pos_y;
            if (c.air) F0()->motion = MotionRecord{0, -1, 0, 1, 0, MOTION_GRAVITY};  // hanging high
            caught_x = F1()->pos_x;
            caught_y = F1()->pos_y;
            Hold(0);
        }
        ASSERT_LT(frames, 150) << c.what << ": never held";
        Fighter* f = F0();
        EXPECT_EQ(f->state.current, c.state) << c.what;
        EXPECT_EQ(f->state.variant, 1) << c.what;
        EXPECT_EQ(f->strike_invuln, 1) << c.what;
        if (c.stays) {
            EXPECT_EQ(F1()->pos_x, caught_x) << c.what;
            EXPECT_EQ(F1()->pos_y, caught_y) << c.what;
        } else {
            EXPECT_EQ(F1()->pos_x, f->pos_x + f->facing * c.dx) << c.what;
            EXPECT_EQ(F1()->pos_y, f->pos_y + c.dy) << c.what;
        }
        // Both out of reach with every window shut, whatever the opponent was doing.
        EXPECT_EQ(F1()->strike_invuln, 1) << c.what;
        EXPECT_EQ(F1()->action_windows[ACTION_KIND_A], 0) << c.what;

        // The throw plays out and lets go of a hurt opponent.
        const int16_t life = F1()->life;
        int left = 0;
        for (; left < 800 && F0()->state.current == c.state; ++left) Hold(0);
        EXPECT_LT(left, 800) << c.what;
        EXPECT_EQ(F0()->state.current, c.air ? STATE_FALL : STATE_STAND) << c.what;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.what;
        EXPECT_LT(F1()->life, life) << c.what;
    }
}

TEST_F(HatConnects, AGrabThatIsGuardedOrWhiffsPlaysOutItsAttempt) {
    // The strong grab can be guarded standing, the weak one cannot.
    struct Case {
        const char* what;
        int32_t state;
        int16_t ahead;
        bool guard;
        int frames;  // the attempt's length when nothing freezes it; 0 not looked at
        bool held;
    };
    const Case cases[] = {
        {"strong grab guarded", HAT_GRAB_STRONG, 800, true, 0, false},
        {"weak grab through a standing guard", HAT_GRAB_WEAK, 800, true, 0, true},
        {"weak grab out of reach", HAT_GRAB_WEAK, 3000, false, 42, false},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->pos_x = 6000;
        Close(80);
        Enter(c.state);
        Hold(0);
        int frames = 0;
        bool held = false;
        bool guarded = false;
        for (; frames < 100 && F0()->state.current == c.state && F0()->state.variant == 0; ++frames) {
            F1()->pos_x = (int16_t)(F0()->pos_x + c.ahead);
            HarnessPad[1] = c.guard ? PAD_RIGHT : 0;  // side 1 faces left: right is back
            Hold(0);
            held = held || F1()->state.current == STATE_HELD_BY_OPPONENT;
            guarded = guarded || F1()->state.current == STATE_STAND_GUARD_IMPACT;
        }
        EXPECT_EQ(held, c.held) << c.what;
        EXPECT_EQ(guarded, c.guard && !c.held) << c.what;
        if (!c.held) { EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what; }
        if (c.frames != 0) { EXPECT_EQ(frames, c.frames) << c.what; }
    }
}

}  // namespace
