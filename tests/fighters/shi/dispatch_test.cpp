// shi's rows of the per-fighter tables. Its hooks as the engine reaches them
// (the action kinds answered, the ids without a function, the push guard) are
// rows of tests/fighters/dispatch_rows_test.cpp.

#include <cstring>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "shi_fixture.h"

namespace {

using namespace shi_test;

TEST(ShiProfile, RowsOfThePerFighterTables) {
    const uint8_t attacker_guts[11] = {100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110};
    const uint8_t defender_guts[11] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50};
    const uint8_t guard_damage[11] = {100, 90, 80, 70, 60, 50, 45, 40, 35, 30, 25};
    EXPECT_EQ(MaxLifeTable[FIGHTER_SHI], 10000);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_SHI], DEFENCE_PUSH_GUARD);
    EXPECT_EQ(DefencePercentTable[FIGHTER_SHI], 92);
    EXPECT_EQ(std::memcmp(AttackerGutsTable[FIGHTER_SHI], attacker_guts, 11), 0);
    EXPECT_EQ(std::memcmp(DefenderGutsTable[FIGHTER_SHI], defender_guts, 11), 0);
    EXPECT_EQ(std::memcmp(GuardDamageTable[FIGHTER_SHI], guard_damage, 11), 0);
    EXPECT_EQ(ComboFloorTable[FIGHTER_SHI], 1000);
    EXPECT_EQ(KnockbackModeTable[FIGHTER_SHI], 1);
    EXPECT_EQ(BoxFrameCountTable[FIGHTER_SHI], 491);
    EXPECT_EQ(VoiceCountTable[FIGHTER_SHI], 59);
    EXPECT_STREQ(FighterFileTable[FIGHTER_SHI].images, "data/shi.bin");
}

}  // namespace
