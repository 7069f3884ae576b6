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

TEST_F(MenDispatch, StatesWithoutAFunctionRunNothing) {
    // The air dashes, other defence systems' blocks, the air command normal,
    // the ids between the specials and the supers.
    const int32_t states[] = {STATE_AIR_DASH,
                              STATE_AIR_DASH_FALL,
                              STATE_STAND_TIMED_GUARD_IMPACT,
                              STATE_AIR_PARRY,
                              STATE_ABSORB_STANCE,
                              57,
                              STATE_AIR_COMMAND_NORMAL,
                              121,
                              129};
    for (int32_t state : states) ExpectRunsNothing(state);
}

TEST_F(MenDispatch, EnteringAStateSetsTheVariantOfTheJumpFamiliesOnly) {
    struct Case {
        int32_t state;
        int32_t variant;
    };
    const Case cases[] = {{STATE_JUMP_UP, 0},          {STATE_AIR_JUMP_FORWARD, 1},
                          {STATE_SUPER_JUMP_BACK, 2},  {STATE_AIR_JUMP_EXTRA_1, 3},
                          {STATE_AIR_JUMP_EXTRA_2, 4}, {STATE_AIR_RECOVERY_NEUTRAL, 3},
                          {MEN_SHOT_WEAK, 7},          {STATE_STAND, 7}};
    for (const Case& c : cases) {
        StateRecord s = {};
        s.current = c.state;
        s.variant = 7;  // as left behind, for the ids the hook leaves alone
        men_EnterState(&s);
        EXPECT_EQ(s.variant, c.variant) << c.state;
        s.variant = 7;
        men_EnterStateB(&s);
        EXPECT_EQ(s.variant, 7) << c.state;
    }
}

TEST_F(MenDispatch, PushGuardInputIsReadAfterTheScanEvenWhenATransitionFired) {
    // Back and D from the stand with 100 power: the move check starts the walk
    // back on the same frame the hook asks for the paid push guard.
    F0()->power = 100;
    Hold(0, 2);
    Hold(BACK | PAD_D);
    EXPECT_EQ(F0()->state.current, STATE_WALK_BACK);
    EXPECT_EQ(F0()->push_guard_request, 1);
    EXPECT_EQ(F0()->push_guard_free, 0);
    EXPECT_EQ(F0()->push_guard_back, 1);
}

TEST_F(MenDispatch, BackAndDAgainstAStrikePushGuardsForAHundredPower) {
    // The opponent's stand A from close by while men holds back and D: the hit
    // is pushed off (39) and costs men no life, only the push guard's price.
    F0()->power = 1000;
    Hold(0, 2);
    Close(80);
    HarnessPad[1] = PAD_A;
    Hold(BACK | PAD_D);
    HarnessPad[1] = 0;
    bool pushed = false;
    for (int i = 0; i < 20 && !pushed; ++i) {
        Hold(BACK | PAD_D);
        pushed = F0()->state.current == STATE_STAND_PUSH_GUARD_STUN;
    }
    EXPECT_TRUE(pushed);
    EXPECT_EQ(F0()->life, 9600);
    EXPECT_EQ(F0()->power, 1000 - 100);
}

}  // namespace
