// men's hooks as the engine reaches them: its profile rows, the action kinds
// the dispatcher answers (none for kind 11, and the specials not offered yet),
// the ids without a function, the variant set on entry, and the push guard
// read after every action scan.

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

class MenDispatch : public MenFight {};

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

TEST_F(MenDispatch, ActionKindsWithoutACheckLeaveTheResultAlone) {
    // Inputs every check of its kind would take, on the ground and in the air:
    // A, B, C and D pressed, forward held, every command ready, full power.
    struct Case {
        int kind;
        bool air;
        bool fills;
    };
    const Case cases[] = {
        {-1, false, false},
        {24, false, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, true, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {ACTION_KIND_SPECIAL, false, true},
        {ACTION_KIND_EX_SPECIAL, false, true},
        {ACTION_KIND_SUPER, false, true},
        {ACTION_KIND_COMMAND_NORMAL_2, true, true},  // forward + A in the air
        {ACTION_KIND_POWER_UP, false, true},
        {ACTION_KIND_A, false, true},
        {ACTION_KIND_MOVE, false, true},
    };
    Fighter* f = F0();
    for (const Case& c : cases) {
        f->held[INPUT_FORWARD] = 1;
        for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
        for (CommandState& command : f->commands) command.ready = 5;  // a fired check resets its group
        f->power = 9000;
        f->airborne = c.air ? 1 : 0;
        f->pos_y = c.air ? 5000 : 7599;
        SetAirMoveFlags(f, 1, 0, 1, 1);
        SetAirMoveCounts(f, 1, 0, 1, 1);
        TransitionResult r = {0, 0, 0};
        men_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind << (c.air ? " in the air" : "");
        if (!c.fills) {
            EXPECT_EQ(r.state_a | r.state_b, 0) << c.kind;
        }
    }
}

}  // namespace
