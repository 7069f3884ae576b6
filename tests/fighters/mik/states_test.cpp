// mik's own states through the fight frame: the defence of a state entered
// before a power-up, the dash and the heal's end. What mik shares with lit
// is in shot_lunge_rows_test.cpp (a third of the damage, the defence of a
// state entered under the power-up, falling pictures, the multi-hit
// normals, the heal, the power-up) and throw_rows_test.cpp (the throw's
// escape).

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "mik_fixture.h"

namespace {

using namespace mik_test;

class MikStates : public MikFight {};

// ---- the defence rule ----

TEST_F(MikStates, AStateEnteredBeforeThePowerUpKeepsItsOwnDefence) {
    // A state entered before the power-up keeps 95 while the power-up runs.
    Start();
    Hold(PAD_DOWN, 10);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH);
    StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
    Hold(PAD_DOWN, 3);
    EXPECT_EQ(F0()->defence, 95);
}

// ---- basic moves ----

TEST_F(MikStates, TheDashCanOnlyBeLeftOrWalkedOutOfFromItsTenthFrame) {
    Hold(0, 2);
    Enter(STATE_DASH);
    std::vector<int> dust_frames;
    for (int frame = 0; frame < 20; ++frame) {
        const uint8_t before = Battle.effect_write_index;
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        for (int32_t kind : fight_test::EffectsOfFrame(before)) {
            if (kind == 1) dust_frames.push_back(frame);
        }
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], frame >= 10 ? 1 : 0) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_DASH_A], 1) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 1) << frame;
    }
    EXPECT_EQ(dust_frames, (std::vector<int>{0, 9, 18}));
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP);
}

// ---- normals and throws ----

// ---- D moves ----

TEST_F(MikStates, DAgainInStepOneEndsTheHealWithoutLife) {
    StartHeal(1000);
    Hold(0, 5);
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(RunUntil(STATE_STAND, 40), 15);
    EXPECT_EQ(F0()->life, 1000);
}

}  // namespace
