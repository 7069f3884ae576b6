// see's grab super through the fight frame: the grab connects only on a
// clean hit and turns the move into its finish, the held opponent stays 1350
// ahead until the blow, which lands through its invulnerability; a guarded
// grab falls and lands with nothing more.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

class SeeSuper : public SeeFight {
protected:
    // Side 0 starts the super next to the opponent, which holds `opponent_pad`.
    void StartSuper(uint8_t opponent_pad) {
        Hold(0, 2);
        F0()->power = 3000;
        Close(50);
        HarnessPad[1] = opponent_pad;
        Enter(SEE_GRAB_SUPER);
        Hold(0);
        ASSERT_EQ(F0()->state.current, SEE_GRAB_SUPER);
    }

    // Runs until side 0 leaves the super; whether the finish was reached.
    bool RunOut(int* frames) {
        bool finish = false;
        for (*frames = 1; *frames < 400 && F0()->state.current == SEE_GRAB_SUPER; ++*frames) {
            Hold(0);
            finish = finish || F0()->state.variant == 1;
        }
        return finish;
    }
};

TEST_F(SeeSuper, TheGrabConnectsOnlyOnACleanHit) {
    struct Case {
        const char* what;
        uint8_t opponent_pad;
        bool finish;
    };
    // The opponent faces left: its back is right.
    const Case cases[] = {{"standing open", 0, true}, {"guarding", PAD_RIGHT, false}};
    for (const Case& c : cases) {
        Start();
        StartSuper(c.opponent_pad);
        Hold(0, 3);
        EXPECT_EQ(F0()->power, 0) << c.what << ": paid on its fourth frame";
        int frames = 0;
        EXPECT_EQ(RunOut(&frames), c.finish) << c.what;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what << ": it lands and stands either way";
        EXPECT_EQ(F0()->airborne, 0) << c.what;
        HarnessPad[1] = 0;
    }
}

TEST_F(SeeSuper, TheFinishHoldsTheOpponentAheadAndItsBlowLandsThroughInvulnerability) {
    StartSuper(0);
    int frames = 0;
    while (F0()->state.variant != 1 && frames++ < 200) Hold(0);
    ASSERT_EQ(F0()->state.variant, 1);
    EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    const uint16_t life = F1()->life;
    bool held_ahead = true;
    int16_t lost = 0;
    while (F0()->state.current == SEE_GRAB_SUPER && frames++ < 400) {
        const bool before_blow = F0()->state.step < 15;
        Hold(0);
        if (before_blow && F0()->state.step < 15) {
            held_ahead = held_ahead && F1()->pos_x - F0()->pos_x == F0()->facing * 1350 && F1()->pos_y == F0()->pos_y;
            EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
            EXPECT_EQ(F1()->strike_invuln, 1) << "held out of everyone's reach";
            EXPECT_EQ(F1()->life, life) << "the flash hit deals nothing";
        }
        if (F1()->life != life && lost == 0) {
            lost = (int16_t)(life - F1()->life);
            EXPECT_EQ(F1()->state.current, STATE_LAUNCHED);
        }
    }
    EXPECT_TRUE(held_ahead);
    EXPECT_GT(lost, 0);
    EXPECT_LE(lost, 4801);
    for (int i = 0; i < 60; ++i) Hold(0);
    for (int32_t kind = SEE_OBJECT_FINISH_FIRST; kind <= SEE_OBJECT_RING; ++kind) {
        for (const GameObject& o : Battle.objects) EXPECT_NE(o.type, kind) << "the finishing effects end on their own";
    }
}

}  // namespace
