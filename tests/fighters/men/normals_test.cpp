// men's normal moves through the fight frame: B again only after a stand B
// that landed, the air forward + A that strikes until it lands, an air normal
// cut short by the floor, and the throw attempts that are only strikes when
// entered out of a normal.

#include "men_fixture.h"

namespace {

using namespace men_test;

class MenNormals : public MenFight {};

TEST_F(MenNormals, BAgainFollowsOnlyAStandBThatLanded) {
    struct Case {
        int pixels;  // the opponent this far ahead
        bool follows;
    };
    const Case cases[] = {{80, true}, {300, false}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(c.pixels);
        Hold(PAD_B);
        ASSERT_EQ(F0()->state.current, STATE_STAND_B);
        bool followed = false;
        for (int i = 0; i < 40 && F0()->state.current == STATE_STAND_B; ++i) {
            Hold(i % 2 == 0 ? PAD_B : 0);
            followed = F0()->state.current == STATE_COMMAND_NORMAL_1;
        }
        EXPECT_EQ(followed, c.follows) << c.pixels;
    }
}

TEST_F(MenNormals, AirForwardAStrikesUntilItLands) {
    Hanging();
    Enter(STATE_COMMAND_NORMAL_2, true);
    Hold(0, 6);  // its first step, then the strike
    for (int i = 0; i < 120; ++i) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_2) << i;
        ASSERT_EQ(F0()->attack.active, 1) << i;
        ASSERT_EQ(F0()->sprite, 159) << i;
    }
    SetMotion(F0(), 0, 80, 0, 0, MOTION_GRAVITY);  // let it drop
    EXPECT_EQ(RunUntil(STATE_LAND, 100), 60) << "4599 at 80 a frame, then the landing frame";
    EXPECT_EQ(F0()->attack.active, 0);
}

TEST_F(MenNormals, AirNormalThatTouchesDownEarlyEndsInTheLanding) {
    struct Case {
        int32_t state;
        int frames_in;  // run of it before touching down
    };
    const Case cases[] = {{STATE_AIR_A, 3}, {STATE_AIR_C, 8}, {STATE_COMMAND_NORMAL_3, 5}};
    for (const Case& c : cases) {
        Start();
        Airborne(7599 - 40 * c.frames_in);
        SetMotion(F0(), 0, 40, 0, 0, MOTION_GRAVITY);
        Enter(c.state, true);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        const int frames = 1 + FramesIn(c.state, 100);
        EXPECT_EQ(frames, c.frames_in + 2) << c.state << ": a frame on, the landing frame";
        EXPECT_EQ(F0()->state.current, STATE_LAND) << c.state;
        EXPECT_EQ(F0()->sprite, 21) << c.state;
        EXPECT_EQ(F0()->attack.flags, ATTACK_FLAGS_NONE) << c.state << ": its strike is lost";
    }
}

TEST_F(MenNormals, ThrowAttemptsOutOfANormalAreOnlyStrikes) {
    struct Case {
        bool air;
        int32_t before;  // the state the attempt is entered from
        bool throws;
    };
    const Case cases[] = {{false, STATE_STAND, true},
                          {false, STATE_STAND_A, false},
                          {true, STATE_FALL, true},
                          {true, STATE_AIR_A, false}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Close(80);
        if (c.air) {
            BothJump();  // the attempt comes near the top
        }
        if (c.before != STATE_STAND && c.before != STATE_FALL) {
            Enter(c.before, c.air);
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.before);
        }
        Enter(c.air ? STATE_AIR_THROW_ATTEMPT : STATE_THROW_ATTEMPT, c.air);
        Hold(0, 2);
        const int32_t thrown = c.air ? STATE_AIR_THROW : STATE_THROW;
        EXPECT_EQ(F0()->state.current == thrown, c.throws) << c.air << " from " << c.before;
        EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT, c.throws) << c.air << " from " << c.before;
    }
}

}  // namespace
