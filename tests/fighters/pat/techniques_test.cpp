// pat's specials and super through the fight frame: the stock they take, the
// armour of powered moves, the EX lunge's charge, the EX stance's answer, the
// chain's links and its one payment, the grab-slams' reach and the air
// strikes by hold.

#include "engine/declare.h"
#include "engine/dispatch.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "pat_fixture.h"

namespace {

using namespace pat_test;

// ---- an opponent that strikes on demand ----

// While set, the opponent's state runs as usual and then strikes with this
// damage on the frame, whatever it was doing.
int g_strike_damage = -1;

bool StrikeOnDemand(const DispatchCall* call) {
    if (call->entry != DISPATCH_RUN_STATE || call->fighter != F1() || g_strike_damage < 0) return false;
    Fighter* o = call->fighter;
    pat_RunState(o, &o->state);
    SetAttack(o, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, ATTACK_CLASS_NORMAL, (uint16_t)g_strike_damage, 2, 16);
    SetAttackActive(o, 1);
    return true;
}

class PatSpecials : public PatFight {
protected:
    void TearDown() override {
        g_strike_damage = -1;
        PatFight::TearDown();
    }

    // pat, close to an opponent it cannot strike, with `stocks` and `power`.
    void Ready(int stocks, uint16_t power) {
        Start();
        Hold(0, 2);
        Close(80);
        fight_test::TakeVulnerableBoxes(F1());
        if (stocks > 0) StartPowerUp(F0(), POWER_UP_STOCK, (uint16_t)stocks, 120);
        F0()->power = power;
    }

    // Frames with `pad` until pat is in `state`, `variant` and `step`; false when it never is.
    bool RunTo(int32_t state, int32_t variant, int32_t step, uint8_t pad = 0) {
        for (int i = 0; i < 400; ++i) {
            const StateRecord* s = &F0()->state;
            if (s->current == state && s->variant == variant && s->step == step) return true;
            Hold(pad);
        }
        return false;
    }

    // One frame on which the opponent strikes pat for `damage`.
    void Strike(int damage, uint8_t pad = 0) {
        DispatchTestHook = StrikeOnDemand;
        g_strike_damage = damage;
        Hold(pad);
        g_strike_damage = -1;
        Hold(pad);  // the hit lands on the frame's hit tests; pat's state runs on
    }
};

TEST_F(PatSpecials, EachSpecialTakesOneStockTheLastPowersItToItsEnd) {
    struct Case {
        const char* what;
        int stocks;
        int32_t state;
        int stocks_after;
        int32_t mode_after;
        bool powered;
    };
    const Case cases[] = {
        {"the last stock: the after-phase at once", 1, PAT_LUNGE_WEAK, 0, POWER_UP_AFTER, true},
        {"one of three", 3, PAT_RISING_STRIKE_WEAK, 2, POWER_UP_STOCK, true},
        {"the leap-grab's run", 2, PAT_LEAP_GRAB_WEAK, 1, POWER_UP_STOCK, true},
        {"a grab-slam's attempt", 2, PAT_GRAB_SLAM_WEAK, 1, POWER_UP_STOCK, true},
        // Entered holding the stock, they take none of it.
        {"the super takes none", 2, PAT_CHAIN_SUPER, 2, POWER_UP_STOCK, true},
        {"a normal takes none", 2, STATE_STAND_A, 2, POWER_UP_STOCK, true},
    };
    for (const Case& c : cases) {
        Ready(c.stocks, 9000);
        Enter(c.state);
        Hold(0, 2);
        EXPECT_EQ(pat_StockCount(F0()), c.stocks_after) << c.what;
        EXPECT_EQ(F0()->power_up_mode, c.mode_after) << c.what;
        EXPECT_EQ(pat_IsStockPowered(F0()), c.powered) << c.what;
    }
    // After the last stock the next special is not powered and takes nothing.
    Ready(1, 0);
    Enter(PAT_LUNGE_WEAK);
    Hold(0);
    EXPECT_TRUE(pat_IsStockPowered(F0()));
    ASSERT_GT(RunUntil(STATE_STAND, 60), 0);
    Enter(PAT_LUNGE_STRONG);
    Hold(0, 2);
    EXPECT_FALSE(pat_IsStockPowered(F0()));
    EXPECT_EQ(F0()->power_up_mode, POWER_UP_AFTER);
    EXPECT_EQ(F0()->guard_flags & GUARD_ARMOUR, 0u);
}

TEST_F(PatSpecials, ArmourTakesTheDamageAndTheMoveGoesOn) {
    struct Case {
        const char* what;
        int stocks;
        int32_t state;
        int32_t variant;
        int32_t step;
        uint8_t pad;  // held meanwhile
        bool goes_on;
        int then = 0;  // frames more before the strike
    };
    const Case cases[] = {
        {"powered weak lunge, step 2", 1, PAT_LUNGE_WEAK, 0, 2, 0, true},
        {"powered weak lunge, step 5", 1, PAT_LUNGE_WEAK, 0, 5, 0, true},
        {"powered weak lunge, step 6", 1, PAT_LUNGE_WEAK, 0, 6, 0, false},
        {"weak lunge without a stock", 0, PAT_LUNGE_WEAK, 0, 2, 0, false},
        {"EX lunge charging, no stock", 0, PAT_LUNGE_EX, 0, 0, PAD_C, true, 80},
        {"EX lunge lunging, no stock", 0, PAT_LUNGE_EX, 1, 2, 0, true},
        {"EX stance, no stock", 0, PAT_RISING_STRIKE_EX, 0, 5, 0, true},
        {"EX stance's last step, no stock", 0, PAT_RISING_STRIKE_EX, 0, 16, 0, false},
        {"EX stance's last step, a stock", 1, PAT_RISING_STRIKE_EX, 0, 16, 0, true},
        {"the chain's opening after its flash", 0, PAT_CHAIN_SUPER, 0, 8, 0, true},
    };
    for (const Case& c : cases) {
        Ready(c.stocks, 9000);
        Enter(c.state);
        ASSERT_TRUE(RunTo(c.state, c.variant, c.step, c.pad)) << c.what;
        Hold(c.pad, c.then);
        const uint16_t life = F0()->life;
        Strike(300, c.pad);
        EXPECT_LT(F0()->life, life) << c.what;
        EXPECT_EQ(F0()->state.current == c.state, c.goes_on) << c.what;
    }
}

TEST_F(PatSpecials, TheStanceAnswersOnlyADropOfLife) {
    struct Case {
        int damage;
        int32_t variant;
    };
    const Case cases[] = {{0, 0}, {1, 1}, {500, 1}};
    for (const Case& c : cases) {
        Ready(0, 1000);
        Enter(PAT_RISING_STRIKE_EX);
        ASSERT_TRUE(RunTo(PAT_RISING_STRIKE_EX, 0, 4));
        Strike(c.damage);
        Hold(0, 15);  // through the hit's freeze
        EXPECT_EQ(F0()->state.current, PAT_RISING_STRIKE_EX) << c.damage;
        EXPECT_EQ(F0()->state.variant, c.variant) << c.damage;
    }
}

TEST_F(PatSpecials, TheChargeDecidesTheLunge) {
    constexpr int HELD_ON = -1;
    struct Case {
        const char* what;
        int release_at;  // the charge count at which C is let go; HELD_ON: never
        int lunges_at;   // the count the lunge starts with
        uint16_t damage;
        bool unguardable;
        uint16_t long_step;  // frames of the lunge's step 7
    };
    const Case cases[] = {
        {"released at 149", 149, 149, 2100, false, 30},
        {"released at 150", 150, 150, 5000, true, 52},
        // The window opens on the frame the count passes 5 and is read on the next.
        {"released at 3: read only past 5", 3, 7, 2100, false, 30},
        {"held on: goes by itself at 270", HELD_ON, 270, 5000, true, 52},
    };
    for (const Case& c : cases) {
        Ready(0, 1000);
        Enter(PAT_LUNGE_EX);
        Fighter* f = F0();
        int frames = 0;
        // Until the lunge's first frame has run.
        for (; frames < 500 && (f->state.variant == 0 || (f->state.step == 0 && f->state.step_frame == 0)); ++frames) {
            const bool holding = c.release_at == HELD_ON || f->state.frame_locals[0] < c.release_at;
            Hold(holding ? PAD_C : 0);
        }
        ASSERT_EQ(f->state.variant, 1) << c.what;
        EXPECT_EQ(f->state.frame_locals[0], c.lunges_at) << c.what;
        EXPECT_EQ(f->attack.stand_case.damage, c.damage) << c.what;
        EXPECT_EQ((f->attack.flags & ATTACK_UNGUARDABLE) != 0, c.unguardable) << c.what;
        EXPECT_EQ(f->state.frame_locals[1], c.long_step) << c.what;
        EXPECT_EQ(f->power, 0) << c.what << ": the flash spent 1000";
    }
}

TEST_F(PatSpecials, TheChainAdvancesOnItsOwnInputAndPaysOnce) {
    // The input each link waits for, and the step it is first read on.
    struct Link {
        uint8_t pad;
        int32_t step;
    };
    const Link links[] = {{PAD_A, 9}, {PAD_A, 2}, {PAD_B, 1}, {PAD_B, 3},       {PAD_C, 3},
                          {PAD_C, 3}, {PAD_C, 4}, {PAD_C, 1}, {FWD | PAD_C, 2}, {PAD_UP | PAD_C, 1}};
    // Wrong inputs on the opening's input step: nothing advances.
    for (uint8_t wrong : {(uint8_t)(PAD_A | PAD_B), (uint8_t)(FWD | PAD_A), (uint8_t)PAD_B}) {
        Ready(0, 3000);
        Enter(PAT_CHAIN_SUPER);
        ASSERT_TRUE(RunTo(PAT_CHAIN_SUPER, 0, 9));
        Hold(0);  // the step's first frame opens the window for the next
        Hold(wrong);
        EXPECT_EQ(F0()->state.variant, 0) << (int)wrong;
    }
    Ready(0, 9000);
    Enter(PAT_CHAIN_SUPER);
    for (int v = 0; v < 10; ++v) {
        ASSERT_TRUE(RunTo(PAT_CHAIN_SUPER, v, links[v].step)) << "link " << v;
        Hold(0);
        Hold(links[v].pad);
        ASSERT_EQ(F0()->state.variant, v + 1) << "link " << v;
    }
    EXPECT_GT(RunUntil(STATE_STAND, 120), 0);
    EXPECT_EQ(F0()->power, 6000) << "only the opening pays";
}

TEST_F(PatSpecials, GrabSlamsReachFurtherWhenPowered) {
    // The throw reaches the opponent's body (20 pixels each side of it) from
    // pat's feet: reach / 20 + 20 half-pixels, positions in tenths.
    struct Case {
        int32_t state;
        int stocks;
        int catches;  // the farthest distance that is caught, 10 further is not
    };
    const Case cases[] = {
        {PAT_GRAB_SLAM_WEAK, 0, 1810},   {PAT_GRAB_SLAM_WEAK, 1, 2010}, {PAT_GRAB_SLAM_STRONG, 0, 1330},
        {PAT_GRAB_SLAM_STRONG, 1, 1470}, {PAT_GRAB_SLAM_EX, 0, 2110},   {PAT_GRAB_SLAM_EX, 1, 2410},
    };
    for (const Case& c : cases) {
        for (int extra : {0, 10}) {
            Ready(c.stocks, 1000);
            F1()->pos_x = (int16_t)(F0()->pos_x + c.catches + extra);
            Enter(c.state);
            Hold(0, 70);  // through the EX flash's freeze
            EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT, extra == 0)
                << c.state << " stocks " << c.stocks << " at " << c.catches + extra;
        }
    }
}

TEST_F(PatSpecials, TheExGrabSlamThrowsOnItsFourthFrameAfterTheFreeze) {
    Ready(0, 1000);
    Enter(PAT_GRAB_SLAM_EX);
    int frames = 0;
    for (; frames < 100 && F1()->state.current != STATE_HELD_BY_OPPONENT; ++frames) {
        Hold(0);
        ASSERT_EQ(F0()->state.current, PAT_GRAB_SLAM_EX);
    }
    // Three frames, the 60-frame freeze, then the throw.
    EXPECT_EQ(frames, 3 + 60 + 1);
    EXPECT_TRUE(IsFighterFrozen(F1())) << "the opponent's freeze lasts a frame longer";
}

TEST_F(PatSpecials, AirStrikesByHowLongTheButtonWasHeld) {
    struct Case {
        uint8_t button;
        int held;
        uint16_t power;
        int32_t state;  // STATE_NONE: no air strike
    };
    const Case cases[] = {
        {PAD_A, 59, 0, STATE_NONE},
        {PAD_A, 60, 0, PAT_AIR_STRIKE_60},
        {PAD_B, 300, 0, PAT_AIR_STRIKE_300},
        {PAD_A, 600, 0, PAT_AIR_STRIKE_600},
        {PAD_A, 1200, 0, PAT_AIR_STRIKE_1200},
        {PAD_C, 60, 1000, PAT_AIR_STRIKE_EX_60},
        {PAD_C, 600, 999, PAT_AIR_STRIKE_600},
    };
    for (const Case& c : cases) {
        Start();
        Hanging();
        Hold(c.button, c.held);
        F0()->power = c.power;  // the air normals on the way gained some
        const int32_t before = F0()->state.current;
        F0()->pos_y = 3000;  // still high: the strike has the air to itself
        Hold(0);
        if (c.state == STATE_NONE) {
            EXPECT_TRUE(F0()->state.current < PAT_AIR_STRIKE_60 || F0()->state.current > PAT_AIR_STRIKE_EX_1200)
                << c.held << " from " << before;
        } else {
            EXPECT_EQ(F0()->state.current, c.state) << (int)c.button << " " << c.held;
        }
    }
}

}  // namespace
