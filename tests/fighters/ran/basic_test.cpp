// ran's basic moves through the fight frame: intro and victory pose lengths,
// the jump's take-off and the falling pictures, walking and crouching, the
// dash and the back dash.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "ran_fixture.h"

namespace {

using namespace ran_test;

// StartFalling puts the fighter straight into STATE_FALL. The falling tests then set its variant,
// height and motion by hand before the next Hold.
class RanBasic : public RanFight {
protected:
    static void StartFalling(Fighter* f) { Enter(STATE_FALL, true); }
};

TEST_F(RanBasic, IntroLengthDependsOnTheOpponent) {
    struct Case {
        int32_t opponent;
        int frames;  // 30 + 28 x 5 + 30 + 3 x 5, or 30 + 25 x 5 + 4 x 10 + 3 x 5
    };
    // RAN and TAD as opponents give the 215-frame intro, while RAY and HAT give the 210-frame one.
    const Case cases[] = {{FIGHTER_RAN, 215}, {FIGHTER_TAD, 215}, {FIGHTER_RAY, 210}, {FIGHTER_HAT, 210}};
    for (const Case& c : cases) {
        Start(c.opponent, STATE_INTRO);
        int frames = 0;
        int voice_frame = -1;
        // The 300-frame cap makes an intro that never ends fail instead of hang. frames is not
        // counted on the step that leaves STATE_INTRO, so it equals the number of intro frames.
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            if (F0()->state.current != STATE_INTRO) break;
            // Records the last frame requesting voice 25. The expected 30 puts it right after the
            // opening 30 frames.
            if (F0()->voice_request == 25) voice_frame = frames;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.opponent;
        EXPECT_EQ(voice_frame, 30) << "the voice comes with step 1";
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(RanBasic, VictoryPoseLengthAndVoiceFollowLife) {
    struct Case {
        uint16_t life;
        int frames_to_last;  // 5 + 14 x 10 or 5 + 19 x 10 before the held last picture
        int32_t voice;
    };
    // Three quarters of 11000 is 8250: above it the short pose.
    const Case cases[] = {{8251, 145, 27}, {8250, 195, 26}, {11000, 145, 27}, {1, 195, 26}};
    // 8251 and 11000 take the short pose with voice 27, while 8250 itself and 1 take the long one
    // with voice 26, so the threshold is strict.
    for (const Case& c : cases) {
        Start(FIGHTER_RAN, STATE_WIN);
        F0()->life = c.life;
        int32_t voice = -1;
        int frames = 0;
        // frames ends as the zero-based index of the first Hold showing picture 259. For example,
        // 145 means the 146th frame shows it.
        for (; frames < 300; ++frames) {
            Hold(0);
            if (F0()->voice_request >= 0) voice = F0()->voice_request;
            if (F0()->sprite == 259) break;
        }
        EXPECT_EQ(frames, c.frames_to_last) << c.life;
        EXPECT_EQ(voice, c.voice) << c.life;
        // 600 further frames show that the last picture is held, with strike invulnerability still
        // set.
        Hold(0, 600);
        EXPECT_EQ(F0()->state.current, STATE_WIN) << "the pose holds until the round ends";
        EXPECT_EQ(F0()->sprite, 259);
        EXPECT_EQ(F0()->strike_invuln, 1);
    }
}

TEST_F(RanBasic, JumpTakesOffOnItsFourthFrameAndFallsWithItsVariant) {
    struct Case {
        uint8_t pad;
        int32_t jump;
        int32_t variant;
        int32_t lift_sprite;
        int32_t lift_box;  // the back jump's box differs from its sprite
        int16_t vx;
    };
    const Case cases[] = {
        {PAD_UP, STATE_JUMP_UP, 0, 51, 51, 0},
        {PAD_UP | FWD, STATE_JUMP_FORWARD, 1, 57, 57, 41},
        {PAD_UP | BACK, STATE_JUMP_BACK, 2, 65, 63, -41},
    };
    // Each case has three take-off frames, still grounded on picture 49 at height 7599 with
    // ground-throw invulnerability, then lifts off on the fourth. Up, forward and back differ only
    // in lift picture, box, horizontal speed (0, 41, -41) and fall variant.
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        for (int frame = 0; frame < 3; ++frame) {
            Hold(c.pad);
            EXPECT_EQ(F0()->state.current, c.jump) << frame;
            EXPECT_EQ(F0()->airborne, 0) << "take-off frame " << frame;
            EXPECT_EQ(F0()->sprite, 49);
            EXPECT_EQ(F0()->pos_y, 7599);
            EXPECT_EQ(F0()->ground_throw_invuln, 1);
        }
        // The write index is one byte and wraps. Reading it just before lift-off lets
        // EffectsOfFrame see only that frame's effects.
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);  // lift-off
        EXPECT_EQ(F0()->airborne, 1);
        EXPECT_EQ(F0()->sprite, c.lift_sprite);
        EXPECT_EQ(F0()->box_frame, c.lift_box);
        EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY);
        EXPECT_EQ(F0()->motion.vx, c.vx);
        // Lift-off height: 7599 - 148 + 6 = 7457.
        EXPECT_EQ(F0()->pos_y, 7599 - 148 + 6);
        EXPECT_EQ(EffectsOfFrame(effects), std::vector<int32_t>{2}) << "take-off dust";
        // The fall is queued through B on lift-off and taken on the next Hold, carrying variant 0,
        // 1 or 2 by jump direction.
        EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_JUMP], 1) << "an air jump may follow at once";
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_FALL);
        EXPECT_EQ(F0()->state.variant, c.variant);
        EXPECT_EQ(F0()->air_move_counts[0], 1) << "one air jump";
    }
}

TEST_F(RanBasic, FallingPictureFollowsTheVerticalSpeedBand) {
    struct Case {
        int16_t vy;
        int32_t sprite[3];  // variants 0, 1, 2
        int32_t box[3];
    };
    // The bands read off these rows are: vy up to -40, -39 to -20, -19 to -1, 0 to 19, 20 to 39,
    // and 40 on. Variants 1 and 2 share pictures 61 to 64 in the middle bands, with boxes two
    // below the picture, but differ at both ends (57/58 against 65/66).
    const Case cases[] = {
        {-41, {51, 57, 65}, {51, 57, 63}}, {-40, {51, 57, 65}, {51, 57, 63}}, {-39, {52, 61, 61}, {52, 59, 59}},
        {-20, {52, 61, 61}, {52, 59, 59}}, {-19, {53, 62, 62}, {53, 60, 60}}, {-1, {53, 62, 62}, {53, 60, 60}},
        {0, {54, 63, 63}, {54, 61, 61}},   {19, {54, 63, 63}, {54, 61, 61}},  {20, {55, 64, 64}, {55, 62, 62}},
        {39, {55, 64, 64}, {55, 62, 62}},  {40, {56, 58, 66}, {56, 58, 64}},
    };
    for (const Case& c : cases) {
        for (int32_t variant = 0; variant < 3; ++variant) {
            Start();
            Hold(0, 2);
            Fighter* f = F0();
            StartFalling(f);
            f->state.variant = variant;
            f->pos_y = 3000;
            SetMotion(f, 0, c.vy, 0, 0, MOTION_GRAVITY);  // no gravity: the speed stays
            Hold(0);
            EXPECT_EQ(f->sprite, c.sprite[variant]) << "vy " << c.vy << " variant " << variant;
            EXPECT_EQ(f->box_frame, c.box[variant]) << "vy " << c.vy << " variant " << variant;
        }
    }
}

// With vy 60 in the top band and variant 2, the picture switches between 66 and 68 every three
// frames while the box stays 64.
TEST_F(RanBasic, FallingAlternatesTheOuterBandsEveryThreeFrames) {
    Hold(0, 2);
    Fighter* f = F0();
    StartFalling(f);
    f->state.variant = 2;
    f->pos_y = 3000;
    SetMotion(f, 0, 60, 0, 0, MOTION_GRAVITY);
    const int32_t expected[] = {66, 66, 66, 68, 68, 68, 66};
    for (int32_t sprite : expected) {
        Hold(0);
        EXPECT_EQ(f->sprite, sprite);
        EXPECT_EQ(f->box_frame, 64);
    }
}

// After one frame, defence_allowed equals the third air move flag: 1 lets the faller guard and 0
// does not, with the matching count at 1 both times.
TEST_F(RanBasic, FallingAllowsGuardingOnlyWithAirAttacksEnabled) {
    for (uint8_t air_attack : {1, 0}) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        StartFalling(f);
        f->pos_y = 3000;
        SetMotion(f, 0, 0, 0, 0, MOTION_GRAVITY);
        SetAirMoveFlags(f, 0, 0, air_attack, 0);
        SetAirMoveCounts(f, 0, 0, 1, 0);
        Hold(0);
        EXPECT_EQ(f->defence_allowed, air_attack);
    }
}

TEST_F(RanBasic, WalkCrouchAndStandUpThroughThePad) {
    struct Step {
        uint8_t pad;
        int frames;
        int32_t state;  // after the frames
        int32_t sprite;
    };
    // Steps run back to back, each continuing from the state the previous one left. Crouching down
    // and standing up each last five frames, on pictures 47 and 49, before crouch 48 and stand 17.
    const Step script[] = {
        {FWD, 1, STATE_WALK_FORWARD, 27}, {FWD, 8, STATE_WALK_FORWARD, 28},  // the second step of 8 frames
        {BACK, 1, STATE_WALK_BACK, 37},   {PAD_DOWN, 1, STATE_CROUCH_DOWN, 47}, {PAD_DOWN, 4, STATE_CROUCH_DOWN, 47},
        {PAD_DOWN, 1, STATE_CROUCH, 48},  // five frames crouching down
        {0, 1, STATE_STAND_UP, 49},       {0, 4, STATE_STAND_UP, 49},           {0, 1, STATE_STAND, 17},
    };
    Hold(0, 2);
    for (const Step& s : script) {
        Hold(s.pad, s.frames);
        EXPECT_EQ(F0()->state.current, s.state);
        EXPECT_EQ(F0()->sprite, s.sprite);
    }
    // Three forward frames from standing move x by 3 x 41 = 123.
    const int16_t x = F0()->pos_x;
    Hold(FWD, 3);
    EXPECT_EQ(F0()->pos_x, x + 3 * 41) << "walking forward moves 41 a frame";
}

TEST_F(RanBasic, StandLoopsOverItsLastFiveSteps) {
    Hold(0, 1);
    std::vector<int32_t> sprites;
    // Fifteen samples are taken ten frames apart. Pictures 17 to 25 play once, then 21 to 25
    // repeat, so each step lasts ten frames.
    for (int i = 0; i < 150; i += 10) {
        sprites.push_back(F0()->sprite);
        Hold(0, 10);
    }
    const std::vector<int32_t> expected = {17, 18, 19, 20, 21, 22, 23, 24, 25, 21, 22, 23, 24, 25, 21};
    EXPECT_EQ(sprites, expected);
}

TEST_F(RanBasic, DashSpawnsDustEveryTwelveFramesAndOffersWalkingFromItsEleventhFrame) {
    Hold(0, 2);
    Hold(FWD);
    Hold(0);
    std::vector<int> dusts;
    for (int frame = 0; frame < 30; ++frame) {
        // Read before each Hold so EffectsOfFrame reports only that frame's dust, kind 1, expected
        // on frames 0, 12 and 24.
        const uint8_t before = Battle.effect_write_index;
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        const std::vector<int32_t> kinds = EffectsOfFrame(before);
        if (!kinds.empty()) {
            EXPECT_EQ(kinds, std::vector<int32_t>{1});
            dusts.push_back(frame);
        }
        const Fighter* f = F0();
        // The move window is closed on frames 0 to 9 and open from frame 10. Jump, dash A and
        // special stay open, and A and D stay closed, for the whole dash.
        EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], frame < 10 ? 0 : 1) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_JUMP], 1);
        EXPECT_EQ(f->action_windows[ACTION_KIND_A], 0);
        EXPECT_EQ(f->action_windows[ACTION_KIND_DASH_A], 1);
        EXPECT_EQ(f->action_windows[ACTION_KIND_D], 0);
        EXPECT_EQ(f->action_windows[ACTION_KIND_SPECIAL], 1);
    }
    EXPECT_EQ(dusts, (std::vector<int>{0, 12, 24}));
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_DASH_STOP) << "letting go stops the dash";
    EXPECT_EQ(RunUntil(STATE_STAND, 20), 8) << "eight frames of dash stop, then stand";
}

TEST_F(RanBasic, BackDashHopsOverSteps1To4) {
    Hold(0, 2);
    Hold(BACK);
    Hold(0);
    Hold(BACK);
    ASSERT_EQ(F0()->state.current, STATE_BACK_DASH);
    // 1 + 4 x 4 + 5 frames: airborne and ground-throw proof while hopping, air-throw proof once down.
    for (int frame = 0; frame < 22; ++frame) {
        const uint8_t before = Battle.effect_write_index;
        // Frame 0 is checked without a Hold, on the frame the back dash was entered. Frames 1 to
        // 16 hop airborne, and frame 17 lands with dust kind 3 and swaps ground-throw for
        // air-throw invulnerability.
        if (frame > 0) Hold(0);
        const Fighter* f = F0();
        ASSERT_EQ(f->state.current, STATE_BACK_DASH) << frame;
        const bool hopping = frame >= 1 && frame <= 16;
        EXPECT_EQ(f->airborne, hopping ? 1 : 0) << frame;
        EXPECT_EQ(f->ground_throw_invuln, frame < 17 ? 1 : 0) << frame;
        EXPECT_EQ(f->air_throw_invuln, frame < 17 ? 0 : 1) << frame;
        if (frame == 17) {
            EXPECT_EQ(EffectsOfFrame(before), std::vector<int32_t>{3}) << "landing dust";
        }
    }
    EXPECT_LT(F0()->pos_x, 6600);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

}  // namespace
