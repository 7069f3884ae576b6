// men's basic moves through the fight frame: the intro by opponent, the
// dash's dust and its move window, the back dash's hop, the falling pictures
// by variant, the landing and the victory pose chosen once by life.

#include <vector>

#include "men_fixture.h"

namespace {

using namespace men_test;

class MenBasic : public MenFight {};

// Each case starts a fight against one opponent in the intro and steps it until men leaves
// STATE_INTRO. It counts the frames, keeps the first voice request and the order of pictures, and
// expects strike invulnerability on every intro frame. The five opponents ran, pat, mar, shi and
// mik get the 75-frame intro; men, fan and hat get the 195-frame one.
TEST_F(MenBasic, IntroByOpponent) {
    struct Case {
        int32_t opponent;
        int frames;  // 40 + 7 x 5, or 130 + 13 x 5
        bool short_intro;
    };
    const Case cases[] = {{FIGHTER_RAN, 75, true},   {FIGHTER_PAT, 75, true},  {FIGHTER_MAR, 75, true},
                          {FIGHTER_SHI, 75, true},   {FIGHTER_MIK, 75, true},  {FIGHTER_MEN, 195, false},
                          {FIGHTER_FAN, 195, false}, {FIGHTER_HAT, 195, false}};
    for (const Case& c : cases) {
        Start(c.opponent, STATE_INTRO);
        int frames = 0;
        int32_t voice = -1;
        std::vector<int32_t> sprites;
        // The 300-frame cap keeps a stuck intro from hanging the test; the frame count then fails
        // instead.
        for (int i = 0; i < 300; ++i) {
            // Clearing the request before each step means any value of 0 or more afterwards was
            // asked for on that very frame, and only the first is kept.
            F0()->voice_request = -1;
            HarnessStepIntro();
            if (F0()->state.current != STATE_INTRO) break;
            if (F0()->voice_request >= 0 && voice < 0) voice = F0()->voice_request;
            // Repeats of a picture are folded, so the vector holds the order of pictures and not
            // how long each shows: 5, 6, 7, 6, 5, 2, 3, 4 for the short intro.
            if (sprites.empty() || sprites.back() != F0()->sprite) sprites.push_back(F0()->sprite);
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.opponent;
        if (c.short_intro) {
            EXPECT_EQ(voice, 2) << c.opponent;
            EXPECT_EQ(sprites, (std::vector<int32_t>{5, 6, 7, 6, 5, 2, 3, 4})) << c.opponent;
        } else {
            // The long intro's voice may be 0 or 1, so only its first and last pictures are
            // pinned.
            EXPECT_TRUE(voice == 0 || voice == 1) << voice;
            EXPECT_EQ(sprites.front(), 0) << c.opponent;
            EXPECT_EQ(sprites.back(), 4) << c.opponent;
        }
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.opponent;
    }
}

TEST_F(MenBasic, DashRaisesDustEveryTenFramesAndLetsGoOfForwardOnlyFromItsEleventh) {
    Hold(0, 2);
    Enter(STATE_DASH);
    std::vector<int> dust_frames;
    for (int frame = 0; frame < 25; ++frame) {
        // The effect write index taken before the step lets EffectsOfFrame list just the effects
        // written during that frame. Kind 1 is counted as dust.
        const uint8_t before = Battle.effect_write_index;
        // Forward let go at once: the dash runs on until its move window opens.
        Hold(frame == 0 ? FWD : 0);
        if (frame <= 10) {
            ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        }
        for (int32_t kind : EffectsOfFrame(before)) {
            if (kind == 1) dust_frames.push_back(frame);
        }
        if (F0()->state.current == STATE_DASH) {
            // Loop frame 10, the dash's eleventh, is the first with the move window open. The
            // dash-B window stays open and the A window stays shut for as long as the dash runs.
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], frame >= 10 ? 1 : 0) << frame;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_DASH_B], 1) << frame;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << frame;
        }
    }
    // Dust shows on frames 0 and 10 only, so the dash is over before frame 20 could raise a third.
    EXPECT_EQ(dust_frames, (std::vector<int>{0, 10}));
    EXPECT_EQ(F0()->state.current, STATE_STAND) << "the dash stop's 8 frames, then the stand";
}

TEST_F(MenBasic, BackDashHopsEighteenFramesThenStandsFive) {
    Hold(0, 2);
    Enter(STATE_BACK_DASH);
    const int16_t x = F0()->pos_x;
    std::vector<int> airborne;
    int frames = 0;
    // This first step is the entry frame and is not recorded, so the vector starts on the frame
    // after it.
    Hold(0);
    while (F0()->state.current == STATE_BACK_DASH && frames < 40) {
        airborne.push_back(F0()->airborne);
        Hold(0);
        ++frames;
    }
    // 23 recorded frames: 18 airborne, then 5 on the ground before the stand.
    std::vector<int> expected(23, 0);
    for (int i = 0; i < 18; ++i) expected[i] = 1;
    EXPECT_EQ(airborne, expected);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->pos_y, 7599);
    // 18 x 63 = 1134 units back from where the back dash started.
    EXPECT_EQ(x - F0()->pos_x, 18 * 63) << "63 back on each airborne frame";
}

TEST_F(MenBasic, FallingPicturesByVariantAndSpeed) {
    struct Case {
        int32_t variant;
        int16_t vy;
        int32_t sprite;  // the fall's second frame
        int16_t box;
    };
    const Case cases[] = {
        {0, -70, 25, 16}, {0, -69, 26, 17}, {1, -30, 32, 27}, {2, -29, 35, 39}, {1, 9, 34, 29},  {2, 10, 33, 41},
        {0, 49, 29, 20},  {1, 50, 30, 32},  {3, 0, 28, 19},   {4, 30, 29, 20},  {7, 10, 29, 20},  // a variant without a
                                                                                                  // row reads row 0
    };
    for (const Case& c : cases) {
        // SetMotion sets the speed again with gravity, so the step reads exactly c.vy. The pairs
        // -70/-69, 9/10 and 49/50 sit on either side of a change of picture.
        FallWith(c.vy, c.variant);
        SetMotion(F0(), 0, c.vy, 0, 0, MOTION_GRAVITY);
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->sprite, c.sprite) << c.variant << " " << c.vy;
        EXPECT_EQ(F0()->box_frame, c.box) << c.variant << " " << c.vy;
    }
}

TEST_F(MenBasic, FastDropAlternatesEveryFiveFrames) {
    FallWith(60, 0);  // the fall's first frame ran: step frame 1 next
    std::vector<int32_t> sprites;
    for (int i = 0; i < 10; ++i) {
        SetMotion(F0(), 0, 60, 0, 0, MOTION_GRAVITY);
        Hold(0);
        sprites.push_back(F0()->sprite);
    }
    // The fall's first frame already ran, so four frames of 30 finish the first five. Steps 5 to 9
    // show 31, and step 10 goes back to 30.
    EXPECT_EQ(sprites, (std::vector<int32_t>{30, 30, 30, 30, 31, 31, 31, 31, 31, 30}));
}

TEST_F(MenBasic, FallWithAVariantOutsideTheRowsKeepsItsMotionAndLands) {
    FallWith(40, 7);
    // Variant 7 has no row, yet with a speed of 40 the fall still ends in STATE_LAND within the
    // 200-frame cap, on the ground at 7599.
    for (int i = 0; i < 200 && F0()->state.current == STATE_FALL; ++i) Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_LAND);
    EXPECT_EQ(F0()->pos_y, 7599);
}

TEST_F(MenBasic, LandingOpensWalkingFromItsFourthFrame) {
    Hold(0, 2);
    Enter(STATE_LAND);
    std::vector<int> walking;
    for (int i = 0; i < 6; ++i) {
        Hold(0);
        // -1 marks a frame after men left STATE_LAND. The window opens on the fourth frame, and
        // the landing lasts five.
        walking.push_back(F0()->state.current == STATE_LAND ? F0()->action_windows[ACTION_KIND_MOVE] : -1);
    }
    EXPECT_EQ(walking, (std::vector<int>{0, 0, 0, 1, 1, -1}));
}

TEST_F(MenBasic, VictoryPoseIsChosenByLifeOnItsFirstFrame) {
    struct Case {
        uint16_t life;
        uint16_t life_later;  // from the pose's second frame on
        int32_t last_sprite;  // after 80 frames
        int32_t voice_first;
    };
    // 9600 * 3 / 4 = 7200: at it the short pose, above it the long one.
    const Case cases[] = {{7200, 7200, 317, 3}, {7201, 7201, 323, 6}, {9600, 100, 323, 6}, {100, 9600, 317, 3}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_WIN);
        F0()->voice_request = -1;
        Hold(0);
        const int32_t voice = F0()->voice_request;
        EXPECT_GE(voice, c.voice_first) << c.life;
        // The short pose's voice is one of 3 to 5; the long pose's is 6 or 7.
        EXPECT_LE(voice, c.voice_first + (c.voice_first == 3 ? 2 : 1)) << c.life;
        F0()->life = c.life_later;
        Hold(0, 80);
        EXPECT_EQ(F0()->state.current, STATE_WIN);
        EXPECT_EQ(F0()->sprite, c.last_sprite) << c.life;
        EXPECT_EQ(F0()->box_frame, 0);
    }
}

}  // namespace
