// shi's hooks as the engine reaches them: its profile rows, the action kinds
// the dispatcher answers, the ids without a function, and the push guard read
// after every action scan.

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

class ShiDispatch : public ShiFight {};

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

TEST_F(ShiDispatch, ActionKindsWithoutACheckLeaveTheResultAlone) {
    // Inputs every check of its kind would take: A, B, C and D pressed,
    // forward held in the air, every command ready, plenty of power.
    Fighter* f = F0();
    f->held[INPUT_FORWARD] = 1;
    for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
    for (CommandState& c : f->commands) c.ready = 5;
    f->power = 9000;
    f->airborne = 1;
    f->pos_y = 5000;
    SetAirMoveFlags(f, 1, 1, 1, 1);
    SetAirMoveCounts(f, 1, 1, 1, 1);
    struct Case {
        int kind;
        bool fills;
    };
    const Case cases[] = {
        {-1, false},
        {24, false},
        {ACTION_KIND_COMMAND_NORMAL_3, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, false},
        {ACTION_KIND_COMMAND_NORMAL_2, true},  // forward + C in the air
        {ACTION_KIND_C, true},
        {ACTION_KIND_A, true},
        {ACTION_KIND_SPECIAL, true},
        {ACTION_KIND_EX_SPECIAL, true},
    };
    for (const Case& c : cases) {
        for (CommandState& command : f->commands) command.ready = 5;  // a fired check resets its group
        TransitionResult r = {0, 0, 0};
        shi_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind;
        if (!c.fills) {
            EXPECT_EQ(r.state_a | r.state_b, 0) << c.kind;
        }
    }
}

}  // namespace
