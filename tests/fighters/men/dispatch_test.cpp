// men's rows of the per-fighter tables. Its hooks as the engine reaches them
// (the action kinds answered, the ids without a function, the variant set on
// entry, the push guard) are rows of tests/fighters/dispatch_rows_test.cpp.

#include <cstring>

#include "battle/battle_load.h"
#include "battle/services.h"
#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "fighters/kit/fighter_kit.h"
#include "men_fixture.h"
#include "shell/input.h"
#include "states/shared_states.h"

namespace {

using namespace men_test;

TEST(MenProfile, RowsOfThePerFighterTables) {
    const uint8_t attacker_guts[11] = {100, 100, 100, 100, 100, 100, 102, 104, 106, 108, 110};
    const uint8_t defender_guts[11] = {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50};
    const uint8_t guard_damage[11] = {50, 45, 40, 35, 30, 25, 23, 21, 19, 17, 15};
    EXPECT_EQ(MaxLifeTable[FIGHTER_MEN], 9600);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_MEN], DEFENCE_PUSH_GUARD);
    EXPECT_EQ(DefencePercentTable[FIGHTER_MEN], 100);
    EXPECT_EQ(WeightTable[FIGHTER_MEN], 100);
    EXPECT_EQ(std::memcmp(AttackerGutsTable[FIGHTER_MEN], attacker_guts, 11), 0);
    EXPECT_EQ(std::memcmp(DefenderGutsTable[FIGHTER_MEN], defender_guts, 11), 0);
    EXPECT_EQ(std::memcmp(GuardDamageTable[FIGHTER_MEN], guard_damage, 11), 0);
    EXPECT_EQ(ComboFloorTable[FIGHTER_MEN], 1000);
    EXPECT_EQ(KnockbackModeTable[FIGHTER_MEN], 1);
    EXPECT_EQ(BoxFrameCountTable[FIGHTER_MEN], 539);
    EXPECT_EQ(VoiceCountTable[FIGHTER_MEN], 69);
    EXPECT_STREQ(FighterFileTable[FIGHTER_MEN].images, "data/men.bin");
}

}  // namespace
