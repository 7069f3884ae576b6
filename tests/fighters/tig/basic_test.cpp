// tig's basic moves through the fight frame: the intro by the stage, jumps,
// the falling pictures by speed, the landing's locked frames, the dash's
// late move window and the victory pose chosen once by the parity of life.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "shell/game_state.h"
#include "tig_fixture.h"

namespace {

using namespace tig_test;

// TigBasic adds nothing to TigFight and only gives these tests their own name.
class TigBasic : public TigFight {};

TEST_F(TigBasic, IntroLengthAndVoiceDependOnTheStage) {
    struct Case {
        uint8_t stage;
        int frames;  // 110 + 6 x 3 + 60 + 5, or 200 + 5
        int32_t voice;
        int32_t first_sprite;
    };
    // Stages 2 and 11 take the 205-frame intro with voice 1 and first sprite 9; stage 12 takes the
    // 110 + 18 + 60 + 5 = 193-frame one with voice 0 and sprite 0.
    const Case cases[] = {{2, 205, 1, 9}, {12, 193, 0, 0}, {11, 205, 1, 9}};
    for (const Case& c : cases) {
        Start(-1, STATE_INTRO);
        // The stage is set after Start and before the first intro frame runs.
        Game.stage = c.stage;
        int frames = 0;
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            // A frame is counted only while side 0 is still in the intro, so the frame it goes to
            // stand is left out.
            if (F0()->state.current != STATE_INTRO) break;
            if (i == 0) {
                EXPECT_EQ(F0()->voice_request, c.voice) << (int)c.stage;
                EXPECT_EQ(F0()->sprite, c.first_sprite) << (int)c.stage;
            }
            EXPECT_EQ(F0()->box_frame, 126) << i;
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << (int)c.stage;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
    // Game.stage is changed outside the fight's own setup, so it is put back to 0 after the cases.
    Game.stage = 0;
}

// Three ground frames crouch with sprite 31 and the direction's box, then the fourth takes off.
TEST_F(TigBasic, JumpCrouchesThreeFramesWithTheBoxOfItsDirection) {
    struct Case {
        int32_t state;
        int16_t crouch_box;
        int16_t air_box;
        int16_t dx;  // forward on the take-off frame
    };
    const Case cases[] = {{STATE_JUMP_UP, 23, 24, 0}, {STATE_JUMP_FORWARD, 31, 32, 61}, {STATE_JUMP_BACK, 42, 43, -61}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        for (int frame = 0; frame < 3; ++frame) {
            Hold(0);
            EXPECT_EQ(F0()->airborne, 0) << c.state;
            EXPECT_EQ(F0()->sprite, 31);
            EXPECT_EQ(F0()->box_frame, c.crouch_box) << c.state;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 1) << frame;
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << frame;
        }
        const int16_t x = F0()->pos_x;
        Hold(0);  // take-off
        EXPECT_EQ(F0()->airborne, 1) << c.state;
        EXPECT_EQ(F0()->sprite, 35);
        EXPECT_EQ(F0()->box_frame, c.air_box) << c.state;
        // The take-off frame's height: 7599 - 153 + 7 = 7453, above the floor's 7599.
        EXPECT_EQ(F0()->pos_y, 7599 - 153 + 7) << c.state;
        EXPECT_EQ(F0()->pos_x - x, c.dx) << c.state;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << "A, B, C on the take-off frame";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_COMMAND_NORMAL_1], 0);
        // Up again and again while rising: the one air jump is taken once.
        int air_jumps = 0;
        // Up is pressed on the six even frames of twelve; air_jumps counts the frames side 0 is in
        // STATE_AIR_JUMP_UP, which must come to one.
        for (int i = 0; i < 12; ++i) {
            Hold(i % 2 == 0 ? PAD_UP : 0);
            if (F0()->state.current == STATE_AIR_JUMP_UP) ++air_jumps;
        }
        EXPECT_EQ(air_jumps, 1) << c.state;
    }
}

TEST_F(TigBasic, FallingPictureFollowsTheVerticalSpeedAndAlternatesAtTheEnds) {
    struct Case {
        int16_t vy;
        int32_t variant;
        int32_t sprite, box;      // on the fall's first frame
        int32_t sprite_5, box_5;  // on its sixth
    };
    // Cases pair -80 with -79 and 39 with 40, the speeds on either side of each end, where the two
    // end pictures alternate frame by frame; the sixth frame shows whether the picture alternated
    // or stayed.
    const Case cases[] = {
        {-80, 0, 35, 24, 36, 25},                           // entries 0 and 1 in turns
        {-79, 0, 37, 26, 37, 26},                           // entry 2 alone
        {-79, 1, 41, 34, 41, 34}, {-1, 2, 48, 47, 48, 47},  // entry 4
        {0, 2, 49, 48, 49, 48},                             // entry 5
        {39, 1, 45, 38, 45, 38},                            // entry 6
        {40, 1, 39, 39, 40, 40},                            // entries 7 and 8 in turns
        {40, 2, 39, 50, 40, 51},  {0, 4, 44, 37, 44, 37},   // variant 4 reads the forward row
    };
    for (const Case& c : cases) {
        // FallWith starts the fall and runs its first frame, whose sprite and box are read at
        // once; five more frames reach the sixth.
        FallWith(c.vy, c.variant);
        EXPECT_EQ(F0()->sprite, c.sprite) << "vy " << c.vy << " variant " << c.variant;
        EXPECT_EQ(F0()->box_frame, c.box) << "vy " << c.vy << " variant " << c.variant;
        Hold(0, 5);
        EXPECT_EQ(F0()->sprite, c.sprite_5) << "vy " << c.vy << " variant " << c.variant;
        EXPECT_EQ(F0()->box_frame, c.box_5) << "vy " << c.vy << " variant " << c.variant;
    }
}

TEST_F(TigBasic, LandingOpensMoveAndJumpFromItsFourthFrame) {
    Hold(0, 2);
    Enter(STATE_FALL, true);
    Hold(0);  // the fall's landing frame: the motion was already cleared
    // The landing frame already requests STATE_LAND and shows its picture, with A open and move
    // shut.
    ASSERT_EQ(F0()->state.pending_a, STATE_LAND);
    EXPECT_EQ(F0()->sprite, 31);
    EXPECT_EQ(F0()->box_frame, 30);
    EXPECT_EQ(F0()->defence_allowed, 1);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0);
    // Nine frames in STATE_LAND: move and jump open from index 3, the fourth, while B and special
    // stay open on each; the tenth frame goes to stand.
    for (int frame = 0; frame < 9; ++frame) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_LAND) << frame;
        const int open = frame >= 3 ? 1 : 0;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], open) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_JUMP], open) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_B], 1) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_SPECIAL], 1) << frame;
    }
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(TigBasic, DashCannotBeStoppedInItsFirstTenFrames) {
    EnterNow(STATE_DASH);
    // For the first ten frames the move window is shut, so holding down does not stop the dash;
    // after the tenth the window is open and the next down gives STATE_DASH_STOP.
    for (int frame = 1; frame <= 10; ++frame) {
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_JUMP], 1) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_DASH_B], 1) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << frame;
        Hold(PAD_DOWN);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
    }
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1) << "declared on the dash's eleventh frame";
    Hold(PAD_DOWN);
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP);
}

TEST_F(TigBasic, WinPoseChosenByTheParityOfLifeOnItsFirstFrame) {
    struct Case {
        uint16_t life;
        uint16_t life_later;  // set on the pose's 13th frame
        int32_t voice;
        std::vector<int32_t> sprites;  // one per step; the last holds
    };
    // Odd life 9399 picks voice 3 and the four-step row, even 9400 voice 2 and the three-step row;
    // changing life on the 13th frame keeps the row chosen on the first.
    const std::vector<Case> cases = {
        {9399, 9399, 3, {271, 272, 273, 274}},
        {9400, 9400, 2, {268, 269, 270}},
        {9399, 9400, 3, {271, 272, 273, 274}},  // the four-step row plays on
        {9400, 9399, 2, {268, 269, 270}},       // and the three-step row holds its last
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->life = c.life;
        Enter(STATE_WIN);
        std::vector<int32_t> expected;
        for (size_t step = 0; step < c.sprites.size(); ++step) {
            // Every step lasts 5 frames and the last is watched for 20, so the four-step row
            // expects 5 + 5 + 5 + 20 = 35 frames.
            expected.insert(expected.end(), step + 1 < c.sprites.size() ? 5 : 20, c.sprites[step]);
        }
        std::vector<int32_t> sprites;
        for (size_t frame = 0; frame < expected.size(); ++frame) {
            // Life is changed before the 13th frame runs, inside the third step.
            if (frame == 12) F0()->life = c.life_later;
            Hold(0);
            if (frame == 0) { EXPECT_EQ(F0()->voice_request, c.voice) << c.life; }
            sprites.push_back(F0()->sprite);
            ASSERT_EQ(F0()->state.current, STATE_WIN);
            EXPECT_EQ(F0()->box_frame, 127);
        }
        EXPECT_EQ(sprites, expected) << c.life << " then " << c.life_later;
    }
}

}  // namespace
