// tig's hooks as the engine reaches them: its profile rows and the power-up
// count's damage scale. The hooks it shares with other fighters are rows of
// tests/fighters/dispatch_rows_test.cpp.

#include <cstring>
#include <string>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/roster.h"
#include "shell/input.h"
#include "states/shared_states.h"
#include "tig_fixture.h"

namespace {

using namespace tig_test;

// Reuses TigFight unchanged; only the tables and tig's exported functions are read.
class TigDispatch : public TigFight {};

// Every row is read from engine tables indexed by FIGHTER_TIG, so a change to tig's entry in any
// of them shows up here.
TEST_F(TigDispatch, ProfileRowsOfIdThirteen) {
    // The three guts and guard rows are uint8_t[11], so memcmp over 11 bytes compares each whole
    // row.
    const uint8_t attacker_guts[11] = {100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110};
    const uint8_t defender_guts[11] = {100, 98, 96, 94, 92, 90, 80, 70, 60, 50, 40};
    const uint8_t guard_damage[11] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50};
    EXPECT_EQ(MaxLifeTable[FIGHTER_TIG], 9400);
    EXPECT_EQ(DefencePercentTable[FIGHTER_TIG], 100);
    EXPECT_EQ(WeightTable[FIGHTER_TIG], 105);
    EXPECT_EQ(std::memcmp(AttackerGutsTable[FIGHTER_TIG], attacker_guts, 11), 0);
    EXPECT_EQ(std::memcmp(DefenderGutsTable[FIGHTER_TIG], defender_guts, 11), 0);
    EXPECT_EQ(std::memcmp(GuardDamageTable[FIGHTER_TIG], guard_damage, 11), 0);
    EXPECT_EQ(ComboFloorTable[FIGHTER_TIG], 1000);
    EXPECT_EQ(KnockbackModeTable[FIGHTER_TIG], 1);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_TIG], DEFENCE_PARRY);
    EXPECT_EQ(BoxFrameCountTable[FIGHTER_TIG], 515);
    EXPECT_EQ(VoiceCountTable[FIGHTER_TIG], 99);
    // EXPECT_STREQ compares the strings by content, not by pointer.
    EXPECT_STREQ(FighterCodeTable[FIGHTER_TIG], "tig");
    EXPECT_STREQ(FighterFileTable[FIGHTER_TIG].box_table, "data/tig.dat");
    EXPECT_STREQ(FighterFileTable[FIGHTER_TIG].voices, "wave/tig.bin");
}

// The expected damage is (20 + count) × base / 20, multiplying before dividing, and it applies
// only in POWER_UP_FREE. POWER_UP_AFTER and POWER_UP_NONE return the base unchanged even at a
// count of 10.
TEST_F(TigDispatch, PoweredDamageScalesByTheCountOnlyInTheFreeMode) {
    struct Case {
        uint8_t count;
        int32_t mode;
        uint16_t base;
        uint16_t damage;
    };
    const Case cases[] = {
        {0, POWER_UP_FREE, 1000, 1000},   // 20 x 1000 / 20
        {10, POWER_UP_FREE, 1000, 1500},  // 30 x 1000 / 20
        {3, POWER_UP_FREE, 333, 382},     // 23 x 333 = 7659, / 20 = 382 (not 23 x 16)
        {3, POWER_UP_FREE, 19, 21},       // 23 x 19 = 437, / 20 = 21 (dividing first gives 0)
        {10, POWER_UP_AFTER, 1000, 1000}, {10, POWER_UP_NONE, 1000, 1000},
    };
    for (const Case& c : cases) {
        // The count is written straight into the fighter flag, and tig_PowerUpCount is checked to
        // read back that same value.
        F0()->fighter_flags[FIGHTER_FLAG_TIG] = c.count;
        EXPECT_EQ(tig_PowerUpCount(F0()), c.count);
        // The count is cast to int so the message prints a number rather than a uint8_t character.
        EXPECT_EQ(tig_PoweredDamage(F0(), c.mode, c.base), c.damage) << (int)c.count << " " << c.base;
    }
}

}  // namespace
