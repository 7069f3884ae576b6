// mar's D-button moves through the fight frame: the heal's life and its D
// window, the heal end out of it, and the power-up paid as it starts.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/state_machine.h"
#include "mar_fixture.h"

namespace {

using namespace mar_test;

class MarDMoves : public MarFight {
protected:
    void StartHeal(uint16_t life) {
        Start();
        Hold(0, 2);
        F0()->life = life;
        Enter(STATE_HEAL);
    }
};

TEST_F(MarDMoves, FullHealGivesTwentyFourEightyFromItsEleventhFrame) {
    StartHeal(5000);
    int first_gain = -1;
    uint16_t life = F0()->life;
    int frames = 0;
    while (frames < 200) {
        Hold(0);
        if (F0()->state.current != STATE_HEAL) break;
        if (first_gain < 0 && F0()->life != life) first_gain = frames;
        ++frames;
    }
    EXPECT_EQ(frames, 126);
    EXPECT_EQ(first_gain, 10) << "the 11th frame, counted from 0";
    EXPECT_EQ(F0()->life, 5000 + 2480);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
}

TEST_F(MarDMoves, DOnTheFramesAfterItsWindowTurnsTheHealIntoItsEnd) {
    // The window is declared on heal frames 5..9, so D is taken on frames
    // 6..10; pressed on frame k, the heal end starts on frame k.
    struct Case {
        int press;
        bool ends;
    };
    const Case cases[] = {{5, false}, {6, true}, {8, true}, {10, true}, {11, false}};
    for (const Case& c : cases) {
        StartHeal(5000);
        for (int frame = 0; frame < c.press; ++frame) Hold(0);
        Hold(PAD_D);
        EXPECT_EQ(F0()->state.current == STATE_HEAL_END, c.ends) << c.press;
        if (!c.ends) continue;
        const int frames = FramesIn(STATE_HEAL_END, 40);
        EXPECT_GE(frames, 11) << c.press;
        EXPECT_LE(frames, 15) << c.press;
        EXPECT_EQ(F0()->life, 5000) << "no life before the end";
        EXPECT_EQ(F0()->state.current, STATE_STAND);
    }
}

TEST_F(MarDMoves, HealEndWithACarriedStepPastItsTableEndsAtOnce) {
    Hold(0, 2);
    F0()->state.stun = 17;  // the heal's step, carried through pending state B
    F0()->state.knockback_dir = 0;
    Enter(STATE_HEAL_END, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "ends on its first frame";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1) << "with the usual close-out";
}

TEST_F(MarDMoves, PowerUpIsPaidAsItStartsAndAHitRefundsNothing) {
    Hold(0, 2);
    F0()->power = 2500;
    Close(80);
    Enter(STATE_POWER_UP);
    Hold(0);
    EXPECT_EQ(F0()->power, 1500);
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_1000);
    EXPECT_EQ(F0()->power_up_frames, 1200);
    EXPECT_EQ(F0()->power_up_end_frames, 600);
    // The opponent's stand A interrupts it.
    HarnessPad[1] = PAD_A;
    Hold(0);
    HarnessPad[1] = 0;
    EXPECT_GT(RunUntil(STATE_HIT_STUN, 20), 0);
    EXPECT_LE(F0()->power, 1500 + 100) << "only what being hit earns";
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_COST_1000) << "the power-up keeps running";
}

}  // namespace
