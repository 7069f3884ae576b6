// Each fighter's rows of the per-fighter tables (life, defence, guts, guard
// damage, combo floor, knockback, box frames, voices, image file): one table
// with a row per fighter.

#include <gtest/gtest.h>

#include <cstring>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/roster.h"
#include "states/shared_states.h"

namespace {

// Sentinel for a Row field the loop skips. Only weight is compared against it, so SHI's
// WeightTable entry goes unchecked while MEN's is pinned to 100.
constexpr int NOT_PINNED = -1;

// Every Row is checked against each per-fighter table indexed by its fighter id. A row only passes
// if all its counts, its three eleven-entry arrays and its image path match that fighter's tables.
TEST(FighterProfile, RowsOfThePerFighterTables) {
    struct Row {
        int32_t fighter;
        uint16_t max_life;
        int32_t defence_system;
        int defence_percent;
        int weight;  // NOT_PINNED: not checked here
        // Eleven entries per table row. In the rows below, attacker guts stay 100 for six entries
        // and then rise by 2 to 110, while defender guts fall by 5 from 100 to 50.
        uint8_t attacker_guts[11];
        uint8_t defender_guts[11];
        uint8_t guard_damage[11];
        int combo_floor;
        int knockback_mode;
        int box_frames;
        int voices;
        const char* images;
    };
    // clang-format off
    const Row rows[] = {
        {FIGHTER_MEN, 9600, DEFENCE_PUSH_GUARD, 100, 100,
         {100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110},
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50},
         {50, 45, 40, 35, 30, 25, 23, 21, 19, 17, 15},
         1000, 1, 539, 69, "data/men.bin"},
        {FIGHTER_SHI, 10000, DEFENCE_PUSH_GUARD, 92, NOT_PINNED,
         {100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110},
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50},
         {100, 90, 80, 70, 60, 50, 45, 40, 35, 30, 25},
         1000, 1, 491, 59, "data/shi.bin"},
    };
    // clang-format on
    for (const Row& r : rows) {
        // The same EXPECTs run once per row, so every failure in this pass is labelled with the
        // fighter's code.
        SCOPED_TRACE(FighterCodeTable[r.fighter]);
        EXPECT_EQ(MaxLifeTable[r.fighter], r.max_life);
        EXPECT_EQ(DefenceSystemTable[r.fighter], r.defence_system);
        EXPECT_EQ(DefencePercentTable[r.fighter], r.defence_percent);
        if (r.weight != NOT_PINNED) {
            EXPECT_EQ(WeightTable[r.fighter], r.weight);
        }
        // memcmp covers 11 bytes, so it matches the whole table row only when that row holds
        // one-byte entries like the Row arrays.
        EXPECT_EQ(std::memcmp(AttackerGutsTable[r.fighter], r.attacker_guts, 11), 0);
        EXPECT_EQ(std::memcmp(DefenderGutsTable[r.fighter], r.defender_guts, 11), 0);
        EXPECT_EQ(std::memcmp(GuardDamageTable[r.fighter], r.guard_damage, 11), 0);
        EXPECT_EQ(ComboFloorTable[r.fighter], r.combo_floor);
        EXPECT_EQ(KnockbackModeTable[r.fighter], r.knockback_mode);
        EXPECT_EQ(BoxFrameCountTable[r.fighter], r.box_frames);
        EXPECT_EQ(VoiceCountTable[r.fighter], r.voices);
        // STREQ compares characters rather than pointers, so the table's path need not be the same
        // literal as the row's.
        EXPECT_STREQ(FighterFileTable[r.fighter].images, r.images);
    }
}

}  // namespace
