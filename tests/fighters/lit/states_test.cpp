// lit's own states through the fight frame: the defence through a reaction
// and a state without a script, the power cancel, the falls and the
// crouching C's repeat case. What lit shares with mik is in
// shot_lunge_rows_test.cpp (a third of the damage, the defence of a state
// entered under the power-up, falling pictures, the several-hit normals,
// the heal, the power-up) and throw_rows_test.cpp (the throw's escape).

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "lit_fixture.h"

namespace {

using namespace lit_test;

class LitStates : public LitFight {};

// ---- the defence rule ----

TEST_F(LitStates, AReactionKeepsTripleDefenceThroughTheComboUntilTheNextRequest) {
    // Side 1's standing B strikes six times; lit crouched under the power-up
    // and is struck in its hit stun, which the engine sets without an entry.
    int lost[2] = {0, 0};
    for (int powered = 0; powered < 2; ++powered) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 800);
        if (powered) StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
        Hold(PAD_DOWN, 10);  // the crouch entered under it, or not
        ASSERT_EQ(F0()->state.current, STATE_CROUCH);
        StartPowerUp(F0(), POWER_UP_NONE, 0, 0);
        const uint16_t life = F0()->life;
        CloseActionWindows(F1()->action_windows);
        RequestStateA(STATE_STAND_B, F1());
        bool reaction_at_300 = true;
        for (int i = 0; i < 120; ++i) {
            Hold(PAD_DOWN);
            if (F0()->state.current == STATE_HIT_STUN && F0()->defence != (powered ? 300 : 100)) {
                reaction_at_300 = false;
            }
        }
        EXPECT_TRUE(reaction_at_300) << powered;
        lost[powered] = life - F0()->life;
        // The next state lit enters by a request is back at 100.
        Hold(0, 30);
        EXPECT_EQ(F0()->defence, 100) << powered;
    }
    ASSERT_GT(lost[0], 0);
    EXPECT_LT(lost[1], lost[0] / 2) << lost[0] << " against " << lost[1];
}

TEST_F(LitStates, AStateWithoutAScriptStillSetsTheDefence) {
    for (int32_t state : {30, 52, 95, 120, 131}) {
        Start();
        Hold(0, 2);
        F0()->defence = 7;
        StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
        Enter(state);
        testing::internal::CaptureStderr();
        Hold(0, 2);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(F0()->state.current, state);
        EXPECT_EQ(F0()->defence, 300) << state;
        EXPECT_EQ(F0()->sprite, 0) << state << ": nothing declared";
    }
}

TEST_F(LitStates, ThePowerCancelEndsStanding) {
    for (int32_t state : {STATE_POWER_CANCEL, STATE_HALF_POWER_CANCEL}) {
        Start();
        Hold(0, 2);
        F0()->power = 9000;
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, state);
        int frames = 0;
        while (F0()->state.current == state && frames < 200) {
            Hold(0);
            ++frames;
        }
        EXPECT_EQ(F0()->state.current, STATE_STAND) << state;
    }
}

// ---- basic moves ----

TEST_F(LitStates, AFallEnteredWithoutMotionLandsAtOnce) {
    Hold(0, 2);
    Enter(STATE_FALL, true);
    F0()->pos_y = 7599;
    StopMotion(F0());
    F0()->motion.mode = MOTION_CLEARED;
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.pending_a, STATE_LAND);
    EXPECT_EQ(F0()->sprite, 88);
}

TEST_F(LitStates, TheFallAfterAnAirDashOffersNothingForTwentyFrames) {
    struct Case {
        int32_t dash;
        int16_t vx;
        int32_t sprite;
    };
    for (const Case& c : {Case{STATE_AIR_DASH, 81, 90}, Case{STATE_AIR_BACK_DASH, -71, 97}}) {
        Start();
        Hanging();
        SetAirMoveCounts(F0(), 1, 1, 1, 1);
        Enter(c.dash);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.dash);
        EXPECT_EQ(F0()->motion.vx, c.vx * F0()->facing);
        EXPECT_EQ(F0()->motion.vy, -64 + 5) << "after its first frame of gravity";
        EXPECT_EQ(F0()->sprite, c.sprite);
        EXPECT_FALSE(CanAirMove(F0(), 0, 1, 0, 0)) << "the air dash used";
        int shut = 0;
        for (int frame = 0; frame < 25; ++frame) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, STATE_FALL) << frame;
            if (F0()->action_windows[ACTION_KIND_JUMP] == 0 && F0()->action_windows[ACTION_KIND_SPECIAL] == 0) ++shut;
        }
        EXPECT_EQ(shut, 20) << c.dash;
    }
    // A plain fall offers the air set at once.
    Start();
    Hanging();
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_JUMP], 1);
}

// ---- normals and throws ----

TEST_F(LitStates, CrouchCTakesItsRepeatCaseOnItsThirdHit) {
    // The repeat case from the third hit of the crouching C in one combo.
    Hold(0, 2);
    Enter(STATE_CROUCH_C);
    Hold(0);
    const AttackData* a = &F0()->attack;
    ASSERT_EQ(a->repeat_limit, 2);
    EXPECT_EQ(a->repeat_case.type, a->stand_case.type) << "the same reaction, type 11";
    EXPECT_EQ(a->stand_case.knockback, 0);
    EXPECT_EQ(a->repeat_case.knockback, 4);
    EXPECT_EQ(a->repeat_case.launch, 4);
    EXPECT_EQ(a->stand_case.launch, 6);
}

// ---- D moves ----

}  // namespace
