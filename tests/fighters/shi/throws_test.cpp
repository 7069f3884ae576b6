// shi's throws through the fight frame: when the escape mark is read, what an
// escape leaves each side in, and how the ground and air throws end.

#include "shi_fixture.h"

namespace {

using namespace shi_test;

class ShiThrows : public ShiFight {};

TEST_F(ShiThrows, EscapeMarkIsReadAtTheEndOfTheHoldsSixthFrame) {
    struct Case {
        const char* what;
        bool air;
        int marked_after;  // hold frames run before the mark is set
        bool escapes;
    };
    const Case cases[] = {
        {"marked before the sixth frame", false, 5, true},
        {"marked after it", false, 6, false},
        {"in the air, marked early", true, 2, true},
        {"in the air, marked after the sixth", true, 6, false},
    };
    for (const Case& c : cases) {
        Start(FIGHTER_RAN);
        if (c.air) AirGrab();
        else Grab();
        Hold(0, c.marked_after);
        // knockback_dir 3 is the escape mark that forward and C leave on the held side (next
        // test).
        F1()->state.knockback_dir = 3;
        // Every case runs 8 hold frames in all, so each is judged at the same point. A mark set
        // after 5 frames escapes; one set after 6 is too late.
        Hold(0, 8 - c.marked_after);
        const int32_t own = F0()->state.current;
        if (!c.escapes) {
            EXPECT_EQ(own, c.air ? STATE_AIR_THROW : STATE_THROW) << c.what;
            continue;
        }
        EXPECT_EQ(own, c.air ? STATE_FALL : STATE_STAND) << c.what;
        EXPECT_EQ(F1()->state.current, c.air ? STATE_AIR_THROW_CLASH : STATE_THROW_CLASH) << c.what;
        // On an escape, shi is kept from being thrown for at least 40 frames.
        EXPECT_GE(F0()->ground_throw_invuln, 40) << c.what << ": no throw back at once";
        if (c.air) {
            EXPECT_EQ(F0()->state.variant, 3) << c.what;
            // An escape in the air also leaves shi falling with variant 3 and every air move flag
            // cleared.
            for (int m = 0; m < 4; ++m) EXPECT_EQ(F0()->air_move_flags[m], 0) << c.what;
        }
    }
}

TEST_F(ShiThrows, TheHeldOpponentEscapesWithForwardAndCEarlyInTheHold) {
    Start(FIGHTER_RAN);
    Grab();
    // The pad is set for one frame only and then cleared. That is enough to set the mark.
    HarnessPad[1] = OPPONENT_FORWARD | PAD_C;
    Hold(0);
    HarnessPad[1] = 0;
    EXPECT_EQ(F1()->state.knockback_dir, 3);
    // Shi must be standing within 8 frames, and the opponent in its throw clash.
    EXPECT_GT(RunUntil(STATE_STAND, 8), 0);
    EXPECT_EQ(F1()->state.current, STATE_THROW_CLASH);
}

TEST_F(ShiThrows, GroundThrowLastsItsHoldAndSeventyFramesAndHitsEightTimes) {
    Start(FIGHTER_RAN);
    Grab();
    const uint16_t life = F1()->life;
    int frames = 0;  // the hold begins on the frame after the grab
    int hit_frames = 0;
    for (int i = 0; i < 200 && F0()->state.current == STATE_THROW; ++i) {
        const uint16_t before = F1()->life;
        // The count includes only frames in which shi is not frozen, so the stops at each hit do
        // not add to it. The 15-frame hold, 70 throw frames and 1 are counted.
        frames += F0()->freeze == 0 ? 1 : 0;  // each hit stops the thrower a moment
        Hold(0);
        // Each frame in which the opponent's life drops counts as one hit. Eight are expected.
        if (F1()->life < before) ++hit_frames;
    }
    EXPECT_EQ(frames, 15 + 70 + 1) << "the stand begins on the frame after";
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(hit_frames, 8);
    EXPECT_LT(F1()->life, life);
}

TEST_F(ShiThrows, AirThrowEndsFallingStraightWithNoAirMoveLeft) {
    Start(FIGHTER_RAN);
    AirGrab();
    int frames = 0;
    for (int i = 0; i < 200 && F0()->state.current == STATE_AIR_THROW; ++i) {
        frames += F0()->freeze == 0 ? 1 : 0;
        Hold(0);
    }
    // Unfrozen frames are counted here too: 15 of hold, 40 of throw and 1. Shi ends falling with
    // variant 3 and no air moves.
    EXPECT_EQ(frames, 15 + 40 + 1);
    EXPECT_EQ(F0()->state.current, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 3);
    for (int m = 0; m < 4; ++m) EXPECT_EQ(F0()->air_move_flags[m], 0) << m;
    EXPECT_LT(F1()->life, 11000);
}

}  // namespace
