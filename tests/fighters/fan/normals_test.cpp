// fan's normal moves through the fight frame (their lengths are rows of
// tests/fighters/normal_rows_test.cpp): the throw attempts armed on their first frame only, crouch C's launching
// second hit and its repeat case, dash C's single air special, and an air
// normal that ends back in the air dash's fall.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "fan_fixture.h"

namespace {

using namespace fan_test;

class FanNormals : public FanFight {
protected:
    // Hanging with its air dash left as well.
    void Hanging() { FighterFight::Hanging(1); }
};

TEST_F(FanNormals, ThrowAttemptsArmOnTheirFirstFrameOnlyAndNotOutOfANormal) {
    struct Case {
        const char* what;
        int32_t attempt;
        bool air;
        bool out_of_a_normal;
        int32_t reaction;  // the throw declared on the first frame; 0 none
        int32_t sprite;    // the strike's first picture either way
    };
    const Case cases[] = {
        {"83 from standing", STATE_THROW_ATTEMPT, false, false, REACTION_THROW, 132},
        {"83 out of stand A", STATE_THROW_ATTEMPT, false, true, 0, 132},
        {"90 from falling", STATE_AIR_THROW_ATTEMPT, true, false, REACTION_AIR_THROW, 174},
        {"90 out of air A", STATE_AIR_THROW_ATTEMPT, true, true, 0, 174},
        {"96 from standing", STATE_COMMAND_NORMAL_3, false, false, REACTION_THROW, 201},
        {"96 out of stand A", STATE_COMMAND_NORMAL_3, false, true, 0, 201},
        {"95 never throws", STATE_COMMAND_NORMAL_2, false, false, 0, 201},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) Hanging();
        else Hold(0, 2);
        // The opponent is kept at the same distance in every case, so only the start and the path
        // into the attempt differ.
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        if (c.out_of_a_normal) {
            // One frame is spent in the normal before the attempt is entered, so the attempt comes
            // out of that normal.
            Enter(c.air ? STATE_AIR_A : STATE_STAND_A);
            Hold(0);
        }
        Enter(c.attempt);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.attempt) << c.what;
        // Only an attempt from neutral declares its throw on the first frame; out of a normal the
        // reaction stays 0. Command 95 never declares one.
        EXPECT_EQ(F0()->throw_reaction, c.reaction) << c.what;
        EXPECT_EQ(F0()->sprite, c.sprite) << c.what;
        Hold(0);
        // The next frame clears the reaction again, so the throw is live for a single frame.
        EXPECT_EQ(F0()->throw_reaction, 0) << c.what << ": on the first frame only";
    }
}

TEST_F(FanNormals, CrouchCSecondHitLaunchesUntilItsRepeatCase) {
    Hold(0, 2);
    Close(80);
    Enter(STATE_CROUCH_C);
    bool launched = false;
    // The loop stops at the first frame the opponent is launched, so `a` is read while crouch C is
    // still running.
    for (int i = 0; i < 40 && !launched; ++i) {
        Hold(0);
        launched = F1()->state.current == STATE_LAUNCHED;
    }
    EXPECT_TRUE(launched) << "the second hit launches a standing opponent";
    const AttackData* a = &F0()->attack;
    EXPECT_EQ(a->stand_case.type, 12);
    EXPECT_EQ(a->crouch_case.type, 12);
    EXPECT_EQ(a->air_case.type, 11);
    // After three launches in a combo the repeat case is used instead: type 11 with launch 4, in
    // place of type 12.
    EXPECT_EQ(a->repeat_limit, 3) << "three launches a combo, then the repeat case";
    EXPECT_EQ(a->repeat_case.type, 11);
    EXPECT_EQ(a->repeat_case.launch, 4);
}

TEST_F(FanNormals, StandCDrawsItsTrailOverTheSwing) {
    Hold(0, 2);
    Enter(STATE_STAND_C);
    std::vector<int32_t> trail;
    // Each sample is taken after its frame, so index 0 is the swing's first frame.
    for (int i = 0; i < 18; ++i) {
        Hold(0);
        trail.push_back(F0()->overlay_sprite);
        if (i == 0) {
            EXPECT_EQ(F0()->attack.spark_variant, 8);
        }
    }
    // Steps 0..6 of 3, 3, 3, 1, 2, 2, 2 frames, then nothing.
    const std::vector<int32_t> expected = {-1,  -1,  -1,  -1,  -1,  -1,  134, 134, 134,
                                           350, 351, 351, 352, 352, 353, 353, -1,  -1};
    EXPECT_EQ(trail, expected);
}

TEST_F(FanNormals, DashCLeavesExactlyOneAirSpecial) {
    Hold(0, 2);
    Enter(STATE_DASH_C);
    Hold(0);
    // One frame enters the dash C and six more carry it into the leap.
    Hold(0, 6);
    EXPECT_EQ(F0()->airborne, 1) << "leaping";
    // Each call asks about one of the four air move kinds. Only the fourth answers 1, and its
    // count of 1 means exactly one use.
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 0, 1), 1);
    EXPECT_EQ(CanAirMove(F0(), 1, 0, 0, 0), 0);
    EXPECT_EQ(CanAirMove(F0(), 0, 1, 0, 0), 0);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0);
    EXPECT_EQ(F0()->air_move_counts[3], 1);
    EXPECT_EQ(F0()->ground_throw_invuln, 1);
}

TEST_F(FanNormals, AirNormalOutOfAnAirDashEndsInTheDashFall) {
    struct Case {
        int32_t mode;
        int32_t next;
    };
    const Case cases[] = {{MOTION_DASH_FALL, STATE_AIR_DASH_FALL}, {MOTION_GRAVITY, STATE_FALL}};
    for (const Case& c : cases) {
        Start();
        Hanging();
        Enter(STATE_AIR_A);
        Hold(0);
        // Each frame re-forces a hanging motion of the case's mode, until the normal's end sets
        // pending_b.
        for (int i = 0; i < 30 && F0()->state.pending_b == 0; ++i) {
            // Hang in place with the motion of the case.
            SetMotion(F0(), 0, -1, 100, 1, c.mode);
            F0()->motion.counter = 1;
            Hold(0);
        }
        // A dash-fall motion ends in the air dash fall, and gravity ends in the plain fall.
        EXPECT_EQ(F0()->state.pending_b, c.next) << c.mode;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_COMMAND_NORMAL_1], 0);
        // At the end the A window is open while command normal 1 stays closed.
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
    }
}

TEST_F(FanNormals, AirNormalTouchingDownLandsOnThatFrame) {
    Hanging();
    Enter(STATE_AIR_B);
    Hold(0);
    F0()->pos_y = 7550;
    // The motion starts 50 units above the floor at 7600 and falls under gravity, so it touches
    // down within a few frames.
    SetMotion(F0(), 0, 20, 0, 7, MOTION_GRAVITY);
    int frames = 0;
    while (F0()->state.pending_a != STATE_LAND && frames < 10) {
        Hold(0);
        ++frames;
    }
    ASSERT_LT(frames, 10);
    // On the touching frame the landing picture and box are set, and fan is grounded with its
    // attack off. A stays open while moving and jumping are closed.
    EXPECT_EQ(F0()->sprite, 31);
    EXPECT_EQ(F0()->box_frame, 64);
    EXPECT_EQ(F0()->airborne, 0);
    EXPECT_EQ(F0()->attack.active, 0);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_JUMP], 0);
    Hold(0);
    // The land state, pending on the touching frame, becomes current on the next frame.
    EXPECT_EQ(F0()->state.current, STATE_LAND);
}

}  // namespace
