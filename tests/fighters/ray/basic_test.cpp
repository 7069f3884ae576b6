// ray's basic moves through the fight frame: the intro, the dash, the fall's
// pictures, jumps and the win poses, in both forms.

#include "engine/motion.h"
#include "ray_fixture.h"
#include "shell/game_state.h"

namespace {

using namespace ray_test;

TEST_F(RayFight, IntroLastsItsFrames) {
    Start(FIGHTER_RAN, STATE_INTRO);
    Hold(0);
    // The intro must run 189 frames after the first one before ray reaches the stand, checked with
    // a 400-frame cap.
    EXPECT_EQ(FramesIn(STATE_INTRO, 400), 189);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(RayFight, DashStopsOnlyFromItsEleventhFrame) {
    Hold(0, 2);
    Hold(FWD);
    Hold(0);
    Hold(FWD);
    ASSERT_EQ(F0()->state.current, STATE_DASH);
    // Released at once: the dash still runs its first ten frames.
    int frames = FramesIn(STATE_DASH, 50);
    // Ten forced frames plus the frame on which the dash ends give 11, then 9 frames of the dash
    // stop before the stand.
    EXPECT_EQ(frames, 11);
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP);
    EXPECT_EQ(FramesIn(STATE_DASH_STOP, 50), 9);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(RayFight, FallPicturesFollowTheVerticalSpeed) {
    struct Case {
        int16_t vy;
        int32_t sprite_f1;
        int32_t sprite_f2;
    };
    // Straight-up jump pictures: 43, 44, 45, 45, 44 by band, 43/42 alternating
    // at full speed (the fall's first frame shows the first of the two).
    const Case cases[] = {
        {-60, 43, 47}, {-59, 44, 48}, {-30, 44, 48}, {-29, 45, 49}, {-1, 45, 49},
        {0, 45, 49},   {29, 45, 49},  {30, 44, 48},  {59, 44, 48},  {60, 43, 47},
    };
    // Each speed band is checked in both forms; the second form's picture is always the first
    // form's plus 4, so -60 gives 43 and 47.
    for (int form : {RAY_FIRST_FORM, RAY_SECOND_FORM}) {
        for (const Case& c : cases) {
            Start();
            SetRayForm(F0(), form);
            // 4000 is well above the ground at 7599, so one frame of falling cannot land ray.
            F0()->pos_y = 4000;
            // Constant speed: gravity 0.
            SetMotion(F0(), 0, c.vy, 0, 0, MOTION_GRAVITY);
            Enter(STATE_FALL, true);
            Hold(0);
            EXPECT_EQ(F0()->sprite, form == RAY_FIRST_FORM ? c.sprite_f1 : c.sprite_f2) << c.vy;
        }
    }
}

TEST_F(RayFight, FastestFallAlternatesEveryFiveFrames) {
    // Starting at the very top with a constant speed of 60 gives a long fall at full speed, so the
    // alternation can be watched.
    F0()->pos_y = 0;
    SetMotion(F0(), 0, 60, 0, 0, MOTION_GRAVITY);
    Enter(STATE_FALL, true);
    Hold(0);
    const int32_t expected[] = {43, 43, 43, 43, 42, 42, 42, 42, 42, 43};  // fall frames 1..10
    EXPECT_EQ(F0()->sprite, 43);
    for (int32_t sprite : expected) {
        Hold(0);
        EXPECT_EQ(F0()->sprite, sprite);
    }
}

TEST_F(RayFight, JumpsLandThroughFallAndLandingInEitherForm) {
    struct Case {
        int32_t form;
        uint8_t pad;
        int32_t jump;
    };
    const Case cases[] = {
        {RAY_FIRST_FORM, PAD_UP, STATE_JUMP_UP},
        {RAY_SECOND_FORM, PAD_UP | FWD, STATE_JUMP_FORWARD},
        {RAY_FIRST_FORM, PAD_UP | BACK, STATE_JUMP_BACK},
    };
    for (const Case& c : cases) {
        Start();
        SetRayForm(F0(), c.form);
        // Two neutral frames first, so the jump direction is read as a fresh press.
        Hold(0, 2);
        Hold(c.pad);
        ASSERT_EQ(F0()->state.current, c.jump);
        // Each jump spends 3 frames rising before the fall, and every landing takes 5 frames and
        // ends at ground height 7599.
        EXPECT_EQ(FramesIn(c.jump, 10), 3);
        ASSERT_EQ(F0()->state.current, STATE_FALL);
        const int airborne = FramesIn(STATE_FALL, 200);
        EXPECT_GT(airborne, 40);
        EXPECT_EQ(F0()->state.current, STATE_LAND);
        EXPECT_EQ(FramesIn(STATE_LAND, 20), 5);
        EXPECT_EQ(F0()->state.current, STATE_STAND);
        EXPECT_EQ(F0()->pos_y, 7599);
    }
}

TEST_F(RayFight, OneAirJumpAfterAJumpNoneAfterASuperJump) {
    struct Case {
        bool super_jump;
        bool air_jumps;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        Start();
        Hold(0, 2);
        if (c.super_jump) {
            // Down between neutral and up turns the jump into a super jump, which leaves no air
            // jump.
            Hold(PAD_DOWN);  // neutral, down, then up
        }
        Hold(PAD_UP);
        ASSERT_EQ(F0()->state.current, c.super_jump ? STATE_SUPER_JUMP_UP : STATE_JUMP_UP);
        // 12 neutral frames carry either jump into the fall before up is pressed again.
        Hold(0, 12);
        ASSERT_EQ(F0()->state.current, STATE_FALL);
        Hold(PAD_UP);
        EXPECT_EQ(F0()->state.current == STATE_AIR_JUMP_UP, c.air_jumps);
        // Up is released for two frames and pressed again; a second air jump must still be
        // refused.
        Hold(0, 2);
        Hold(PAD_UP);
        EXPECT_NE(F0()->state.current, STATE_AIR_JUMP_UP) << "only one air jump";
    }
}

TEST_F(RayFight, WinPoseByFormAndMatchPoint) {
    struct Case {
        const char* what;
        int32_t form;
        uint8_t round_wins;
        int32_t first_sprite;
        int16_t voice;
    };
    // Game.rounds is the wins needed minus one: with 1, the second win decides.
    const Case cases[] = {
        {"second form", RAY_SECOND_FORM, 1, 342, 4},
        {"first form, round", RAY_FIRST_FORM, 1, 147, 3},
        {"first form, match", RAY_FIRST_FORM, 2, 336, 4},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0);
        // With rounds at 1, round_wins 2 is the match-winning case and round_wins 1 is a round
        // win, except in the second form, where both give the same pose.
        Game.rounds = 1;
        F0()->round_wins = c.round_wins;
        SetRayForm(F0(), c.form);
        Battle.round_result = 0;
        Battle.decision_frames = 301;
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_WIN) << c.what;
        EXPECT_EQ(F0()->sprite, c.first_sprite) << c.what;
        EXPECT_EQ(F0()->voice_request, c.voice) << c.what;
        // 500 more frames pass, and the win pose is kept the whole time.
        Hold(0, 500);
        EXPECT_EQ(F0()->state.current, STATE_WIN) << c.what << ": held until the round ends";
    }
}

}  // namespace
