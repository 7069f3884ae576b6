// pat's hooks as the engine reaches them: the super's own check and the
// stock through real power-ups. The hooks it shares with other fighters are
// rows of tests/fighters/dispatch_rows_test.cpp.

#include "engine/declare.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "pat_fixture.h"
#include "shell/input.h"

namespace {

using namespace pat_test;

class PatDispatch : public PatFight {};

TEST_F(PatDispatch, TheSupersOwnCheckTakesItsCommand) {
    // A, B, C and D pressed, forward held, every command ready, plenty of power.
    Fighter* f = F0();
    f->held[INPUT_FORWARD] = 1;
    for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
    f->power = 9000;
    for (CommandState& command : f->commands) command.ready = 5;
    TransitionResult r = {0, 0, 0};
    pat_CheckSuper(f, &r);
    EXPECT_EQ(r.state_a, PAT_CHAIN_SUPER);
}

TEST_F(PatDispatch, EachPowerUpAddsAStockUpToThree) {
    Hold(0, 2);
    Fighter* f = F0();
    f->power = 0;
    for (int stock = 1; stock <= 3; ++stock) {
        PowerUpOnce();
        EXPECT_EQ(f->power_up_mode, POWER_UP_STOCK) << stock;
        EXPECT_EQ(pat_StockCount(f), stock);
        EXPECT_EQ(f->power_up_end_frames, PAT_STOCK_END_FRAMES);
    }
    EXPECT_EQ(f->power, 0) << "free of power";
    // Full: the command asks for nothing.
    EnterPowerUpCommand();
    EXPECT_NE(f->state.current, STATE_POWER_UP);
    EXPECT_EQ(pat_StockCount(f), 3);
    // Stocks never run out with time.
    Hold(0, 10000);
    EXPECT_EQ(f->power_up_mode, POWER_UP_STOCK);
    EXPECT_EQ(pat_StockCount(f), 3);
}

TEST_F(PatDispatch, NoStockDuringTheAfterPhase) {
    Hold(0, 2);
    Fighter* f = F0();
    StartPowerUp(f, POWER_UP_AFTER, PAT_STOCK_AFTER_FRAMES, PAT_STOCK_END_FRAMES);
    EnterPowerUpCommand();
    EXPECT_NE(f->state.current, STATE_POWER_UP);
    // The after-phase runs out and the power-up is there again.
    Hold(0, PAT_STOCK_END_FRAMES);
    EXPECT_EQ(f->power_up_mode, POWER_UP_NONE);
    PowerUpOnce();
    EXPECT_EQ(pat_StockCount(f), 1);
}

TEST_F(PatDispatch, APowerUpCutShortStillCounts) {
    Hold(0, 2);
    EnterPowerUpCommand();
    ASSERT_EQ(F0()->state.current, STATE_POWER_UP);
    Hold(0);
    Enter(STATE_STAND);  // interrupted on its second frame
    Hold(0);
    EXPECT_EQ(pat_StockCount(F0()), 1);
}

TEST_F(PatDispatch, TheLastStockIsTakenOnceAndLeavesTheStatePowered) {
    // A state entered holding one stock: the stock is taken and the
    // after-phase begins, yet the state stays powered; the next state entered
    // in the after-phase is not powered and takes nothing.
    Hold(0, 2);
    Fighter* f = F0();
    StartPowerUp(f, POWER_UP_STOCK, 1, PAT_STOCK_END_FRAMES);
    f->state.entry_power_up = POWER_UP_STOCK;
    pat_UseStock(f);
    EXPECT_EQ(f->power_up_mode, POWER_UP_AFTER);
    EXPECT_EQ(f->power_up_end_frames, PAT_STOCK_END_FRAMES);
    EXPECT_TRUE(pat_IsStockPowered(f));
    f->state.entry_power_up = POWER_UP_AFTER;
    pat_UseStock(f);
    EXPECT_FALSE(pat_IsStockPowered(f));
    EXPECT_EQ(f->power_up_mode, POWER_UP_AFTER);
    EXPECT_EQ(f->power_up_end_frames, PAT_STOCK_END_FRAMES);
}

}  // namespace
