// mik's own states through the fight frame: the defence a power-up gives a
// state entered under it, the falling pictures and the dash, the multi-hit
// normals and the throw's escape, the heal and the power-up.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fighters/kit/fighter_kit.h"
#include "mik_fixture.h"

namespace {

using namespace mik_test;

class MikStates : public MikFight {};

// ---- the defence rule ----

TEST_F(MikStates, AStateEnteredDuringThePowerUpKeepsTripleDefenceToItsEnd) {
    Hold(0, 2);
    EXPECT_EQ(F0()->defence, 95) << "the table's value";
    // Crouching under the power-up, then its after-phase: the crouch keeps 300.
    StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
    Hold(PAD_DOWN, 3);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH_DOWN);
    EXPECT_EQ(F0()->defence, 300);
    Hold(PAD_DOWN, 10);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH);
    StartPowerUp(F0(), POWER_UP_AFTER, 0, 300);
    Hold(PAD_DOWN, 3);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH);
    EXPECT_EQ(F0()->defence, 300) << "entered in mode 5, still current";
    Hold(0);  // stand up, entered in the after-phase
    ASSERT_EQ(F0()->state.current, STATE_STAND_UP);
    EXPECT_EQ(F0()->defence, 95);

    // A state entered before the power-up keeps 95 while the power-up runs.
    Start();
    Hold(PAD_DOWN, 10);
    ASSERT_EQ(F0()->state.current, STATE_CROUCH);
    StartPowerUp(F0(), POWER_UP_COST_2000, 600, 300);
    Hold(PAD_DOWN, 3);
    EXPECT_EQ(F0()->defence, 95);
}

TEST_F(MikStates, TripleDefenceTakesAThirdOfTheDamage) {
    // A standing A on each: once at 95, once at 300.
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
        HarnessPad[1] = 0;
        Enter(STATE_STAND_A);
        Hold(0, 12);
        lost[powered] = life - F1()->life;
    }
    ASSERT_GT(lost[0], 0);
    EXPECT_EQ(lost[1], lost[0] * 95 / 300) << lost[0];
}

// ---- basic moves ----

TEST_F(MikStates, FallingPicturesByBand) {
    struct Case {
        int16_t vy;
        int32_t first;   // step frames 0..4
        int32_t second;  // step frames 5..9
    };
    const Case cases[] = {{-70, 79, 79}, {-69, 80, 80}, {9, 83, 83}, {10, 84, 84}, {49, 85, 85}, {50, 86, 87}};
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

TEST_F(MikStates, StandBArmsSixHitsAndAirBFour) {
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
        for (int i = 0; i < 120 && (i == 0 || (F0()->state.pending_a == 0 && F0()->state.pending_b == 0)); ++i) {
            if (c.air) SetMotion(F0(), 0, -1, 0, 1, MOTION_GRAVITY);  // hanging: no landing
            // The first frame enters the state on step 0.
            const int32_t step = i == 0 ? 0 : F0()->state.step;
            const int32_t frame = i == 0 ? 0 : F0()->state.step_frame;
            // A miss leaves the attack as it was; a fresh definition marks its hit point unset again.
            F0()->attack.hits_left = 0;
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.state);
            if (frame == 0 && F0()->attack.hits_left == 1) armed.push_back(step);
            if (frame == 0 && F0()->attack.active) active.push_back(step);
        }
        EXPECT_EQ(armed, c.armed) << c.state;
        EXPECT_EQ(active, c.active) << c.state;
    }
    // Against a standing opponent more than one lands.
    EXPECT_GT(HitsOn(STATE_STAND_B), 1);
}

TEST_F(MikStates, NoThrowOutOfACancelledC) {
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

TEST_F(MikStates, AThrowIsEscapedOnlyWhenEscapableAndLetsGoOnTheSixthFrame) {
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
            // The opponent's escape: forward (toward mik) and C.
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

TEST_F(MikStates, TheHealGivesSixtyThreeLifeAFrameForItsLastHundredFiftyFrames) {
    StartHeal(1000);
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
    EXPECT_EQ(gaining, 150);
    EXPECT_EQ(F0()->life, 1000 + 150 * 63);
}

TEST_F(MikStates, DAgainInStepOneEndsTheHealWithoutLife) {
    StartHeal(1000);
    Hold(0, 5);
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(RunUntil(STATE_STAND, 40), 15);
    EXPECT_EQ(F0()->life, 1000);
}

TEST_F(MikStates, AHealEndForcedPastItsStepsEndsAtOnce) {
    Hold(0, 2);
    Enter(STATE_HEAL);
    Hold(0);
    *HealStep(&F0()->state) = 27;
    *HealFrame(&F0()->state) = 0;
    Enter(STATE_HEAL_END, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "its only frame";
}

TEST_F(MikStates, ThePowerUpIsPaidOnItsSixthFrame) {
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
            EXPECT_EQ(fight_test::EffectsOfFrame(effects), std::vector<int32_t>{205});
        }
    }
}

}  // namespace
