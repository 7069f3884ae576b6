// sat's command throws through real catches: each connect routine holds the
// opponent, the hold draws it in, strikes it once through its invulnerability
// and sets the markers; and what the detonations pay and set off.

#include <vector>

#include "fighters/sat/sat_states.h"
#include "sat_fixture.h"

namespace {

using namespace sat_test;

// The catch's frame, hold steps 0..3, then step 4's frame 0.
constexpr int HOLD_STRIKE_FRAME = 1 + 5 + 5 + 3 + 15;

class SatMarks : public SatFight {
protected:
    // The opponent standing 80 pixels in front of sat, which starts `state`.
    void Attempt(int32_t state, bool powered) {
        Start();
        Hold(0, 2);
        Close(80);
        F0()->power = 9000;
        if (powered) F0()->power_up_mode = POWER_UP_COST_3000;
        Enter(state);
    }
};

TEST_F(SatMarks, EachThrowCatchesDrawsTheOpponentInAndStrikesOnceSettingItsMarkers) {
    struct Case {
        int32_t state;
        bool powered;
        int32_t marker;
        int markers;
    };
    const Case cases[] = {
        {SAT_MARK_THROW_WEAK, false, SAT_OBJ_MARKER_WEAK, 1},
        {SAT_MARK_THROW_STRONG, false, SAT_OBJ_MARKER_STRONG, 1},
        {SAT_MARK_THROW_EX, false, SAT_OBJ_MARKER_EX, 3},
        {SAT_MARK_THROW_WEAK, true, SAT_OBJ_MARKER_WEAK, 2},
        {SAT_MARK_THROW_STRONG, true, SAT_OBJ_MARKER_STRONG, 2},
        {SAT_MARK_THROW_EX, true, SAT_OBJ_MARKER_EX, 6},
    };
    for (const Case& c : cases) {
        Attempt(c.state, c.powered);
        int waited = 0;
        while (F1()->state.current != STATE_HELD_BY_OPPONENT && waited < 80) {
            Hold(0);
            ++waited;
        }
        ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT) << c.state;
        ASSERT_EQ(F0()->state.current, c.state) << c.state;
        ASSERT_EQ(F0()->state.variant, 1) << c.state << ": the hold";
        // Out of reach of everything: only the auto-hit strike can land.
        std::vector<int> apart;
        int strike_frame = 0;
        const uint16_t life = F1()->life;
        for (int frame = 1; frame <= HOLD_STRIKE_FRAME + 5 && strike_frame == 0; ++frame) {
            Hold(0);
            if (frame <= 8) apart.push_back(F1()->pos_x - F0()->pos_x);
            if (F1()->life != life) strike_frame = frame;
            EXPECT_EQ(ObjectsOf(c.marker), strike_frame == 0 ? 0 : c.markers) << c.state;
        }
        // Drawn to 800 on the catch and through step 0, to 450 from step 1.
        EXPECT_EQ(apart, (std::vector<int>{800, 800, 800, 800, 800, 450, 450, 450})) << c.state;
        EXPECT_EQ(strike_frame, HOLD_STRIKE_FRAME) << c.state;
        EXPECT_GT(life - F1()->life, 0) << c.state;
        // One catch's markers share their place on the opponent.
        const GameObject* first = FirstObject(c.marker);
        ASSERT_NE(first, nullptr);
        for (const GameObject& o : Battle.objects) {
            if (o.type != c.marker) continue;
            EXPECT_EQ(o.pos_x, first->pos_x) << c.state;
            EXPECT_EQ(o.pos_y, first->pos_y) << c.state;
        }
    }
}

TEST_F(SatMarks, AThrowWithAnUnknownPartRunsNothing) {
    Attempt(SAT_MARK_THROW_WEAK, false);
    Hold(0, 3);
    ASSERT_EQ(F0()->state.current, SAT_MARK_THROW_WEAK);
    ExpectUnknownVariantRunsNothing(2);
}

TEST_F(SatMarks, TheExThrowFreezesAtItsFlashAndTheExDetonationDoesNot) {
    struct Case {
        int32_t state;
        int frozen;  // frames the opponent stood frozen
        int paid;
    };
    const Case cases[] = {{SAT_MARK_THROW_EX, 60, 1000}, {SAT_DETONATE_EX, 0, 1000}, {SAT_DETONATE_WEAK, 0, 0}};
    for (const Case& c : cases) {
        EnterAlone(c.state);
        F0()->power = 5000;
        int frozen = 0;
        for (int i = 0; i < 200 && (F0()->state.current == c.state || i == 0); ++i) {
            Hold(0);
            frozen += IsFighterFrozen(F1()) ? 1 : 0;
        }
        EXPECT_EQ(frozen, c.frozen) << c.state;
        // The weak detonation gains 64 on its first frame.
        EXPECT_EQ(5000 - F0()->power, c.paid - (c.paid == 0 ? 64 : 0)) << c.state;
    }
}

TEST_F(SatMarks, ADetonationSetsOffTheWaitingMarkersOfItsKindOnItsStepThree) {
    EnterAlone(STATE_STAND);
    Hold(0);
    GameObject* weak = SpawnObject(F0(), SAT_OBJ_MARKER_WEAK, 3, 7, F1()->pos_x, 6000, -1);
    GameObject* strong = SpawnObject(F0(), SAT_OBJ_MARKER_STRONG, 3, 7, F1()->pos_x, 6000, -1);
    ASSERT_NE(weak, nullptr);
    ASSERT_NE(strong, nullptr);
    Hold(0, 10);
    Enter(SAT_DETONATE_WEAK);
    int steps_seen = 0;
    for (int i = 0; i < 20 && F0()->state.step <= 3; ++i) {
        Hold(0);
        if (F0()->state.current == SAT_DETONATE_WEAK) steps_seen = F0()->state.step;
    }
    EXPECT_GE(steps_seen, 3);
    EXPECT_GE(weak->locals[1], 1) << "set off";
    EXPECT_EQ(strong->locals[1], 0) << "another kind waits on";
}

}  // namespace
