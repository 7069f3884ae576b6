// fan's D-button moves and half power cancels through the fight frame: the
// heal's life on frame 85, its early end, the power-up paid on its sixth
// frame, and the cancels that fan's power-up makes free.

#include "engine/gauges.h"
#include "engine/transitions.h"
#include "fan_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "states/effect_spawns.h"

namespace {

using namespace fan_test;

constexpr int HEAL_FRAMES = 5 + 5 + 20 + 16 * 5 + 50 + 5 + 5;
constexpr int HEAL_LIFE_FRAME = 5 + 5 + 20 + 11 * 5;  // step 14, frame 0
constexpr int POWER_UP_FRAMES = 35;

class FanDMoves : public FanFight {
protected:
    void StartHeal(uint16_t life) {
        Hold(0, 2);
        F0()->life = life;
        Hold(PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_HEAL);
    }

    // down, down-forward, forward + D
    void StartPowerUp() {
        Hold(0, 2);
        Hold(PAD_DOWN);
        Hold(PAD_DOWN | FWD);
        Hold(FWD | PAD_D);
        ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    }

    // B and C together in the window a special opens for 3 frames; the
    // cancel starts on this frame.
    void HalfPowerCancel(uint8_t pad = 0) {
        OpenPowerCancelWindows(F0(), 0, 3);
        Hold(pad | PAD_B | PAD_C);
        ASSERT_TRUE(F0()->state.current == STATE_HALF_POWER_CANCEL ||
                    F0()->state.current == STATE_AIR_HALF_POWER_CANCEL)
            << F0()->state.current;
    }
};

TEST_F(FanDMoves, HealGivesItsLifeAtOnceOnFrameEightyFive) {
    struct Case {
        uint16_t life;
        uint16_t after;
    };
    const Case cases[] = {{5000, 8333}, {9000, 10000}};
    for (const Case& c : cases) {
        Start();
        StartHeal(c.life);
        int gain_frame = -1;
        int frame = 0;
        for (; frame < 200 && F0()->state.current == STATE_HEAL; ++frame) {
            const Fighter* f = F0();
            if (gain_frame < 0 && f->life != c.life) gain_frame = frame;
            if (frame == HEAL_LIFE_FRAME) {
                EXPECT_EQ(CountEffects(233), 1);
            }
            // D alone through step 1 (frames 5..9); every window on its last.
            const bool d = frame >= 5 && frame <= 9;
            const bool last = frame == HEAL_FRAMES - 1;
            EXPECT_EQ(f->action_windows[ACTION_KIND_D], (d || last) ? 1 : 0) << frame;
            EXPECT_EQ(f->action_windows[ACTION_KIND_MOVE], last ? 1 : 0) << frame;
            Hold(0);
        }
        EXPECT_EQ(frame, HEAL_FRAMES);
        EXPECT_EQ(gain_frame, HEAL_LIFE_FRAME) << c.life;
        EXPECT_EQ(F0()->life, c.after) << c.life;
    }
}

TEST_F(FanDMoves, SecondDEndsTheHealBeforeAnyLife) {
    struct Case {
        int press;       // heal frame on which D is pressed again
        int end_frames;  // frames of the heal end, 0: D does nothing
    };
    // The window declared on frames 5..9 is seen one frame later: the heal end
    // starts in step 1 at frames 1..4 (15 to 12 frames) or at step 2's first
    // frame (11).
    const Case cases[] = {{5, 0}, {6, 15}, {9, 12}, {10, 11}, {11, 0}};
    for (const Case& c : cases) {
        Start();
        StartHeal(5000);
        Hold(0, c.press - 1);
        const uint8_t effects = Battle.effect_write_index;
        Hold(PAD_D);
        if (c.end_frames == 0) {
            EXPECT_EQ(F0()->state.current, STATE_HEAL) << c.press;
            continue;
        }
        ASSERT_EQ(F0()->state.current, STATE_HEAL_END) << c.press;
        EXPECT_EQ(RunUntil(STATE_STAND, 40), c.end_frames) << c.press;
        EXPECT_EQ(Battle.effect_write_index, effects) << "no effect of its own";
        EXPECT_EQ(F0()->life, 5000) << c.press;
    }
}

TEST_F(FanDMoves, HealEndCarriedPastItsStepsEndsAtOnce) {
    // A heal end entered with the heal's step 22 (past its four steps) closes
    // out on its first frame with the standard windows.
    Hold(0, 2);
    Enter(STATE_HEAL);
    Hold(0);
    *HealStep(&F0()->state) = 22;
    *HealFrame(&F0()->state) = 0;
    Enter(STATE_HEAL_END, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "its only frame";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(FanDMoves, PowerUpIsPaidAndStartedOnItsSixthFrame) {
    F0()->power = 1500;
    StartPowerUp();
    for (int frame = 1; frame < POWER_UP_FRAMES; ++frame) {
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
        EXPECT_EQ(F0()->half_power_cancels_used, 1) << c.what << ": counted on its first frame";
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << c.what << ": no window";
        Hold(0);
        EXPECT_EQ(F0()->power, c.after) << c.what;
        EXPECT_EQ(F0()->power_rate_frames, 120) << c.what;
        EXPECT_EQ(F0()->power_rate, 10) << c.what;
        EXPECT_EQ(F0()->after_image_mode, 9) << c.what;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 0) << c.what << ": no window";
        Hold(0);
        EXPECT_EQ(F0()->state.current, STATE_STAND) << c.what;
    }
}

TEST_F(FanDMoves, PowerUpAllowsCancelAfterCancel) {
    Hold(0, 2);
    F0()->power_up_mode = POWER_UP_COST_1000;
    F0()->power_up_frames = 600;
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
    ASSERT_LT(F0()->pos_y, 7280);
    SetAirMoveFlags(F0(), 0, 0, 0, 0);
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
    EXPECT_NE(F0()->state.current, STATE_HALF_POWER_CANCEL) << "one a combo";
    Hold(0, 5);
    F1()->combo_end = 1;  // the opponent's side of a combo closes
    Hold(0);
    EXPECT_EQ(F0()->half_power_cancels_used, 0);
    HalfPowerCancel();
}

}  // namespace
