// see's basic moves through the fight frame: the intro chosen by the
// opponent, the jumps' arcs and air moves, the fastest falls' alternating
// pictures, the dash and its stop, the back dash's invulnerability and the
// victory pose by life. The falling pictures by speed band and the short
// states' lengths are rows of fall_rows_test.cpp and short_state_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

// Fixture for see's basic moves; it adds nothing to the shared fight fixture.
class SeeBasic : public SeeFight {};

TEST_F(SeeBasic, IntroLengthAndVoiceDependOnTheOpponent) {
    struct Case {
        int32_t opponent;
        int frames;
        int32_t voice;
        int32_t held_sprite;  // the sprite of the step before the last
    };
    // Against FAN, HAT, RAY and ZOV the intro lasts 185 frames and holds picture 5. Against RAN
    // and SEE it lasts 180 frames, says voice 1 and holds picture 6.
    const Case cases[] = {
        {FIGHTER_FAN, 185, 0, 5}, {FIGHTER_RAN, 180, 1, 6}, {FIGHTER_SEE, 180, 1, 6},
        {FIGHTER_HAT, 185, 2, 5}, {FIGHTER_RAY, 185, 2, 5}, {FIGHTER_ZOV, 185, 2, 5},
    };
    for (const Case& c : cases) {
        Start(c.opponent, STATE_INTRO);
        int frames = 0;
        int32_t voice = -1;
        std::vector<int32_t> sprites;
        // The loop stops on the first frame outside the intro, so frames counts only intro frames;
        // 300 bounds it.
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            if (F0()->state.current != STATE_INTRO) break;
            // Only the first intro frame's voice request is kept.
            if (i == 0) voice = F0()->voice_request;
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            EXPECT_EQ(F0()->box_frame, 0) << i;
            sprites.push_back(F0()->sprite);
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.opponent;
        EXPECT_EQ(voice, c.voice) << c.opponent << ": on the first frame";
        ASSERT_GE(sprites.size(), 10u);
        // The sixth-from-last picture is 5 or 6 and the last is 7, so picture 7 covers at most the
        // final five recorded frames.
        EXPECT_EQ(sprites[sprites.size() - 6], c.held_sprite) << c.opponent;
        EXPECT_EQ(sprites.back(), 7) << c.opponent;
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.opponent;
    }
}

TEST_F(SeeBasic, JumpArcsAndTheOneAirJump) {
    struct Case {
        const char* what;
        uint8_t pad;
        int16_t vx;  // forward, per frame
        int16_t vy;
    };
    const Case cases[] = {
        {"up", PAD_UP, 0, -163}, {"forward", PAD_UP | FWD, 38, -163}, {"back", PAD_UP | BACK, -38, -163}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        // Up is held for one frame and then released; take-off comes on the frame after three
        // crouched frames.
        Hold(c.pad);
        Hold(0, 2);  // three crouched frames in all
        EXPECT_EQ(F0()->airborne, 0) << c.what;
        const int16_t x = F0()->pos_x;
        // The effect write index is saved so EffectsOfFrame lists only what the take-off spawned.
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);  // take-off
        EXPECT_EQ(F0()->airborne, 1) << c.what;
        EXPECT_EQ(F0()->motion.vx, c.vx) << c.what;
        EXPECT_EQ(F0()->motion.p2, 6) << c.what << ": gravity";
        // Gravity 6 is added before the move. For example, 7599 - 163 + 6 gives 7442 on the
        // take-off frame.
        EXPECT_EQ(F0()->pos_y, 7599 + c.vy + 6) << c.what;
        EXPECT_EQ(F0()->pos_x, x + c.vx) << c.what;
        EXPECT_EQ(EffectsOfFrame(effects), std::vector<int32_t>{2}) << "take-off dust";
        // Up again and again while rising: the one air jump, at vy -122.
        int air_jumps = 0;
        for (int i = 0; i < 12; ++i) {
            // Up is pressed on every other frame, six presses in all, yet only one air jump may
            // start.
            Hold(i % 2 == 0 ? PAD_UP : 0);
            if (F0()->state.current == STATE_AIR_JUMP_UP) {
                ++air_jumps;
                // The air jump's first frame already has gravity added: -122 + 6 = -116.
                EXPECT_EQ(F0()->motion.vy, -122 + 6) << c.what;
            }
        }
        EXPECT_EQ(air_jumps, 1) << c.what;
    }
}

TEST_F(SeeBasic, SuperJumpStatesTakeOffLaterAndGrantNoAirJump) {
    Hold(0, 2);
    Enter(STATE_SUPER_JUMP_FORWARD);
    Hold(0);
    // The super jump spends 7 frames before take-off and leaves at the same 38 forward speed as
    // the plain jump.
    EXPECT_EQ(FramesIn(STATE_SUPER_JUMP_FORWARD, 20), 7);
    EXPECT_EQ(F0()->motion.vx, 38);
    // The air-move query with its first flag set answers 0, while the one with its third flag set
    // answers 1.
    EXPECT_EQ(CanAirMove(F0(), 1, 0, 0, 0), 0);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 1);
}

TEST_F(SeeBasic, TheFastestFallBandsShowTheirSecondPictureEveryOtherThreeFrames) {
    // The fastest bands show their second picture every other 3 frames.
    FallWith(75, 1);
    std::vector<int32_t> boxes = {F0()->box_frame};
    for (int i = 0; i < 6; ++i) {
        // The speed is reset to 75 before each frame so gravity cannot move the fall out of its
        // band; pictures 35 and 36 then take three frames each.
        F0()->motion.vy = 75;
        Hold(0);
        boxes.push_back(F0()->box_frame);
    }
    EXPECT_EQ(boxes, (std::vector<int32_t>{35, 35, 35, 36, 36, 36, 35}));
}

TEST_F(SeeBasic, LandingLocksWalkingForItsFirstStep) {
    Hold(0, 2);
    Enter(STATE_FALL, true);
    Hold(0);
    // The fall's first frame already queues the landing, with picture 22.
    EXPECT_EQ(F0()->state.pending_a, STATE_LAND);
    EXPECT_EQ(F0()->sprite, 22);
    // The move window stays closed for the landing's first three frames and opens for the last
    // three, while the box frame changes from 46 to 47. A stays open throughout.
    const int8_t move[] = {0, 0, 0, 1, 1, 1};
    const int32_t boxes[] = {46, 46, 46, 47, 47, 47};
    for (int frame = 0; frame < 6; ++frame) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_LAND) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], move[frame]) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << frame;
        EXPECT_EQ(F0()->box_frame, boxes[frame]) << frame;
    }
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(SeeBasic, DashDustEveryElevenFramesAndTheMoveWindowFromTheTenth) {
    Hold(0, 2);
    // Forward, released, then forward again starts the dash that the loop holds.
    Hold(FWD);
    Hold(0);
    std::vector<int> dusts;
    for (int frame = 0; frame < 25; ++frame) {
        // The index is taken before each frame, so any effect written during that frame counts as
        // that frame's dust: frames 0, 11 and 22.
        const uint8_t before = Battle.effect_write_index;
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;
        if (!EffectsOfFrame(before).empty()) dusts.push_back(frame);
        const Fighter* f = F0();
        EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], frame < 10 ? 0 : 1) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_JUMP], 1);
        EXPECT_EQ(f->action_windows[ACTION_KIND_DASH_C], 1);
        EXPECT_EQ(f->action_windows[ACTION_KIND_A], 0);
    }
    EXPECT_EQ(dusts, (std::vector<int>{0, 11, 22}));
}

TEST_F(SeeBasic, DashStopOffersDashAttacksOnItsFirstFourFramesOnly) {
    Hold(0, 2);
    Enter(STATE_DASH_STOP);
    Hold(0);
    for (int frame = 0; frame < 12; ++frame) {
        const Fighter* f = F0();
        ASSERT_EQ(f->state.current, STATE_DASH_STOP) << frame;
        const bool last = frame == 11;
        EXPECT_EQ(f->action_windows[ACTION_KIND_DASH_A], 1) << frame;
        // The plain A window is closed on frames 0 to 3 while the dash A window stays open for all
        // twelve frames; move opens only on the last.
        EXPECT_EQ(f->action_windows[ACTION_KIND_A], frame < 4 ? 0 : 1) << frame;
        EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
        Hold(0);
    }
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(SeeBasic, BackDashEscapesStrikesAndGroundThrowsButNotAirThrows) {
    Hold(0, 2);
    const int16_t x = F0()->pos_x;
    Enter(STATE_BACK_DASH);
    for (int frame = 0; frame < 23; ++frame) {
        Hold(0);
        const Fighter* f = F0();
        ASSERT_EQ(f->state.current, STATE_BACK_DASH) << frame;
        // For the first 15 frames sat is airborne, safe from strikes and ground throws, but open
        // to air throws. The last 8 frames reverse all four flags.
        const bool hop = frame < 15;
        EXPECT_EQ(f->strike_invuln, hop ? 1 : 0) << frame;
        EXPECT_EQ(f->ground_throw_invuln, hop ? 1 : 0) << frame;
        EXPECT_EQ(f->air_throw_invuln, hop ? 0 : 1) << frame;
        EXPECT_EQ(f->airborne, hop ? 1 : 0) << frame;
    }
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    // Going back shows as a smaller x for the side see faces after Start.
    EXPECT_LT(F0()->pos_x, x) << "it went back";
}

TEST_F(SeeBasic, WinPoseAboveThreeQuartersOfLifeIsTheShortOne) {
    struct Case {
        uint16_t life;
        int voice_frame;
        int32_t voice;
        int32_t last_sprite;
    };
    // Three quarters of 10000 is 7500: exactly that takes the second pose.
    const Case cases[] = {{7501, 0, 47, 293}, {7500, 15, 46, 299}};
    for (const Case& c : cases) {
        Start(-1, STATE_WIN);
        // Life is written before the first frame runs, and that frame already requests voice 47 in
        // the 7501 case.
        F0()->life = c.life;
        int32_t voice = -1;
        for (int frame = 0; frame < 300; ++frame) {
            Hold(0);
            if (frame == c.voice_frame) voice = F0()->voice_request;
            // The box frame stays 436 on every one of the 300 frames, and the state never leaves
            // the victory pose.
            EXPECT_EQ(F0()->box_frame, 436);
        }
        EXPECT_EQ(voice, c.voice) << c.life;
        EXPECT_EQ(F0()->state.current, STATE_WIN);
        EXPECT_EQ(F0()->sprite, c.last_sprite) << "the last pose holds";
        EXPECT_EQ(F0()->strike_invuln, 1);
    }
}

}  // namespace
