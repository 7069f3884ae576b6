// shi's basic moves through the fight frame: the intro, the stand's long pose,
// states that advance their step first, the jump families and their air
// moves, the fast fall's pictures, the air dash and its fall, the back dash
// and the victory pose. The falling pictures by speed band are rows of
// fall_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "shi_fixture.h"

namespace {

using namespace shi_test;

// Adds a sprite recorder to ShiFight's frame helpers. Sprites steps the fight itself, so each call
// moves the match on by as many frames as it records.
class ShiBasic : public ShiFight {
protected:
    // Sprites of side 0 over `frames` frames.
    std::vector<int32_t> Sprites(int frames, uint8_t pad = 0) {
        std::vector<int32_t> sprites;
        for (int i = 0; i < frames; ++i) {
            // Each frame is stepped first and read after, so the first entry is the sprite after
            // one Hold, not the one showing when the call began.
            Hold(pad);
            sprites.push_back(F0()->sprite);
        }
        return sprites;
    }
};

// Expands (sprite, count) pairs into one entry per frame, so {{34, 3}, {35, 2}} becomes 34, 34,
// 34, 35, 35; a count of 0 adds nothing.
std::vector<int32_t> Runs(std::initializer_list<std::pair<int32_t, int>> runs) {
    std::vector<int32_t> out;
    for (const auto& r : runs) out.insert(out.end(), r.second, r.first);
    return out;
}

TEST_F(ShiBasic, IntroLasts179FramesWithItsVoiceByTheOpponent) {
    struct Case {
        int32_t opponent;
        int32_t voice_low, voice_high;
    };
    // Against ran the voice must be exactly 2; against zov or shi itself it may be 0 or 1, so the
    // checks are a range rather than one value.
    const Case cases[] = {{FIGHTER_RAN, 2, 2}, {FIGHTER_ZOV, 0, 1}, {FIGHTER_SHI, 0, 1}};
    for (const Case& c : cases) {
        Start(c.opponent, STATE_INTRO);
        int frames = 0;
        int voice_frame = -1;
        int32_t voice = -1;
        // Only frames that are still in the intro after their step are counted, so the frame that
        // leaves it is not among the 179.
        for (int i = 0; i < 300; ++i) {
            // Cleared before each step so that any request seen afterwards belongs to this frame;
            // only the first frame that has a request is kept.
            F0()->voice_request = -1;
            HarnessStepIntro();
            if (F0()->state.current != STATE_INTRO) break;
            if (F0()->voice_request >= 0 && voice_frame < 0) {
                voice_frame = i;
                voice = F0()->voice_request;
            }
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, 179) << c.opponent;
        // Steps 0..2 last 155 frames; step 3 is tested before the advance,
        // one frame after its picture came up.
        EXPECT_EQ(voice_frame, 155) << c.opponent;
        EXPECT_GE(voice, c.voice_low) << c.opponent;
        EXPECT_LE(voice, c.voice_high) << c.opponent;
    }
}

TEST_F(ShiBasic, StatesThatAdvanceFirstShowTheStepReachedAndEndAFrameEarlier) {
    struct Case {
        const char* what;
        int32_t state;
        uint8_t pad;
        std::vector<int32_t> sprites;
        int32_t after;  // the state on the frame after these
    };
    const Case cases[] = {
        {"stand", STATE_STAND, 0, Runs({{7, 9}, {8, 10}, {9, 10}, {10, 10}, {11, 10}, {8, 1}}), STATE_STAND},
        {"walk forward", STATE_WALK_FORWARD, FWD, Runs({{13, 7}, {14, 8}, {15, 8}, {16, 8}, {17, 8}, {18, 8}, {13, 8}}),
         STATE_WALK_FORWARD},
        {"crouch down", STATE_CROUCH_DOWN, PAD_DOWN, Runs({{25, 2}, {26, 3}}), STATE_CROUCH},
        {"stand up", STATE_STAND_UP, 0, Runs({{26, 2}, {25, 3}}), STATE_STAND},
    };
    for (const Case& c : cases) {
        Start();
        // Two frames with the case's pad already held settle the fight before the state is forced
        // in.
        Hold(c.pad, 2);
        Enter(c.state);
        Hold(c.pad);  // the request is applied as this frame begins
        // The first sprite is read after the entering frame, then Sprites records size - 1 more,
        // so the total equals the run length; for stand that is 9 + 10 * 4 + 1 = 50 frames.
        std::vector<int32_t> sprites = {F0()->sprite};
        const std::vector<int32_t> rest = Sprites((int)c.sprites.size() - 1, c.pad);
        sprites.insert(sprites.end(), rest.begin(), rest.end());
        EXPECT_EQ(sprites, c.sprites) << c.what;
        // One frame past the recorded list shows where the step table leads: crouch down goes on
        // to crouch, and the others stay in or return to stand.
        Hold(c.pad);
        EXPECT_EQ(F0()->state.current, c.after) << c.what;
        EXPECT_EQ(F0()->defence_allowed, 0) << c.what << ": shi's neutral states offer no guard of their own";
    }
}

TEST_F(ShiBasic, StandsLongPoseLastsBetween61And180FramesBySituation) {
    struct Case {
        uint16_t life;
        uint16_t opponent_life;
        uint16_t power;
        int16_t opponent_y;
    };
    const Case cases[] = {
        {10000, 11000, 0, 7599}, {10000, 11000, 119, 7599}, {9999, 5000, 3333, 7599},
        {1, 1, 9000, 7599},      {1, 1, 0, -30000},  // the opponent very high: the sum is negative
    };
    for (const Case& c : cases) {
        int lengths[2];
        // Each situation is played twice from a fresh start, with the same values set both times.
        for (int& length : lengths) {
            Start();
            // Stops at step 4, frame 9, giving up after 100 frames.
            for (int i = 0; i < 100 && !(F0()->state.step == 4 && F0()->state.step_frame == 9); ++i) Hold(0);
            // The next frame reaches the long pose and reads the situation.
            F0()->life = c.life;
            F0()->power = c.power;
            F1()->life = c.opponent_life;
            F1()->pos_y = c.opponent_y;
            // The expected skip comes from the same sum the engine reads, and it is taken before
            // the step, after the values were set.
            const int32_t sum = SumFighterState(F0());
            // Wrapped into 0..119 even for a negative sum: a sum of -30 gives ((-30 % 120) + 120)
            // % 120 = 90, so the pose lasts 180 - 90 = 90 frames.
            const int32_t skip = ((sum % 120) + 120) % 120;
            Hold(0);
            // The opponent's height is put back right after the frame that reads it.
            F1()->pos_y = 7599;
            ASSERT_EQ(F0()->state.step, 5);
            EXPECT_EQ(F0()->state.step_frame, skip) << "sum " << sum;
            // Starts at 1 for the frame that entered step 5; each later frame still in step 5 adds
            // one.
            length = 1;
            for (int i = 0; i < 400; ++i) {
                Hold(0);
                if (F0()->state.step != 5) break;
                ++length;
            }
            EXPECT_EQ(length, 180 - skip) << "sum " << sum;
            EXPECT_GE(length, 61);
            EXPECT_LE(length, 180);
            EXPECT_EQ(F0()->state.step, 2) << "back to the loop";
        }
        EXPECT_EQ(lengths[0], lengths[1]) << "equal situations, equal poses";
    }
}

TEST_F(ShiBasic, JumpsLeaveTheirAirMoves) {
    struct Case {
        const char* what;
        int32_t state;
        int crouch_frames;
        uint8_t counts[4];  // air jump, air dash, air normal, air special
        int16_t rise;       // the first frame up: vy + gravity
    };
    const Case cases[] = {{"jump", STATE_JUMP_FORWARD, 2, {1, 1, 1, 1}, -148 + 5},
                          {"super jump", STATE_SUPER_JUMP_FORWARD, 4, {0, 0, 1, 1}, -185 + 6}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        // The crouch before take-off lasts 2 frames for a jump and 4 for a super jump, all on the
        // ground with sprite 25.
        Hold(0, c.crouch_frames);
        EXPECT_EQ(F0()->airborne, 0) << c.what;
        EXPECT_EQ(F0()->sprite, 25) << c.what;
        const int16_t x = F0()->pos_x;
        Hold(0);  // take-off
        EXPECT_EQ(F0()->airborne, 1) << c.what;
        EXPECT_EQ(F0()->sprite, 29) << c.what;
        // The first airborne frame has already added gravity once, so a jump is at 7599 - 143 and
        // a super jump at 7599 - 179.
        EXPECT_EQ(F0()->pos_y, 7599 + c.rise) << c.what;
        EXPECT_EQ(F0()->pos_x, x + 41) << c.what;
        // A super jump leaves no air jump or air dash, but it keeps the air normal and the air
        // special.
        for (int m = 0; m < 4; ++m) EXPECT_EQ(F0()->air_move_counts[m], c.counts[m]) << c.what << " air move " << m;
    }
}

TEST_F(ShiBasic, FastFallAlternatesTwoPicturesEveryFiveFrames) {
    FallWith(50, 1);
    // The count grows before the picture is chosen: 4 frames (one of them
    // the fall's first), then 5 each.
    EXPECT_EQ(F0()->sprite, 34);
    // After the fall's first 34, three more 34s finish its four frames, then the pictures
    // alternate every five.
    EXPECT_EQ(Sprites(13), Runs({{34, 3}, {35, 5}, {34, 5}}));
    EXPECT_EQ(F0()->defence_allowed, 0) << "no guard offered while falling";
}

TEST_F(ShiBasic, AirDashFallOpensNothingForTenFramesAndNeverTheAirJump) {
    Airborne();
    Hold(FWD);
    Hold(0);
    Hold(FWD);  // forward, neutral, forward: the dash command
    ASSERT_EQ(F0()->state.current, STATE_AIR_DASH);
    EXPECT_EQ(F0()->air_move_counts[1], 0) << "the air dash used";
    EXPECT_EQ(F0()->sprite, 46);
    int frames = 0;
    // Counts frames of the dash's fall until any action window opens, giving up at 20; every
    // counted frame must still be in the fall.
    for (; frames < 20; ++frames) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_AIR_DASH_FALL);
        int open = 0;
        for (int k = 0; k < ACTION_KIND_COUNT; ++k) open += F0()->action_windows[k];
        if (open != 0) break;
    }
    EXPECT_EQ(frames, 10) << "frames of the dash's fall with every window shut";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_JUMP], 0);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
    EXPECT_EQ(F0()->state.variant, 1);
    EXPECT_EQ(F0()->sprite, 47 + 1) << "the second of three pictures, 6 frames each";
    EXPECT_GT(RunUntil(STATE_LAND, 300), 0);
}

TEST_F(ShiBasic, BackDashLandsByItsArcThenStandsFiveFramesLater) {
    Hold(0, 2);
    Enter(STATE_BACK_DASH);
    int air = 0;
    // The first step after entering runs before any counting, so air counts only the airborne
    // frames after it, capped at 60.
    for (Hold(0); F0()->airborne == 1 && air < 60; Hold(0)) ++air;
    EXPECT_GT(air, 10);
    EXPECT_EQ(F0()->sprite, 50) << "the landed picture";
    EXPECT_EQ(FramesIn(STATE_BACK_DASH, 20), 5) << "4 more landed frames, then the stand comes in";
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(ShiBasic, VictoryPoseByLife) {
    struct Case {
        uint16_t life;
        int32_t first_sprite;
    };
    // 7500 is the boundary: at 7500 life the pose starts at sprite 289, and one more point starts
    // it at 295.
    const Case cases[] = {{7500, 289}, {7501, 295}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        // Life is set before the state is forced in, so the win's first frame already sees it.
        F0()->life = c.life;
        Enter(STATE_WIN);
        Hold(0);
        EXPECT_EQ(F0()->sprite, c.first_sprite) << c.life;
        EXPECT_EQ(F0()->voice_request, 3) << c.life;
    }
}

}  // namespace
