// pat's connect routines, each driven by a real throw of pat's: the command
// throws hold the opponent standing in front, the leap-grabs above pat in
// the air, and the super's launcher takes pat into its rise.

#include "pat_fixture.h"

namespace {

using namespace pat_test;

class PatConnects : public PatFight {
protected:
    // pat in `state` with the opponent caught by it; variant 11 is the super's launcher.
    void Catch(int32_t state, int32_t variant = 0) {
        Start();
        Hold(0, 2);
        F0()->power = 9000;
        Close(80);
        Enter(state);
        Hold(0);
        if (variant != 0) {
            F0()->state.variant = variant;
            F0()->state.step = F0()->state.step_frame = 0;
        }
        for (int i = 0; i < 120 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++i) Hold(0);
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << state;
    }
};

TEST_F(PatConnects, EachThrowHoldsTheOpponentWhereItsRoutineSays) {
    struct Case {
        const char* what;
        int32_t state;
        int32_t variant;  // the move's own variant before the catch (the super's launcher)
        int32_t held_variant;
        int16_t dx;  // the opponent relative to pat on the connect frame
        int16_t dy;
        uint8_t airborne;  // both fighters' posture
    };
    const Case cases[] = {
        {"42 weak grab-slam", PAT_GRAB_SLAM_WEAK, 0, 1, 450, 0, 0},
        {"43 strong grab-slam", PAT_GRAB_SLAM_STRONG, 0, 1, 450, 0, 0},
        {"44 EX grab-slam", PAT_GRAB_SLAM_EX, 0, 1, 450, 0, 0},
        {"45 weak leap-grab", PAT_LEAP_GRAB_WEAK, 0, 2, 450, -1000, 1},
        {"46 strong leap-grab", PAT_LEAP_GRAB_STRONG, 0, 2, 450, -1000, 1},
        {"47 EX leap-grab", PAT_LEAP_GRAB_EX, 0, 2, 450, -1000, 1},
        {"63 the super's launcher", PAT_CHAIN_SUPER, 11, 12, 450, 0, 1},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->power = 9000;
        Close(80);
        Enter(c.state);
        Hold(0);
        if (c.variant != 0) {
            F0()->state.variant = c.variant;
            F0()->state.step = F0()->state.step_frame = 0;
        }
        // The leap-grabs run until the check sees their button let go, then
        // leap; they catch only an opponent off the ground, which jumps first.
        int frames = 0;
        for (; frames < 120 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++frames) {
            const bool jumps = c.held_variant == 2 && F1()->state.current == STATE_STAND;
            HarnessPad[1] = jumps ? PAD_UP : 0;
            Hold(0);
        }
        HarnessPad[1] = 0;
        ASSERT_LT(frames, 120) << c.what << ": never held";
        const Fighter* f = F0();
        EXPECT_EQ(f->state.current, c.state) << c.what;
        EXPECT_EQ(f->state.variant, c.held_variant) << c.what;
        EXPECT_EQ(F1()->pos_x, f->pos_x + f->facing * c.dx) << c.what;
        EXPECT_EQ(F1()->pos_y, f->pos_y + c.dy) << c.what;
        EXPECT_EQ(f->airborne, c.airborne) << c.what;
        EXPECT_EQ(F1()->airborne, c.airborne) << c.what;
        EXPECT_EQ(f->strike_invuln, 1) << c.what;
        EXPECT_EQ(f->ground_throw_invuln, 1) << c.what;
        EXPECT_EQ(F1()->strike_invuln, 1) << c.what;

        // The throw plays out, hurts and lets go.
        const uint16_t life = F1()->life;
        int left = 0;
        for (; left < 600 && F0()->state.current == c.state; ++left) Hold(0);
        EXPECT_LT(left, 600) << c.what;
        EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.what;
        EXPECT_LT(F1()->life, life) << c.what;
        EXPECT_GT(RunUntil(STATE_STAND, 300), 0) << c.what;
    }
}

// The throw's air phase ends on the floor: the frame that finds pat landed
// still plays the spin (or the super's fall), and the slam (sprite 227)
// begins on the next.
TEST_F(PatConnects, TheSlamFollowsTheAirFrameThatFindsPatOnTheFloor) {
    struct Case {
        const char* what;
        int32_t state;
        int32_t variant;  // the catching variant
        bool in_air_phase_step;  // the air phase is the throw's step 2, else the super's variant 13
    };
    const Case cases[] = {
        {"weak grab-slam", PAT_GRAB_SLAM_WEAK, 0, true},
        {"EX grab-slam", PAT_GRAB_SLAM_EX, 0, true},
        {"the super", PAT_CHAIN_SUPER, 11, false},
    };
    for (const Case& c : cases) {
        Catch(c.state, c.variant);
        auto aloft = [&] {
            const StateRecord* s = &F0()->state;
            return c.in_air_phase_step ? s->step == 2 : s->variant == 13;
        };
        int frames = 0;
        while (frames < 600 && !(aloft() && F0()->pos_y == 7599)) {
            Hold(0);
            ++frames;
        }
        ASSERT_LT(frames, 600) << c.what << ": never landed";
        Hold(0);
        EXPECT_NE(F0()->sprite, 227) << c.what << ": the landed frame still spins";
        Hold(0);
        EXPECT_EQ(F0()->sprite, 227) << c.what << ": then the slam";
    }
}

// The lift and the jump declare pat's windows 0: a window already open runs
// on through them rather than being shut.
TEST_F(PatConnects, TheGrabSlamsLiftLeavesAnOpenWindowRunning) {
    Catch(PAT_GRAB_SLAM_WEAK);
    Hold(0, 3);
    ASSERT_EQ(F0()->state.variant, 1);
    ASSERT_EQ(F0()->state.step, 0) << "still lifting";
    F0()->action_windows[ACTION_KIND_SUPER] = 10;
    Hold(0);
    EXPECT_GT(F0()->action_windows[ACTION_KIND_SUPER], 0);
}

}  // namespace
