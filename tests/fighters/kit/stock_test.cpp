// A power-up kept as a stock of uses: gained one at a time up to its limit,
// spent by states entered holding it, and ending in the after-phase.

#include <gtest/gtest.h>

#include "engine/declare.h"
#include "kit_fixture.h"

namespace {

using namespace kit_test;

constexpr int32_t STOCK = POWER_UP_STOCK;

TEST_F(FighterKit, StockGrowsToItsLimitFromNoPowerUpOnlyAndIsTakenOnlyByAStateEnteredHoldingIt) {
    enum Op : uint8_t { ADD, TAKE };  // AddStock up to 3; TakeStock in a state entered in `entry`
    struct Case {
        const char* what;
        Op op;
        int32_t mode;  // before: ADD sets it as it is, TAKE starts a stock of `frames`
        uint16_t frames;
        int32_t entry;  // TAKE: the mode the state was entered in
        int32_t mode_after;
        uint16_t frames_after;
    };
    const Case cases[] = {
        {"add to none", ADD, POWER_UP_NONE, 0xffff, 0, STOCK, 1},
        {"add to one", ADD, STOCK, 1, 0, STOCK, 2},
        {"add to two", ADD, STOCK, 2, 0, STOCK, 3},
        {"add to a full stock", ADD, STOCK, 3, 0, STOCK, 3},
        {"add in the after-phase", ADD, POWER_UP_AFTER, 240, 0, POWER_UP_AFTER, 240},
        {"add in a timed power-up", ADD, POWER_UP_COST_1000, 300, 0, POWER_UP_COST_1000, 300},
        {"take with two left", TAKE, STOCK, 2, STOCK, STOCK, 1},
        {"take the last", TAKE, STOCK, 1, STOCK, POWER_UP_AFTER, 240},
        {"take, entered without", TAKE, STOCK, 2, POWER_UP_NONE, STOCK, 2},
        {"take, entered in the after-phase", TAKE, STOCK, 2, POWER_UP_AFTER, STOCK, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.op == ADD) {
            f->power_up_mode = c.mode;
            f->power_up_frames = c.frames;
            f->power_up_end_frames = 7;
            const bool added = c.frames_after != c.frames || c.mode_after != c.mode;
            EXPECT_EQ(AddStock(f, STOCK, 3, 120), added) << c.what;
            EXPECT_EQ(f->power_up_end_frames, added ? 120 : 7) << c.what << ": rewritten at every change";
        } else {
            StartPowerUp(f, STOCK, c.frames, 120);
            f->state.entry_power_up = c.entry;
            TakeStock(f, STOCK, 240, 120);
            EXPECT_EQ(EnteredWithStock(f, STOCK), c.entry == STOCK) << c.what << ": powered to its end";
        }
        EXPECT_EQ(f->power_up_mode, c.mode_after) << c.what;
        EXPECT_EQ(f->power_up_frames, c.frames_after) << c.what;
        EXPECT_EQ(StockCount(f, STOCK), c.mode_after == STOCK ? c.frames_after : 0) << c.what;
    }
    // Taken twice in one state, the after-phase is not entered again nor the
    // count wrapped.
    SetUp();
    StartPowerUp(f, STOCK, 1, 120);
    f->state.entry_power_up = STOCK;
    TakeStock(f, STOCK, 240, 120);
    TakeStock(f, STOCK, 240, 120);
    EXPECT_EQ(f->power_up_mode, POWER_UP_AFTER);
    EXPECT_EQ(f->power_up_frames, 240);
}

TEST_F(FighterKit, PowerUpRowWithAStockLimitAddsOneUse) {
    PowerUpRow row = ThreeStepPowerUp(0, STOCK, 0, 0, 120);
    row.stock_limit = 2;
    for (int use = 1; use <= 3; ++use) {
        SetUp();
        if (use > 1) StartPowerUp(f, STOCK, (uint16_t)(use - 1), 120);
        Reset();
        RunPowerUp(f, &s, &row);
        EXPECT_EQ(StockCount(f, STOCK), use > 2 ? 2 : use) << use;
    }
}

}  // namespace
