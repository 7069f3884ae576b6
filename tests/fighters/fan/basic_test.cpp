// fan's basic moves through the fight frame: the intro against each kind of
// opponent, the dash's dust and windows, the air dash's trail of sparkles and
// its fall, the falling pictures, the landing and the back dash (the victory
// pose is a row of dancer_rows_test.cpp).

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fan_fixture.h"

namespace {

using namespace fan_test;

class FanBasic : public FanFight {
protected:
    // Side 0 jumps straight up and is left rising at its peak speed region.
    void Airborne() {
        Hold(0, 2);
        Enter(STATE_JUMP_UP);
        Hold(0, 3);  // two crouched frames, then the take-off
        ASSERT_EQ(F0()->airborne, 1);
        Hold(0, 2);
        ASSERT_EQ(F0()->state.current, STATE_FALL);
    }

    // Forward, neutral, forward in the air: the forward air dash, one frame.
    void AirDash() {
        Hold(FWD);
        Hold(0);
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_AIR_DASH);
    }
};

TEST_F(FanBasic, IntroLengthAndVoiceDependOnTheOpponent) {
    struct Case {
        int32_t opponent;
        int frames;  // 120 + 7 x 5 + 25 + 5, or 170 + 10 + 10
        bool long_voice;
    };
    const Case cases[] = {{FIGHTER_FAN, 185, true}, {FIGHTER_MIK, 185, true}, {FIGHTER_NAL, 185, true},
                          {FIGHTER_DEM, 185, true}, {FIGHTER_LIT, 185, true}, {FIGHTER_RAN, 190, false},
                          {FIGHTER_SHI, 190, false}};
    for (const Case& c : cases) {
        Start(c.opponent, STATE_INTRO);
        int frames = 0;
        int32_t voice = -1;
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            if (F0()->state.current != STATE_INTRO) break;
            if (i == 0) voice = F0()->voice_request;
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, c.frames) << c.opponent;
        if (c.long_voice) {
            EXPECT_EQ(voice, 2) << c.opponent;
        } else {
            EXPECT_TRUE(voice == 0 || voice == 1) << voice;
        }
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(FanBasic, DashRaisesDustEveryTwelveFramesAndAllowsNormalsFromItsTenth) {
    Hold(0, 2);
    Enter(STATE_DASH);
    std::vector<int> dust_frames;
    for (int frame = 0; frame < 30; ++frame) {
        const uint8_t before = Battle.effect_write_index;
        Hold(FWD);
        ASSERT_EQ(F0()->state.current, STATE_DASH) << frame;  // frame 0 entered it
        for (int32_t kind : EffectsOfFrame(before)) {
            if (kind == 1) dust_frames.push_back(frame);
        }
        const uint8_t late = frame >= 10 ? 1 : 0;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], late) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_AIR_COMMAND_NORMAL], late) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], late) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_DASH_C], 1) << frame;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_D], 0) << frame;
    }
    EXPECT_EQ(dust_frames, (std::vector<int>{0, 12, 24}));
}

TEST_F(FanBasic, DashStopLastsTwelveFramesAndAttacksCancelIt) {
    struct Case {
        uint8_t pad;  // pressed on the dash stop's third frame, 0 none
        int32_t state;
    };
    const Case cases[] = {{0, STATE_STAND},
                          {PAD_A, STATE_STAND_A},
                          {PAD_DOWN | PAD_B, STATE_CROUCH_B},
                          {FWD | PAD_A, STATE_COMMAND_NORMAL_1},
                          {FWD | PAD_C, STATE_COMMAND_NORMAL_2}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(STATE_DASH_STOP);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_DASH_STOP);
        if (c.pad == 0) {
            EXPECT_EQ(RunUntil(STATE_STAND, 30), 12) << "12 frames, then the stand";
        } else {
            Hold(0, 2);
            Hold(c.pad);
        }
        EXPECT_EQ(F0()->state.current, c.state) << (int)c.pad;
    }
}

TEST_F(FanBasic, BackDashIsStrikeProofForElevenFramesAndLandsOnItsTwentieth) {
    Hold(0, 2);
    Enter(STATE_BACK_DASH);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_BACK_DASH);
    std::vector<int> strike_proof;
    int frames = 0;
    while (F0()->state.current == STATE_BACK_DASH && frames < 40) {
        strike_proof.push_back(F0()->strike_invuln > 0 ? 1 : 0);
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(frames, 20);
    std::vector<int> expected(20, 0);
    for (int i = 0; i < 11; ++i) expected[i] = 1;
    EXPECT_EQ(strike_proof, expected);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->pos_y, 7599);
}

TEST_F(FanBasic, JumpKeepsEveryAirMoveAndHighJumpOnlyTheDash) {
    struct Case {
        int32_t state;
        int crouch_frames;
        uint8_t counts[4];
    };
    const Case cases[] = {{STATE_JUMP_FORWARD, 2, {1, 1, 1, 1}}, {STATE_SUPER_JUMP_FORWARD, 4, {0, 1, 1, 1}}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        Hold(0, c.crouch_frames);
        EXPECT_EQ(F0()->airborne, 0) << c.state;
        Hold(0);
        EXPECT_EQ(F0()->airborne, 1) << c.state;
        EXPECT_EQ(F0()->sprite, 34);
        EXPECT_EQ(F0()->box_frame, 44) << "the forward jump's take-off box";
        for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_counts[move], c.counts[move]) << c.state;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_COMMAND_NORMAL_1], 0) << "no command normal in the air";
    }
}

TEST_F(FanBasic, FallingPicturesFlickerInTheFastBands) {
    struct Case {
        int16_t vy;
        int32_t first;   // step frames 0..4
        int32_t second;  // step frames 5..9
    };
    const Case cases[] = {{-135, 34, 35}, {-134, 36, 36}, {-1, 37, 37}, {0, 37, 37}, {134, 38, 38}, {135, 39, 40}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(STATE_FALL, true);
        F0()->state.variant = 0;
        F0()->pos_y = 3000;
        std::vector<int32_t> sprites;
        for (int frame = 0; frame < 10; ++frame) {
            SetMotion(F0(), 0, c.vy, 0, 0, MOTION_GRAVITY);
            Hold(0);
            if (frame > 0) sprites.push_back(F0()->sprite);  // frame 0 entered the fall
        }
        // Step frames 1..9: four more of the first picture, five of the second.
        std::vector<int32_t> expected(4, c.first);
        expected.insert(expected.end(), 5, c.second);
        EXPECT_EQ(sprites, expected) << c.vy;
    }
}

TEST_F(FanBasic, ForwardAirDashLeavesASparklePerLevelFrameThenNone) {
    Airborne();
    AirDash();
    // A sparkle is run in the frame it comes out: new ones have counted one frame.
    auto new_sparkles = [] {
        int count = 0;
        for (const GameObject& o : Battle.objects) count += (o.type == FAN_OBJ_SPARKLE && o.locals[0] == 1) ? 1 : 0;
        return count;
    };
    int level_frames = 0;
    int falling_frames = 0;
    for (int i = 0; i < 40; ++i) {
        const bool level = F0()->motion.counter == 0;  // as the state will see it
        Hold(0);
        if (F0()->state.pending_a == STATE_LAND) break;  // touched down: the motion is gone
        EXPECT_EQ(new_sparkles(), level ? 1 : 0) << i;
        if (level) ++level_frames;
        else ++falling_frames;
    }
    EXPECT_EQ(level_frames, 14) << "15 level moves, the first on the air dash's own frame";
    EXPECT_GT(falling_frames, 0);
    EXPECT_EQ(F0()->air_move_counts[1], 0) << "the air dash was used";
}

TEST_F(FanBasic, AirDashFallTurnsTowardTheOpponentOnceItFalls) {
    Airborne();
    AirDash();
    // The opponent moves behind fan while the dash runs level.
    F1()->pos_x = (int16_t)(F0()->pos_x - 2000);
    for (int i = 0; i < 40 && F0()->motion.counter == 0; ++i) Hold(0);
    EXPECT_EQ(F0()->facing, 1) << "no turn while level";
    Hold(0, 2);
    EXPECT_EQ(F0()->facing, -1);
}

TEST_F(FanBasic, SparklesAreLostWithAFullObjectTableWhileTheDashRunsOn) {
    Airborne();
    for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
        ASSERT_NE(SpawnObject(F1(), 99, 0, 0, 100, 100, 1), nullptr);  // the opponent's, run by nothing
    }
    AirDash();
    for (int i = 0; i < 20; ++i) Hold(0);
    EXPECT_EQ(CountObjects(FAN_OBJ_SPARKLE), 0);
    EXPECT_EQ(F0()->state.current, STATE_AIR_DASH_FALL);
}

TEST_F(FanBasic, LandingLocksWalkingForItsFirstStepOnly) {
    Hold(0, 2);
    Enter(STATE_LAND);
    std::vector<int> walking;
    for (int i = 0; i < 7; ++i) {
        Hold(0);
        walking.push_back(F0()->state.current == STATE_LAND ? F0()->action_windows[ACTION_KIND_MOVE] : -1);
    }
    EXPECT_EQ(walking, (std::vector<int>{0, 0, 0, 1, 1, 1, -1}));
}

}  // namespace
