// fan's basic moves through the fight frame: the dash's dust and windows, the
// air dash's trail of sparkles and its fall, the landing and the back dash.
// The intro against each kind of opponent, the falling pictures and the
// victory pose are rows of intro_rows_test.cpp, fall_rows_test.cpp and
// dancer_rows_test.cpp.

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
