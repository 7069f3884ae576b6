// lit's own states through the fight frame: the defence a power-up gives a
// state entered under it, the falling pictures and the air dash, the
// several-hit normals and the throw's escape, the heal and the power-up.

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

TEST_F(LitStates, AStateEnteredDuringThePowerUpKeepsTripleDefenceToItsEnd) {
    Hold(0, 2);
    EXPECT_EQ(F0()->defence, 100) << "the table's value";
    StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
    Hold(PAD_DOWN, 3);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH_DOWN);
    EXPECT_EQ(F0()->defence, 300);
    Hold(PAD_DOWN, 10);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH);
    StartPowerUp(F0(), POWER_UP_AFTER, 0, 300);
    Hold(PAD_DOWN, 3);
    EXPECT_EQ(F0()->defence, 300) << "entered in mode 5, still current";
    Hold(0);  // stand up, entered in the after-phase
    ASSERT_EQ(F0()->state.current, STATE_STAND_UP);
    EXPECT_EQ(F0()->defence, 100);
}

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

TEST_F(LitStates, ThirdOfTheDamageAtThreeHundred) {
    // A standing A on lit: once at 100, once at 300.
    int lost[2] = {0, 0};
    for (int powered = 0; powered < 2; ++powered) {
        Start();
        Hold(0, 2);
        Close(80);
        if (powered) {
            StartPowerUp(F1(), POWER_UP_COST_2000, 600, 300);
            HarnessPad[1] = PAD_DOWN;  // re-enter a state under the power-up
            Hold(0, 3);
            HarnessPad[1] = 0;
            Hold(0, 8);
            ASSERT_EQ(F1()->defence, 300);
        }
        const uint16_t life = F1()->life;
        Enter(STATE_STAND_A);
        Hold(0, 12);
        lost[powered] = life - F1()->life;
    }
    // 350 damage: 350 * 100 / 100 against 350 * 100 / 300 = 116.
    ASSERT_GT(lost[0], 0);
    EXPECT_EQ(lost[1], lost[0] * 100 / 300) << lost[0];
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

TEST_F(LitStates, FallingPicturesByBand) {
    struct Case {
        int16_t vy;
        int32_t first;   // fall frames 0..4
        int32_t second;  // fall frames 5..9
    };
    const Case cases[] = {{-70, 79, 79}, {-69, 80, 80}, {49, 85, 85}, {50, 86, 87}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->state.variant = 0;
        F0()->pos_y = 3000;
        std::vector<int32_t> sprites;
        for (int frame = 0; frame < 10; ++frame) {
            SetMotion(F0(), 0, c.vy, 0, 0, MOTION_GRAVITY);
            Hold(0);
            sprites.push_back(F0()->sprite);
        }
        std::vector<int32_t> expected(5, c.first);
        expected.insert(expected.end(), 5, c.second);
        EXPECT_EQ(sprites, expected) << c.vy;
    }
}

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

TEST_F(LitStates, StandBArmsSixHitsAndAirBFour) {
    struct Case {
        int32_t state;
        bool air;
        std::vector<int> armed;   // steps whose first frame defines the attack anew
        std::vector<int> active;  // steps the attack strikes on
    };
    const Case cases[] = {
        {STATE_STAND_B, false, {0, 5, 8, 11, 14, 17}, {2, 3, 5, 6, 8, 9, 11, 12, 14, 15, 17, 18}},
        {STATE_AIR_B, true, {0, 4, 7, 10}, {1, 2, 4, 5, 7, 8, 10, 11}},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        std::vector<int> armed;
        std::vector<int> active;
        for (int i = 0; i < 200 && (i == 0 || (F0()->state.pending_a == 0 && F0()->state.pending_b == 0)); ++i) {
            if (c.air) SetMotion(F0(), 0, -1, 0, 1, MOTION_GRAVITY);  // hanging: no landing
            const int32_t step = i == 0 ? 0 : F0()->state.step;
            const int32_t frame = i == 0 ? 0 : F0()->state.step_frame;
            F0()->attack.hits_left = 0;
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.state);
            if (frame == 0 && F0()->attack.hits_left == 1) armed.push_back(step);
            if (frame == 0 && F0()->attack.active) active.push_back(step);
        }
        EXPECT_EQ(armed, c.armed) << c.state;
        EXPECT_EQ(active, c.active) << c.state;
    }
    EXPECT_GT(HitsOn(STATE_STAND_B), 1);
}

TEST_F(LitStates, NoThrowOutOfACancelledC) {
    for (bool cancelled : {false, true}) {
        Start();
        Hold(0, 2);
        Close(80);
        if (cancelled) F0()->state.current = STATE_STAND_A;  // the C is a cancel out of a normal
        Enter(STATE_THROW_ATTEMPT);
        Hold(0, 2);
        EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT, !cancelled) << cancelled;
        EXPECT_EQ(F0()->state.current == STATE_THROW, !cancelled) << cancelled;
    }
}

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

TEST_F(LitStates, AThrowIsEscapedOnlyWithStatusTwoAndLetsGoOnTheSixthFrame) {
    struct Case {
        int32_t mark;  // the held opponent's knockback_dir as the throw found it
        bool escapes;
    };
    const Case cases[] = {{2, true}, {1, false}};
    for (const Case& c : cases) {
        Start();
        Grab();
        F1()->state.knockback_dir = c.mark;
        const uint16_t life = F1()->life;
        int frames = 0;
        while (frames < 30 && F0()->state.pending_a == 0) {
            HarnessPad[1] = frames < 2 ? (uint8_t)(PAD_LEFT | PAD_C) : 0;
            Hold(0);
            ++frames;
        }
        HarnessPad[1] = 0;
        if (c.escapes) {
            EXPECT_EQ(frames, 6) << "let go on the hold's sixth frame";
            EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
            EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH);
            EXPECT_EQ(F1()->life, life);
        } else {
            EXPECT_EQ(F1()->state.knockback_dir, 1);
            EXPECT_LT(F1()->life, life) << "the throw's hit";
        }
    }
}

// ---- D moves ----

TEST_F(LitStates, TheHealGivesSixtyThreeLifeAFrameForItsLastHundredFiftyFrames) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    // 150 * 63 = 9450; from 29000 it stops at the maximum.
    const Case cases[] = {{1000, 10450}, {29000, 30000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int frames = 1;
        int gaining = 0;
        uint16_t life = F0()->life;
        while (F0()->state.current == STATE_HEAL && frames < 400) {
            Hold(0);
            ++frames;
            if (F0()->life == life + 63) ++gaining;
            life = F0()->life;
        }
        EXPECT_EQ(frames, 261) << "260 frames and the stand";
        if (c.life == 1000) EXPECT_EQ(gaining, 150);
        EXPECT_EQ(F0()->life, c.after);
    }
}

TEST_F(LitStates, ThePowerUpIsPaidOnItsSixthFrame) {
    Hold(0, 2);
    F0()->power = 2500;
    Hold(PAD_DOWN);
    Hold(0);
    Hold(PAD_DOWN | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    for (int frame = 1; frame <= 5; ++frame) {
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);
        if (frame < 5) {
            EXPECT_EQ(F0()->power, 2500) << frame;
        } else {
            EXPECT_EQ(F0()->power, 500);
            EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_2000);
            EXPECT_EQ(F0()->power_up_frames, 600);
            EXPECT_EQ(fight_test::EffectsOfFrame(effects), std::vector<int32_t>{215});
        }
    }
}

}  // namespace
