// esc's basic moves, normals, throws and D moves through the fight frame:
// the power-up's quick rows sampled at entry, the air dash's shut windows,
// the heal, the power-up's price and the throw attempt. The fall's pictures
// are rows of tests/fighters/fall_rows_test.cpp.

#include <gtest/gtest.h>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "fighters/esc/esc_fixture.h"

namespace {

using namespace esc_test;

using EscMoves = EscFight;

TEST_F(EscMoves, AWalkKeepsThePaceOfThePowerUpItWasEnteredIn) {
    struct Case {
        int32_t mode;
        int speed;
        const char* what;
    };
    const Case cases[] = {
        {POWER_UP_COST_3000, 98, "entered in the speed-up, still quick after it ended"},
        {POWER_UP_AFTER, 49, "entered in the after-phase"},
        {POWER_UP_NONE, 49, "no power-up"},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 6000);
        StartPowerUp(F0(), c.mode, 3, 300);
        Hold(FWD, 2);
        ASSERT_EQ(F0()->state.current, STATE_WALK_FORWARD) << c.what;
        Hold(FWD, 10);
        EXPECT_NE(F0()->power_up_mode, POWER_UP_COST_3000) << c.what << ": the speed-up has ended";
        const int16_t x = F0()->pos_x;
        Hold(FWD);
        EXPECT_EQ(F0()->pos_x - x, c.speed) << c.what;
    }
}

TEST_F(EscMoves, NothingIsOfferedForTheFirstTenFramesOfAnAirDashFall) {
    Hanging();
    Enter(STATE_AIR_DASH);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_AIR_DASH);
    for (int frame = 0; frame < 12; ++frame) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, 5);
        const bool open = F0()->action_windows[ACTION_KIND_A] != 0;
        EXPECT_EQ(open, frame >= 10) << "fall frame " << frame;
    }
}

TEST_F(EscMoves, TheHealGivesLessInTheSpeedUp) {
    struct Case {
        int32_t mode;
        int gained;
    };
    const Case cases[] = {{POWER_UP_NONE, 2700}, {POWER_UP_COST_3000, 1620}};
    for (const Case& c : cases) {
        Start();
        if (c.mode != POWER_UP_NONE) StartPowerUp(F0(), c.mode, 600, 300);
        StartHeal(5000);
        while (F0()->state.current == STATE_HEAL) Hold(0);
        EXPECT_EQ(F0()->life, 5000 + c.gained);
    }
}

TEST_F(EscMoves, ThePowerUpPaysOnTheFirstFrameOfItsThirdStep) {
    F0()->power = 5000;
    StartQuarterCirclePowerUp();
    // Steps 0 and 1 last 2 frames each: frame 4 of the state is step 2's first.
    int frames = 1;
    while (F0()->power == 5000 && frames < 20) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(frames, 5);
    EXPECT_EQ(F0()->power, 2000);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_3000);
}

TEST_F(EscMoves, AThrowAttemptOutOfANormalOnlyStrikes) {
    // From standing the attempt grabs.
    Grab();
    // Out of a normal, by a cancel, it declares no throw.
    Start();
    OpponentAt(800);
    Enter(STATE_STAND_A);
    Hold(0, 3);
    Enter(STATE_THROW_ATTEMPT);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_THROW_ATTEMPT);
    EXPECT_EQ(F0()->throw_priority, 255) << "no attempt declared";
}

TEST_F(EscMoves, AnEscapedThrowLeavesFiftyFramesOfThrowInvulnerability) {
    Grab();
    OpponentHolds(PAD_LEFT | PAD_C);  // the opponent's forward is left: the escape is marked
    for (int frame = 1; frame <= 4; ++frame) OpponentHolds(PAD_LEFT);
    OpponentHolds(0);  // the sixth hold frame lets go
    EXPECT_EQ(F1()->state.pending_a, STATE_THROW_CLASH);
    EXPECT_EQ(F0()->ground_throw_invuln, 50);
    EXPECT_EQ(F0()->air_throw_invuln, 50);
    OpponentHolds(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F1()->life, 10000);
}

}  // namespace
