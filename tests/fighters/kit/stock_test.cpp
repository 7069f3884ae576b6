// A power-up kept as a stock of uses: gained one at a time up to its limit,
// spent by states entered holding it, and ending in the after-phase.

#include <gtest/gtest.h>

#include "engine/declare.h"
#include "kit_fixture.h"

namespace {

using namespace kit_test;

constexpr int32_t STOCK = POWER_UP_STOCK;

TEST_F(FighterKit, StockGrowsToItsLimitFromNoPowerUpOnly) {
    struct Case {
        const char* what;
        int32_t mode;
        uint16_t frames;
        bool added;
        int32_t count_after;
    };
    const Case cases[] = {
        {"none", POWER_UP_NONE, 0xffff, true, 1},
        {"one", STOCK, 1, true, 2},
        {"two", STOCK, 2, true, 3},
        {"full", STOCK, 3, false, 3},
        {"after-phase", POWER_UP_AFTER, 240, false, 0},
        {"a timed power-up", POWER_UP_COST_1000, 300, false, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power_up_mode = c.mode;
        f->power_up_frames = c.frames;
        f->power_up_end_frames = 7;
        EXPECT_EQ(AddStock(f, STOCK, 3, 120), c.added) << c.what;
        EXPECT_EQ(StockCount(f, STOCK), c.count_after) << c.what;
        if (c.added) {
            EXPECT_EQ(f->power_up_mode, STOCK) << c.what;
            EXPECT_EQ(f->power_up_end_frames, 120) << c.what << ": rewritten at every change";
        } else {
            EXPECT_EQ(f->power_up_mode, c.mode) << c.what;
        }
    }
}

TEST_F(FighterKit, StockIsTakenOnlyByAStateEnteredHoldingIt) {
    struct Case {
        const char* what;
        int32_t entry;  // the mode the state was entered in
        uint16_t stock;
        int32_t mode_after;
        uint16_t frames_after;
    };
    const Case cases[] = {
        {"two left", STOCK, 2, STOCK, 1},
        {"the last", STOCK, 1, POWER_UP_AFTER, 240},
        {"entered without", POWER_UP_NONE, 2, STOCK, 2},
        {"entered in the after-phase", POWER_UP_AFTER, 2, STOCK, 2},
    };
    for (const Case& c : cases) {
        SetUp();
        StartPowerUp(f, STOCK, c.stock, 120);
        f->state.entry_power_up = c.entry;
        TakeStock(f, STOCK, 240, 120);
        EXPECT_EQ(f->power_up_mode, c.mode_after) << c.what;
        EXPECT_EQ(f->power_up_frames, c.frames_after) << c.what;
        EXPECT_EQ(EnteredWithStock(f, STOCK), c.entry == STOCK) << c.what << ": powered to its end";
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
    const PowerUpRow row = {.move = Row(THREE_STEPS, STATE_STAND, 0),
                            .start_step = 0,
                            .mode = STOCK,
                            .cost = 0,
                            .frames = 0,
                            .after_frames = 120,
                            .stock_limit = 2};
    for (int use = 1; use <= 3; ++use) {
        SetUp();
        if (use > 1) StartPowerUp(f, STOCK, (uint16_t)(use - 1), 120);
        Reset();
        RunPowerUp(f, &s, &row);
        EXPECT_EQ(StockCount(f, STOCK), use > 2 ? 2 : use) << use;
    }
}

}  // namespace
