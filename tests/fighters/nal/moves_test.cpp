// nal's states through the fight frame: the guard impacts on nal's own guard
// poses, the walk's step with its dust, the dash, the fall's pictures after
// the power-up, the throw attempts, the crouch C's launching second hit, the
// throws and their escape, the heal and its early end, and the air power-up
// (the victory pose is a row of dancer_rows_test.cpp).

#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "nal_fixture.h"

namespace {

using namespace nal_test;

class NalMoves : public NalFight {};

// Each guard raised against a strike that reaches it shows nal's own guard
// pose on the impact, never the timed guard's states.
TEST_F(NalMoves, GuardedHitsShowNalsGuardPoses) {
    struct Case {
        const char* what;
        bool air;
        uint8_t guard;
        uint8_t strike;
        int32_t impact;
        int32_t sprite;
        int32_t box;
    };
    const Case cases[] = {
        {"standing", false, BACK, PAD_A, STATE_STAND_GUARD_IMPACT, 24, 124},
        {"crouching", false, BACK | PAD_DOWN, PAD_DOWN | PAD_A, STATE_CROUCH_GUARD_IMPACT, 27, 127},
        {"in the air", true, BACK, PAD_A, STATE_AIR_GUARD_IMPACT, 30, 130},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        if (c.air) {
            // Both jump straight up; the opponent's air A comes near the top.
            for (int i = 0; i < 12; ++i) {
                HarnessPad[1] = i < 2 ? PAD_UP : 0;
                Hold(i < 2 ? PAD_UP : 0);
            }
        }
        HarnessPad[1] = c.strike;
        Hold(c.guard);
        HarnessPad[1] = 0;
        bool impact = false;
        for (int i = 0; i < 30 && !impact; ++i) {
            Hold(c.guard);
            const int32_t s = F0()->state.current;
            EXPECT_FALSE(s >= STATE_STAND_TIMED_GUARD_IMPACT && s <= STATE_AIR_TIMED_GUARD_STUN) << c.what;
            if (s == c.impact) {
                impact = true;
                EXPECT_EQ(F0()->sprite, c.sprite) << c.what;
                EXPECT_EQ(F0()->box_frame, c.box) << c.what;
            }
        }
        EXPECT_TRUE(impact) << c.what;
        EXPECT_EQ(F0()->life, 10000) << c.what;
    }
}

TEST_F(NalMoves, WalkIsAStepOfTwentyEightFramesWithOneDust) {
    // Held forward, each 28-frame step of 132 a frame starts with its own dust.
    EnterAlone(STATE_STAND);
    Hold(0);
    Hold(FWD);
    ASSERT_EQ(F0()->state.current, STATE_WALK_FORWARD);
    EXPECT_EQ(ObjectsOf(NAL_OBJ_DUST), 1);
    const int16_t x = F0()->pos_x;
    for (int frame = 1; frame < 28; ++frame) {
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_WALK_FORWARD) << frame;
        EXPECT_EQ(ObjectsOf(NAL_OBJ_DUST), 1) << frame;
    }
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "the step's last frame";
    EXPECT_EQ(F0()->pos_x - x, 27 * 132);
    Hold(FWD);
    EXPECT_EQ(F0()->state.current, STATE_WALK_FORWARD) << "the next step";
    EXPECT_EQ(F0()->state.step, 0);
    EXPECT_EQ(ObjectsOf(NAL_OBJ_DUST), 2) << "a new step, a new dust";
    // Let go, the walk ends at once.
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(NalMoves, DashOffersWalkingFromItsEleventhFrameAndDustsEveryThird) {
    EnterAlone(STATE_DASH);
    for (int frame = 0; frame < 14; ++frame) {
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH);
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE] != 0, frame >= 10) << frame;
        EXPECT_EQ(ObjectsOf(NAL_OBJ_DUST), frame / 3 + 1) << frame;
    }
}

TEST_F(NalMoves, FallAfterThePowerUpUsesTheUpwardPictures) {
    // vy -20: variant 0's box frame 40; variant 1 would be 48.
    for (int32_t variant : {0, 3}) {
        FallWith(-20, variant);
        EXPECT_EQ(F0()->box_frame, 40) << variant;
        EXPECT_EQ(F0()->sprite, 0) << variant;
    }
}

TEST_F(NalMoves, ThrowAttemptOutOfANormalOnlyStrikes) {
    // Back + C next to the opponent: from standing a throw; cancelled out of
    // stand A's hit, only the strike.
    Hold(0, 2);
    Close(80);
    Hold(BACK | PAD_C);
    EXPECT_EQ(F0()->state.current, STATE_THROW);

    Start();
    Hold(0, 2);
    Close(80);
    Hold(PAD_A);
    // Back + C pressed on every other frame until stand A's hit opens C.
    for (int i = 0; i < 16 && F0()->state.current == STATE_STAND_A; ++i) Hold(i % 2 == 0 ? BACK | PAD_C : BACK);
    ASSERT_EQ(F0()->state.current, STATE_THROW_ATTEMPT);
    EXPECT_EQ(F0()->state.left_class, STATE_CLASS_NORMAL);
    Hold(0, 3);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(NalMoves, ForwardCThrowsUnlessOutOfTheDashStop) {
    Hold(0, 2);
    Close(80);
    Hold(FWD | PAD_C);
    EXPECT_EQ(F0()->state.current, STATE_THROW) << "96 grabs";

    Start();
    Hold(0, 2);
    Close(80);
    Enter(STATE_DASH_STOP);
    Hold(0);
    Hold(FWD | PAD_C);
    EXPECT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_2) << "95 makes no throw attempt";
    Hold(0, 2);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(NalMoves, CrouchCLandsALowHitThenALauncherRepeatedThreeTimesAtMost) {
    Close(80);
    EnterNow(STATE_CROUCH_C);
    std::vector<int> hits;
    AttackData second = {};
    uint16_t life = F1()->life;
    for (int i = 0; i < 80 && F0()->state.current == STATE_CROUCH_C; ++i) {
        Hold(0);
        if (F1()->life != life) {
            hits.push_back(life - F1()->life);
            second = F0()->attack;  // the definition that landed
        }
        life = F1()->life;
    }
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0], 68) << "full life, a fresh combo, nal's defence percent 100";
    EXPECT_GT(hits[1], 68) << "681 less the combo's scaling";
    EXPECT_EQ(second.repeat_limit, 3);
    EXPECT_EQ(second.stand_case.type, 12);
    EXPECT_EQ(second.stand_case.launch, 3);
    EXPECT_EQ(second.repeat_case.type, 11);
}

TEST_F(NalMoves, EscapeOnTheSixthHoldFrame) {
    Grab();
    OpponentHolds(OPPONENT_FORWARD | PAD_C);  // hold frame 0: the escape is marked
    for (int frame = 1; frame <= 4; ++frame) OpponentHolds(OPPONENT_FORWARD);
    EXPECT_EQ(F1()->state.pending_a, 0) << "not before the sixth frame";
    OpponentHolds(0);  // the sixth
    EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH);
    EXPECT_EQ(F0()->ground_throw_invuln, 50);
    OpponentHolds(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F1()->life, 10000);
}

TEST_F(NalMoves, NoEscapeForAnOpponentThrownOutOfItsOwnAttack) {
    // The opponent starts stand B and is grabbed on its first frame.
    Hold(0, 2);
    Close(80);
    HarnessPad[1] = PAD_B;
    Hold(BACK | PAD_C);
    HarnessPad[1] = 0;
    ASSERT_EQ(F0()->state.current, STATE_THROW);
    ASSERT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);
    for (int i = 0; i < 6; ++i) OpponentHolds(OPPONENT_FORWARD | (i % 2 == 0 ? PAD_C : 0));
    int frames = 0;
    const std::vector<int> hits = HitsUntilOut(STATE_THROW, &frames);
    EXPECT_EQ(hits.size(), 1u) << "the throw ran to its hit";
}

TEST_F(NalMoves, SecondDEndsTheHealBeforeAnyLife) {
    struct Case {
        int press;       // the heal's frame on which D is pressed again
        int end_frames;  // frames of the heal end until standing
    };
    const Case cases[] = {{7, 15}, {11, 11}};
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);
        Hold(0, c.press - 2);
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        EXPECT_EQ(RunUntil(STATE_STAND, 40), c.end_frames) << c.press;
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(NalMoves, HealRestoresUpToTheMaximumLife) {
    StartHeal(9000);
    EXPECT_GT(RunUntil(STATE_STAND, 200), 0);
    EXPECT_EQ(F0()->life, 10000);
}

TEST_F(NalMoves, PowerUpInTheAirIsPaidOnItsSeventhFrameAndFallsWithVariantThree) {
    Start();
    Hold(0, 2);
    F0()->power = 500;
    Hanging();
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | FWD);
    Hold(FWD | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    EXPECT_EQ(F0()->airborne, 1);
    const int frames = FramesIn(STATE_POWER_UP, 30);
    EXPECT_EQ(frames, 14) << "14 frames, the first of them above";
    EXPECT_EQ(F0()->power, 0);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_500);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
}

TEST_F(NalMoves, PowerUpCommandOnTheGroundDoesNothing) {
    F0()->power = 9000;
    Hold(0, 2);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | FWD);
    Hold(FWD | PAD_D);
    EXPECT_NE(F0()->state.current, STATE_POWER_UP);
    EXPECT_EQ(F0()->power, 9000);
}

TEST_F(NalMoves, SpecialAndSuperStatesHaveNoScript) {
    // Entered anyway, nal declares nothing (no picture, no boxes) and stays put.
    for (int32_t state : {NAL_QCF_WEAK, NAL_AIR_QCB_EX, NAL_SUPER}) {
        ExpectRunsNothing(state);
        EXPECT_EQ(F0()->box_frame, -1) << state;
    }
}

}  // namespace
