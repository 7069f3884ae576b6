// mar's basic moves through the fight frame: the intro (the short states'
// lengths are rows of short_state_rows_test.cpp), the jump's air moves, the air dash's glide, the dash's guard under
// the power-up, and the back dash ended by down.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

// Adds nothing to MarFight; tests that loop over cases call Start() at the top of each case so
// that every case begins from its own start of the fight.
class MarBasic : public MarFight {};

TEST_F(MarBasic, IntroLastsOneHundredSeventyFramesWithItsTwoSounds) {
    for (int32_t opponent : {FIGHTER_RAN, FIGHTER_MAR}) {
        Start(opponent, STATE_INTRO);
        int frames = 0;
        std::vector<int> sound_frames;
        for (int i = 0; i < 300; ++i) {
            HarnessStepIntro();
            // The state check comes before the counting, so the step that leaves the intro adds
            // nothing: 170 counted frames means the 171st step was the one that returned mar to
            // stand.
            if (F0()->state.current != STATE_INTRO) break;
            // The zero-based loop index is recorded, so 90 and 115 are the 91st and 116th intro
            // steps.
            if (Battle.effect_sound_played[0]) sound_frames.push_back(i);
            EXPECT_EQ(F0()->strike_invuln, 1) << i;
            ++frames;
        }
        EXPECT_EQ(frames, 170) << opponent;
        EXPECT_EQ(sound_frames, (std::vector<int>{90, 115})) << opponent;
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(MarBasic, NeutralStatesDoNotGuardByThemselvesButTheLandingDoes) {
    struct Case {
        int32_t state;
        uint8_t allowed;
    };
    const Case cases[] = {{STATE_STAND, 0}, {STATE_CROUCH, 0}, {STATE_WALK_BACK, 0}, {STATE_LAND, 1}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        // Each state is held with the input that keeps it: down for the crouch, back for the back
        // walk, and nothing for the stand and the landing.
        Hold(c.state == STATE_CROUCH ? PAD_DOWN : c.state == STATE_WALK_BACK ? BACK : 0, 2);
        ASSERT_EQ(F0()->state.current, c.state);
        EXPECT_EQ(F0()->defence_allowed, c.allowed) << c.state;
    }
}

TEST_F(MarBasic, JumpLeavesOneAirJumpAndOneAirDashSuperJumpNeither) {
    struct Case {
        int32_t state;
        int crouch_frames;
        int16_t rise;  // the first frame up: vy + gravity
        uint8_t counts[4];
    };
    // Worked rise: the jump's take-off puts pos_y at 7599 - 109 = 7490, and the super jump's at
    // 7599 - 128 = 7471; the super jump also waits twice as many ground frames.
    const Case cases[] = {{STATE_JUMP_UP, 4, -113 + 4, {1, 1, 1, 1}}, {STATE_SUPER_JUMP_UP, 8, -133 + 5, {0, 0, 1, 1}}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Enter(c.state);
        Hold(0, c.crouch_frames);
        EXPECT_EQ(F0()->airborne, 0) << c.state;
        Hold(0);  // take-off
        EXPECT_EQ(F0()->airborne, 1) << c.state;
        EXPECT_EQ(F0()->pos_y, 7599 + c.rise) << c.state;
        EXPECT_EQ(F0()->sprite, 24);
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_D], 0) << "no D on the take-off";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_POWER_UP], 0);
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_C], 1);
        // Index 1 of air_move_counts is the one the air dash spends (see the next test), so the
        // super jump's 0 there leaves it no air dash.
        for (int i = 0; i < 4; ++i) EXPECT_EQ(F0()->air_move_counts[i], c.counts[i]) << c.state << " " << i;
    }
}

TEST_F(MarBasic, ForwardAirDashGlidesTwentyOneFramesThenDrops) {
    Hold(0, 2);
    Enter(STATE_JUMP_UP);
    Hold(0, 12);  // up in the air
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    const uint8_t counts_before = F0()->air_move_counts[1];
    // Forward, neutral, forward: the dash command in the air.
    Hold(FWD);
    Hold(0);
    Hold(FWD);
    int guard = 0;
    while (F0()->state.current != STATE_AIR_DASH && guard++ < 3) Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_AIR_DASH);
    EXPECT_EQ(F0()->air_move_counts[1], counts_before - 1);
    EXPECT_EQ(F0()->motion.vx, 85) << "the air dash's own frame glides already";
    const int16_t y = F0()->pos_y;
    std::vector<int16_t> steps;
    int specials_from = -1;
    for (int i = 0; i < 21; ++i) {
        const int16_t x = F0()->pos_x;
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_FALL) << i;
        steps.push_back((int16_t)(F0()->pos_x - x));
        // The 21st frame of the fall sets the drop's motion before it moves.
        if (i < 20) {
            EXPECT_EQ(F0()->pos_y, y) << "level on glide frame " << i;
        }
        if (specials_from < 0 && F0()->action_windows[ACTION_KIND_SPECIAL] == 1) specials_from = i;
    }
    EXPECT_EQ(specials_from, 10) << "specials from the 11th glide frame";
    // Only the first 20 glide steps are checked; the 21st frame's step follows the drop's motion.
    for (int i = 0; i < 20; ++i) EXPECT_EQ(steps[i], 85) << i;
    // After the 21st fall frame, variant 3 carries the drop's motion: vx falls from the glide's 85
    // to 30.
    EXPECT_EQ(F0()->state.variant, 3);
    EXPECT_EQ(F0()->motion.vx, 30);
    EXPECT_EQ(F0()->motion.p2, 4);
    EXPECT_GT(RunUntil(STATE_LAND, 120), 0) << "drops and lands";
}

TEST_F(MarBasic, DashGuardsItsFirstFiveFramesOnlyUnderThePowerUp) {
    for (int32_t mode : {POWER_UP_COST_1000, POWER_UP_COST_2000, POWER_UP_NONE}) {
        Start();
        Hold(0, 2);
        if (mode != POWER_UP_NONE) StartPowerUp(F0(), mode, 1200, 600);
        // The opponent is far enough ahead that the dash is still running on every one of the
        // eight frames, which the ASSERT checks.
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);
        Enter(STATE_DASH);
        std::vector<uint32_t> guard;
        for (int i = 0; i < 8; ++i) {
            Hold(FWD);
            ASSERT_EQ(F0()->state.current, STATE_DASH);
            guard.push_back(F0()->guard_flags);
        }
        // Only the cost-1000 power-up sets the flags; the cost-2000 one leaves them at 0, the same
        // as no power-up.
        const uint32_t g = mode == POWER_UP_COST_1000 ? 0x405 : 0;
        EXPECT_EQ(guard, (std::vector<uint32_t>{g, g, g, g, g, 0, 0, 0})) << mode;
    }
}

TEST_F(MarBasic, DownDuringABackDashStopsIt) {
    Hold(0, 2);
    F1()->pos_x = (int16_t)(F0()->pos_x + 3000);
    Enter(STATE_BACK_DASH);
    Hold(BACK, 4);  // back, or nothing at all, would stop it too
    ASSERT_EQ(F0()->state.current, STATE_BACK_DASH);
    EXPECT_LT(F0()->motion.vx, 0) << "sliding back";
    // Forward leaves the back dash for the forward walk within two frames; the second back dash is
    // then stopped by holding down.
    Hold(FWD, 2);
    ASSERT_EQ(F0()->state.current, STATE_WALK_FORWARD) << "forward walks out of it";
    Enter(STATE_BACK_DASH);
    Hold(BACK, 2);
    EXPECT_GT(RunUntil(STATE_DASH_STOP, 3, PAD_DOWN), 0);
}

TEST_F(MarBasic, VictoryPoseHoldsItsLastPoseAndCanBeHit) {
    Hold(0, 2);
    Enter(STATE_WIN);
    Hold(0);
    const int32_t voice = F0()->voice_request;
    // The voice request is one of 2, 3 or 4 on the first frame of the win.
    EXPECT_TRUE(voice >= 2 && voice <= 4) << voice;
    Hold(0, 30);
    EXPECT_EQ(F0()->state.current, STATE_WIN);
    // After 31 frames the pose stays on sprite 157 and strike_invuln is 0, so the win pose can
    // still be struck.
    EXPECT_EQ(F0()->sprite, 157);
    EXPECT_EQ(F0()->strike_invuln, 0);
}

}  // namespace
