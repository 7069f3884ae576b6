// Dispatcher hooks that several fighters answer alike, reached as the engine
// reaches them: the variant a state's entry sets, the ids without a function,
// and the stances a defence system's input starts. One table per behaviour,
// each row naming its fighter; what only one fighter does stays in its own
// dispatch test.

#include <string>

#include "fighters/fan/fan.h"
#include "fighters/fight_fixture.h"
#include "fighters/han/han.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/mak/mak.h"
#include "fighters/mar/mar.h"
#include "fighters/men/men.h"
#include "fighters/pat/pat.h"
#include "fighters/roster.h"
#include "fighters/see/see.h"
#include "fighters/shi/shi.h"
#include "fighters/tad/tad.h"
#include "fighters/tig/tig.h"
#include "fighters/zov/zov.h"

namespace {

using fight_test::BACK;

class FighterDispatch : public fight_test::FighterFight {
protected:
    FighterDispatch() : FighterFight(FIGHTER_RAN) {}

    // Side 0 (and side 1) become `fighter`, the round started afresh.
    void As(int32_t fighter) {
        own_id = opponent_id = fighter;
        Start();
    }
};

using Enter = void (*)(StateRecord*);

struct EntryHooks {
    Enter a;
    Enter b;
};

EntryHooks EntryHooksOf(int32_t fighter) {
    switch (fighter) {
    case FIGHTER_HAN: return {han_EnterState, han_EnterStateB};
    case FIGHTER_TAD: return {tad_EnterState, tad_EnterStateB};
    case FIGHTER_PAT: return {pat_EnterState, pat_EnterStateB};
    case FIGHTER_MAK: return {mak_EnterState, mak_EnterStateB};
    case FIGHTER_MAR: return {mar_EnterState, mar_EnterStateB};
    case FIGHTER_ZOV: return {zov_EnterState, zov_EnterStateB};
    case FIGHTER_FAN: return {fan_EnterState, fan_EnterStateB};
    case FIGHTER_SEE: return {see_EnterState, see_EnterStateB};
    case FIGHTER_MEN: return {men_EnterState, men_EnterStateB};
    case FIGHTER_TIG: return {tig_EnterState, tig_EnterStateB};
    default: return {nullptr, nullptr};
    }
}

TEST_F(FighterDispatch, EnteringAStateSetsTheVariantOfItsFamily) {
    // What the entry through pending state B is asked afterwards.
    enum AfterB : uint8_t {
        B_UNASKED,
        B_SAME,   // given the record the entry left, B changes nothing
        B_KEEPS,  // given a record carrying 7, B leaves the 7
    };
    struct Profile {
        int32_t fighter;
        int32_t before;  // the variant the record carries in
        AfterB b;
    };
    constexpr int32_t KEPT = 9;
    const Profile profiles[] = {
        {FIGHTER_HAN, KEPT, B_SAME}, {FIGHTER_TAD, KEPT, B_SAME},    {FIGHTER_PAT, KEPT, B_SAME},
        {FIGHTER_MAK, KEPT, B_UNASKED}, {FIGHTER_MAR, KEPT, B_UNASKED}, {FIGHTER_ZOV, KEPT, B_UNASKED},
        {FIGHTER_FAN, KEPT, B_UNASKED}, {FIGHTER_SEE, KEPT, B_UNASKED}, {FIGHTER_MEN, 7, B_KEEPS},
        {FIGHTER_TIG, 0, B_KEEPS},
    };
    struct Case {
        int32_t fighter;
        int32_t state;
        int32_t variant;  // after the entry; the profile's `before` where it is left alone
    };
    const Case cases[] = {
        // han
        {FIGHTER_HAN, STATE_JUMP_UP, 0},
        {FIGHTER_HAN, STATE_AIR_DASH, 0},
        {FIGHTER_HAN, STATE_AIR_BACK_DASH, 1},
        {FIGHTER_HAN, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_HAN, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_HAN, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_HAN, STATE_AIR_DASH_FALL, KEPT},
        {FIGHTER_HAN, HAN_AIMED_WEAK, KEPT},
        // tad
        {FIGHTER_TAD, STATE_AIR_RECOVERY_UP, 0},
        {FIGHTER_TAD, STATE_AIR_RECOVERY_FORWARD, 1},
        {FIGHTER_TAD, STATE_AIR_RECOVERY_BACK, 2},
        {FIGHTER_TAD, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_TAD, STATE_JUMP_BACK, 2},
        {FIGHTER_TAD, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_TAD, STATE_AIR_BACK_DASH, 1},
        {FIGHTER_TAD, STATE_AIR_DASH_FALL, KEPT},
        {FIGHTER_TAD, STATE_GROUND_RECOVERY_FORWARD, KEPT},
        {FIGHTER_TAD, TAD_AIMED_WEAK, KEPT},
        // pat
        {FIGHTER_PAT, STATE_JUMP_UP, 0},
        {FIGHTER_PAT, STATE_AIR_DASH, 0},
        {FIGHTER_PAT, STATE_AIR_RECOVERY_UP, 0},
        {FIGHTER_PAT, STATE_SUPER_JUMP_FORWARD, 1},
        {FIGHTER_PAT, STATE_AIR_BACK_DASH, 1},
        {FIGHTER_PAT, STATE_AIR_JUMP_BACK, 2},
        {FIGHTER_PAT, STATE_AIR_RECOVERY_BACK, 2},
        {FIGHTER_PAT, STATE_AIR_JUMP_EXTRA_1, 3},
        {FIGHTER_PAT, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_PAT, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_PAT, STATE_STAND, KEPT},
        {FIGHTER_PAT, PAT_LUNGE_EX, KEPT},
        // mak
        {FIGHTER_MAK, STATE_JUMP_UP, 0},
        {FIGHTER_MAK, STATE_AIR_JUMP_FORWARD, 1},
        {FIGHTER_MAK, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_MAK, STATE_AIR_RECOVERY_UP, 0},
        {FIGHTER_MAK, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_MAK, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_MAK, STATE_FALL, KEPT},
        {FIGHTER_MAK, STATE_HEAL, KEPT},
        // mar
        {FIGHTER_MAR, STATE_AIR_DASH, 0},
        {FIGHTER_MAR, STATE_AIR_BACK_DASH, 1},
        {FIGHTER_MAR, STATE_AIR_RECOVERY_FORWARD, 1},
        {FIGHTER_MAR, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_MAR, STATE_AIR_JUMP_EXTRA_1, 3},
        {FIGHTER_MAR, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_MAR, STATE_STAND, KEPT},
        {FIGHTER_MAR, STATE_ABSORB_STANCE, KEPT},
        // zov
        {FIGHTER_ZOV, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_ZOV, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_ZOV, STATE_AIR_DASH, 0},
        {FIGHTER_ZOV, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_ZOV, STATE_JUMP_FORWARD, 1},
        {FIGHTER_ZOV, STATE_STAND, KEPT},
        // fan
        {FIGHTER_FAN, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_FAN, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_FAN, STATE_AIR_DASH, 0},
        {FIGHTER_FAN, STATE_AIR_BACK_DASH, 1},
        {FIGHTER_FAN, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_FAN, STATE_JUMP_FORWARD, 1},
        {FIGHTER_FAN, STATE_STAND, KEPT},
        // see
        {FIGHTER_SEE, STATE_JUMP_UP, 0},
        {FIGHTER_SEE, STATE_AIR_DASH, 0},
        {FIGHTER_SEE, STATE_AIR_RECOVERY_UP, 0},
        {FIGHTER_SEE, STATE_JUMP_FORWARD, 1},
        {FIGHTER_SEE, STATE_AIR_BACK_DASH, 1},
        {FIGHTER_SEE, STATE_AIR_RECOVERY_FORWARD, 1},
        {FIGHTER_SEE, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_SEE, STATE_AIR_RECOVERY_BACK, 2},
        {FIGHTER_SEE, STATE_AIR_JUMP_EXTRA_1, 3},
        {FIGHTER_SEE, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_SEE, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_SEE, STATE_STAND, KEPT},
        {FIGHTER_SEE, STATE_HEAL_END, KEPT},
        // men: the jump families only
        {FIGHTER_MEN, STATE_JUMP_UP, 0},
        {FIGHTER_MEN, STATE_AIR_JUMP_FORWARD, 1},
        {FIGHTER_MEN, STATE_SUPER_JUMP_BACK, 2},
        {FIGHTER_MEN, STATE_AIR_JUMP_EXTRA_1, 3},
        {FIGHTER_MEN, STATE_AIR_JUMP_EXTRA_2, 4},
        {FIGHTER_MEN, STATE_AIR_RECOVERY_NEUTRAL, 3},
        {FIGHTER_MEN, MEN_SHOT_WEAK, 7},
        {FIGHTER_MEN, STATE_STAND, 7},
        // tig: the jump and recovery families only, by id
        {FIGHTER_TIG, 10, 0},
        {FIGHTER_TIG, 11, 1},
        {FIGHTER_TIG, 12, 2},
        {FIGHTER_TIG, 13, 0},
        {FIGHTER_TIG, 14, 1},
        {FIGHTER_TIG, 15, 2},
        {FIGHTER_TIG, 16, 3},
        {FIGHTER_TIG, 17, 4},
        {FIGHTER_TIG, 18, 0},
        {FIGHTER_TIG, 19, 1},
        {FIGHTER_TIG, 20, 2},
        {FIGHTER_TIG, 70, 0},
        {FIGHTER_TIG, 71, 1},
        {FIGHTER_TIG, 72, 2},
        {FIGHTER_TIG, 73, 3},
        {FIGHTER_TIG, 2, 0},
        {FIGHTER_TIG, 100, 0},
        {FIGHTER_TIG, 136, 0},
    };
    for (const Case& c : cases) {
        const Profile* p = nullptr;
        for (const Profile& each : profiles) p = each.fighter == c.fighter ? &each : p;
        ASSERT_NE(p, nullptr) << c.fighter;
        const EntryHooks hooks = EntryHooksOf(c.fighter);
        StateRecord s = {};
        s.current = c.state;
        s.variant = p->before;
        hooks.a(&s);
        EXPECT_EQ(s.variant, c.variant) << FighterCodeTable[c.fighter] << " " << c.state;
        if (p->b == B_SAME) {
            hooks.b(&s);
            EXPECT_EQ(s.variant, c.variant) << FighterCodeTable[c.fighter] << " " << c.state << ": B changes nothing";
        } else if (p->b == B_KEEPS) {
            s.variant = 7;
            hooks.b(&s);
            EXPECT_EQ(s.variant, 7) << FighterCodeTable[c.fighter] << " " << c.state << ": B keeps the variant";
        }
    }
}

TEST_F(FighterDispatch, StatesWithoutAFunctionRunNothing) {
    // What a build with its checks on says on stderr meanwhile.
    enum Said : uint8_t {
        SAID_ANYTHING,
        SAID_NO_FUNCTION,       // "<code>: state <id> has no state function" among it
        SAID_NO_FUNCTION_ONCE,  // that line with "; nothing runs", once, however many frames
    };
    struct Case {
        int32_t fighter;
        Said said;
        int32_t states[10];  // 0 ends the list
    };
    const Case cases[] = {
        // Other defence systems' states, the command normals it lacks, the
        // ids between the specials and past the super.
        {FIGHTER_HAN, SAID_ANYTHING,
         {STATE_STAND_TIMED_GUARD_IMPACT, STATE_STAND_PARRY, STATE_STAND_PUSH_GUARD, 50, STATE_COMMAND_NORMAL_3, 121,
          131}},
        {FIGHTER_TAD, SAID_ANYTHING, {STATE_STAND_TIMED_GUARD_IMPACT, 50, STATE_COMMAND_NORMAL_3, 124, 129, 131}},
        // No air dash, no air command normal, no second super.
        {FIGHTER_MAK, SAID_ANYTHING, {STATE_AIR_DASH, STATE_AIR_DASH_FALL, 50, STATE_STAND_PARRY, 97, 131}},
        {FIGHTER_MAR, SAID_ANYTHING,
         {STATE_AIR_DASH_FALL, STATE_STAND_TIMED_GUARD_IMPACT, STATE_STAND_PARRY, STATE_STAND_PUSH_GUARD, 50,
          STATE_COMMAND_NORMAL_2, STATE_AIR_COMMAND_NORMAL, 121, 131}},
        {FIGHTER_PAT, SAID_ANYTHING,
         {STATE_AIR_DASH, STATE_AIR_DASH_FALL, STATE_COMMAND_NORMAL_3, STATE_STAND_TIMED_GUARD_IMPACT,
          STATE_DODGE_FORWARD, STATE_AIR_COMMAND_NORMAL, 123, STATE_SUPER_2}},
        {FIGHTER_ZOV, SAID_ANYTHING,
         {STATE_AIR_DASH, STATE_AIR_DASH_FALL, STATE_STAND_TIMED_GUARD_IMPACT, STATE_ABSORB_STANCE, 121,
          STATE_SUPER_2}},
        {FIGHTER_FAN, SAID_ANYTHING,
         {STATE_STAND_PARRY, STATE_ABSORB_STANCE, STATE_AIR_COMMAND_NORMAL, 115, 117, 124, STATE_SUPER_2}},
        {FIGHTER_SEE, SAID_ANYTHING,
         {STATE_AIR_DASH, STATE_STAND_PARRY, STATE_COMMAND_NORMAL_3, STATE_AIR_COMMAND_NORMAL, 104, 117,
          STATE_SUPER_2}},
        {FIGHTER_MEN, SAID_ANYTHING,
         {STATE_AIR_DASH, STATE_AIR_DASH_FALL, STATE_STAND_TIMED_GUARD_IMPACT, STATE_AIR_PARRY, STATE_ABSORB_STANCE,
          57, STATE_AIR_COMMAND_NORMAL, 121, 129}},
        {FIGHTER_SHI, SAID_ANYTHING,
         {STATE_STAND_TIMED_GUARD_IMPACT, STATE_AIR_PARRY, STATE_ABSORB_STANCE, 57, STATE_COMMAND_NORMAL_3,
          STATE_AIR_COMMAND_NORMAL, 127, 129, STATE_SUPER_2}},
        {FIGHTER_TIG, SAID_NO_FUNCTION, {26, 27, 28, 97, 118, 129, 131}},
        {FIGHTER_RAN, SAID_NO_FUNCTION_ONCE,
         {STATE_AIR_DASH, STATE_AIR_BACK_DASH, STATE_AIR_DASH_FALL, STATE_AIR_COMMAND_NORMAL, 118, STATE_SPECIAL_LAST,
          STATE_SUPER_2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        own_id = opponent_id = c.fighter;
        for (int32_t state : c.states) {
            if (state == 0) break;
            const std::string said = ExpectRunsNothing(state);
#ifndef NDEBUG
            const std::string line =
                std::string(FighterCodeTable[c.fighter]) + ": state " + std::to_string(state) + " has no state function";
            if (c.said == SAID_NO_FUNCTION) {
                EXPECT_NE(said.find(line), std::string::npos) << said;
            }
            if (c.said == SAID_NO_FUNCTION_ONCE) {
                EXPECT_EQ(said, line + "; nothing runs\n") << "said once, however many frames";
            }
#else
            (void)said;
#endif
        }
    }
}

TEST_F(FighterDispatch, AbsorbStanceSoaksUpAStrike) {
    struct Case {
        int32_t fighter;
        uint16_t life;  // full, nothing got through
        bool in_the_air_too;
    };
    const Case cases[] = {{FIGHTER_HAN, 10000, false}, {FIGHTER_MAR, 10000, false}, {FIGHTER_TAD, 20000, true}};
    // Down, down-back, back + D, then the opponent's stand A from close by.
    const uint8_t command[] = {PAD_DOWN, PAD_DOWN | BACK, BACK, BACK | PAD_D};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        Hold(0, 2);
        Close(80);
        for (uint8_t pad : command) Hold(pad);
        ASSERT_EQ(F0()->state.current, STATE_ABSORB_STANCE);
        HarnessPad[1] = PAD_A;
        Hold(0);
        HarnessPad[1] = 0;
        EXPECT_GT(RunUntil(STATE_ABSORB_IMPACT, 15), 0);
        EXPECT_EQ(F0()->life, c.life) << "nothing got through";
        if (!c.in_the_air_too) continue;
        // The same after a jump: the air stance.
        Start();
        Hold(0, 2);
        Hold(PAD_UP);
        RunUntil(STATE_FALL, 10);
        for (uint8_t pad : command) Hold(pad);
        EXPECT_EQ(F0()->state.current, STATE_AIR_ABSORB_STANCE);
    }
}

TEST_F(FighterDispatch, PushGuardInputIsReadAfterTheScanEvenWhenATransitionFired) {
    // Back and D from the stand: the move check starts the walk back on the
    // same frame the hook asks for the paid push guard.
    struct Case {
        int32_t fighter;
        uint16_t power;
    };
    const Case cases[] = {{FIGHTER_MEN, 100}, {FIGHTER_SHI, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        F0()->power = c.power;
        Hold(0, 2);
        Hold(BACK | PAD_D);
        EXPECT_EQ(F0()->state.current, STATE_WALK_BACK);
        EXPECT_EQ(F0()->push_guard_request, 1);
        EXPECT_EQ(F0()->push_guard_free, 0);
        EXPECT_EQ(F0()->push_guard_back, 1);
        EXPECT_EQ(F0()->push_guard_down, 0);
    }
}

TEST_F(FighterDispatch, BackAndDAgainstAStrikePushGuardsForAHundredPower) {
    // The opponent's stand A from close by while side 0 holds back and D: the
    // hit is pushed off (39) for the push guard's price.
    struct Case {
        int32_t fighter;
        uint16_t life;  // afterwards
    };
    const Case cases[] = {{FIGHTER_MEN, 9600}, {FIGHTER_SHI, 10000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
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
        EXPECT_EQ(F0()->life, c.life);
        EXPECT_EQ(F0()->power, 1000 - 100);
    }
}

}  // namespace
