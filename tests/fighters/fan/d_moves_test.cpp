// fan's D-button moves and half power cancels through the fight frame: the
// power-up paid on its sixth frame, and the cancels that fan's power-up makes
// free. Its heal is a row of the tables in tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fan_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "states/effect_spawns.h"

namespace {

using namespace fan_test;

// The power-up lasts this many frames, counting the frame it is entered: frames 1 to 34 follow,
// then stand.
constexpr int POWER_UP_FRAMES = 35;

class FanDMoves : public FanFight {
protected:
    // down, down-forward, forward + D
    void StartPowerUp() {
        // Two neutral frames come first, as in every test here, before any input is given.
        Hold(0, 2);
        Hold(PAD_DOWN);
        Hold(PAD_DOWN | FWD);
        // Forward with D completes the motion, and the state begins on this same frame.
        Hold(FWD | PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    }

    // B and C together in the window a special opens for 3 frames; the
    // cancel starts on this frame.
    void HalfPowerCancel(uint8_t pad = 0) {
        OpenPowerCancelWindows(F0(), 0, 3);
        Hold(pad | PAD_B | PAD_C);
        // Either the ground or the air cancel is accepted, so the helper serves both. The state is
        // printed on failure.
        ASSERT_TRUE(F0()->state.current == STATE_HALF_POWER_CANCEL ||
                    F0()->state.current == STATE_AIR_HALF_POWER_CANCEL)
            << F0()->state.current;
    }
};

TEST_F(FanDMoves, PowerUpIsPaidAndStartedOnItsSixthFrame) {
    F0()->power = 1500;
    StartPowerUp();
    for (int frame = 1; frame < POWER_UP_FRAMES; ++frame) {
        // The effect index is read before the frame, so EffectsOfFrame returns only what this
        // frame wrote.
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);
        if (frame < 5) {
            EXPECT_EQ(F0()->power, 1500) << frame;
        } else if (frame == 5) {
            EXPECT_EQ(F0()->power, 500);
            EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_1000);
            EXPECT_EQ(F0()->power_up_frames, 600);
            EXPECT_EQ(EffectsOfFrame(effects), std::vector<int32_t>(30, 204));
        }
    }
    // After frame 34 the stand is only pending; one more frame makes it current.
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(FanDMoves, HalfPowerCancelCostUnlessThePowerUpRuns) {
    struct Case {
        const char* what;
        int32_t mode;
        uint16_t power;
        uint16_t after;
    };
    // With the power-up running, the power is untouched (0 stays 0, 3000 stays 3000). Without it,
    // 500 is taken, so 800 becomes 300.
    const Case cases[] = {
        {"power-up running", POWER_UP_COST_1000, 0, 0},
        {"power-up running, power left alone", POWER_UP_COST_1000, 3000, 3000},
        {"no power-up", POWER_UP_NONE, 800, 300},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        F0()->power_up_mode = c.mode;
        F0()->power_up_frames = 600;
        F0()->power = c.power;
        HalfPowerCancel();
        // The use is counted on the cancel's first frame, but the power is only taken on its
        // second.
        EXPECT_EQ(F0()->half_power_cancels_used, 1) << c.what << ": counted on its first frame";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << c.what << ": no window";
        Hold(0);
        EXPECT_EQ(F0()->power, c.after) << c.what;
        EXPECT_EQ(F0()->power_rate_frames, 120) << c.what;
        EXPECT_EQ(F0()->power_rate, 10) << c.what;
        EXPECT_EQ(F0()->after_image_mode, 9) << c.what;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << c.what << ": no window";
        // The cancel lasts two frames: the third frame is back in stand.
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what;
    }
}

TEST_F(FanDMoves, PowerUpAllowsCancelAfterCancel) {
    Hold(0, 2);
    F0()->power_up_mode = POWER_UP_COST_1000;
    F0()->power_up_frames = 600;
    // There is no power at all and one cancel is already used, yet the running power-up lets a
    // second cancel start.
    F0()->power = 0;
    HalfPowerCancel();
    Hold(0, 3);
    ASSERT_EQ(F0()->state.current, STATE_STAND);
    HalfPowerCancel();
    EXPECT_EQ(F0()->half_power_cancels_used, 2);
}

TEST_F(FanDMoves, AirHalfPowerCancelGivesTheMovesBackButNotTheirUses) {
    Hold(0, 2);
    Hold(PAD_UP);
    Hold(0, 6);
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    // The air cancel is only offered above 7280 (7279 passes, 7280 does not), so the jump must
    // still be that high.
    ASSERT_LT(F0()->pos_y, 7280);
    SetAirMoveFlags(F0(), 0, 0, 0, 0);
    // Every air move is disabled. Counts of 0 and 1 then show that the cancel re-enables the moves
    // without refilling their counts.
    SetAirMoveCounts(F0(), 0, 1, 1, 1);
    F0()->power = 500;
    HalfPowerCancel();
    EXPECT_EQ(F0()->state.current, STATE_AIR_HALF_POWER_CANCEL);
    Hold(0);
    EXPECT_EQ(F0()->state.pending_b, STATE_FALL);
    EXPECT_EQ(F0()->state.variant, 4);
    EXPECT_EQ(CanAirMove(F0(), 0, 1, 0, 0), 1) << "enabled again, one left";
    EXPECT_EQ(CanAirMove(F0(), 1, 0, 0, 0), 0) << "enabled again, but none left";
    EXPECT_EQ(F0()->power, 0);
}

TEST_F(FanDMoves, HalfPowerCancelAllowedAgainAfterTheComboEnds) {
    Hold(0, 2);
    F0()->power = 2000;
    HalfPowerCancel();
    Hold(0, 3);
    OpenPowerCancelWindows(F0(), 0, 3);
    Hold(PAD_B | PAD_C);
    // A second cancel in the same combo is refused even with 1500 power left.
    EXPECT_NE(F0()->state.current, STATE_HALF_POWER_CANCEL) << "one a combo";
    Hold(0, 5);
    // Closing the combo on the opponent's side resets the count to 0 on the next frame, and the
    // helper's assert then proves a cancel starts again.
    F1()->combo_end = 1;  // the opponent's side of a combo closes
    Hold(0);
    EXPECT_EQ(F0()->half_power_cancels_used, 0);
    HalfPowerCancel();
}

}  // namespace
