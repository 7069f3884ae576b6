// Dispatcher hooks that several fighters answer alike, reached as the engine
// reaches them: the action kinds answered, the variant a state's entry sets,
// the ids without a function, and the stances and parries a defence system's
// input starts. One table per behaviour, each row naming its fighter; what
// only one fighter does stays in its own dispatch test.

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
#include "shell/input.h"

namespace {

using fight_test::BACK;

class FighterDispatch : public fight_test::FighterFight {
protected:
    FighterDispatch() : FighterFight(FIGHTER_RAN) {}
};

TEST_F(FighterDispatch, ActionKindsWithoutACheckFillNothing) {
    // Inputs that every check of its kind would take: A, B, C and D pressed,
    // the profile's lines held, every command ready, plenty of power. Where
    // commands are readied only once, the rows run in order: a check that
    // fires resets its command's group for the rows after it.
    enum Posture : uint8_t {
        AS_STARTED,        // left as the round started
        STANDING,          // standing on the ground before each row
        BY_ROW,            // standing, or falling at 5000 with its air moves
        BY_ROW_STATE_KEPT, // the same but for the state, left as it is
        IN_THE_AIR,        // at 5000 with every air move, from the start
    };
    struct Profile {
        int32_t fighter;
        uint32_t held;            // lines, one bit per INPUT_ line
        bool ready_each;          // every command readied again before each row
        bool start_each;          // the round started afresh and set up again before each row
        bool forward_for_cn1;     // forward instead of the held lines for the first command normal
        Posture posture;
        bool empty_when_unfilled; // a check that fills nothing leaves both states 0
    };
    constexpr uint32_t FWD_LINE = 1u << INPUT_FORWARD;
    constexpr uint32_t DOWN_LINE = 1u << INPUT_DOWN;
    constexpr uint32_t BACK_LINE = 1u << INPUT_BACK;
    const Profile profiles[] = {
        {FIGHTER_HAN, FWD_LINE | DOWN_LINE, true, false, false, STANDING, true},
        {FIGHTER_TAD, FWD_LINE | DOWN_LINE, true, false, false, STANDING, true},
        {FIGHTER_MAR, BACK_LINE | DOWN_LINE, true, false, false, STANDING, true},
        {FIGHTER_MAK, DOWN_LINE, true, true, true, BY_ROW, true},
        {FIGHTER_TIG, FWD_LINE | DOWN_LINE, true, false, false, BY_ROW, true},
        {FIGHTER_MEN, FWD_LINE, true, false, false, BY_ROW_STATE_KEPT, true},
        {FIGHTER_SHI, FWD_LINE, true, false, false, IN_THE_AIR, true},
        {FIGHTER_PAT, FWD_LINE, true, false, false, AS_STARTED, false},
        {FIGHTER_ZOV, FWD_LINE, false, false, false, AS_STARTED, true},
        {FIGHTER_FAN, FWD_LINE, false, false, false, AS_STARTED, true},
        {FIGHTER_SEE, FWD_LINE, false, false, false, AS_STARTED, false},
    };
    struct Case {
        int32_t fighter;
        int kind;
        bool air;
        bool fills;
    };
    const Case cases[] = {
        // han
        {FIGHTER_HAN, -1, false, false},
        {FIGHTER_HAN, 24, false, false},
        {FIGHTER_HAN, ACTION_KIND_COMMAND_NORMAL_3, false, false},
        {FIGHTER_HAN, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_HAN, ACTION_KIND_POWER_UP, false, false},
        {FIGHTER_HAN, ACTION_KIND_MOVE, false, true},
        {FIGHTER_HAN, ACTION_KIND_COMMAND_NORMAL_1, false, true},
        {FIGHTER_HAN, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_HAN, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_HAN, ACTION_KIND_SUPER, false, true},
        {FIGHTER_HAN, ACTION_KIND_CROUCH_C, false, true},
        {FIGHTER_HAN, ACTION_KIND_D, false, false},  // D needs a neutral stick
        // tad
        {FIGHTER_TAD, ACTION_KIND_COMMAND_NORMAL_3, false, false},
        {FIGHTER_TAD, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_TAD, ACTION_KIND_POWER_UP, false, false},
        {FIGHTER_TAD, 24, false, false},
        {FIGHTER_TAD, ACTION_KIND_MOVE, false, true},
        {FIGHTER_TAD, ACTION_KIND_COMMAND_NORMAL_1, false, true},
        {FIGHTER_TAD, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_TAD, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_TAD, ACTION_KIND_SUPER, false, true},
        {FIGHTER_TAD, ACTION_KIND_CROUCH_C, false, true},
        // mar
        {FIGHTER_MAR, -1, false, false},
        {FIGHTER_MAR, 24, false, false},
        {FIGHTER_MAR, ACTION_KIND_COMMAND_NORMAL_2, false, false},
        {FIGHTER_MAR, ACTION_KIND_COMMAND_NORMAL_3, false, false},
        {FIGHTER_MAR, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_MAR, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_MAR, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_MAR, ACTION_KIND_SUPER, false, true},
        {FIGHTER_MAR, ACTION_KIND_MOVE, false, true},
        {FIGHTER_MAR, ACTION_KIND_CROUCH_B, false, true},
        {FIGHTER_MAR, ACTION_KIND_CROUCH_C, false, true},
        {FIGHTER_MAR, ACTION_KIND_POWER_UP, false, true},
        // mak, on the ground and high in the air
        {FIGHTER_MAK, -1, false, false},
        {FIGHTER_MAK, 24, false, false},
        {FIGHTER_MAK, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_MAK, ACTION_KIND_AIR_COMMAND_NORMAL, true, false},
        {FIGHTER_MAK, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_MAK, ACTION_KIND_SPECIAL, true, true},
        {FIGHTER_MAK, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_MAK, ACTION_KIND_EX_SPECIAL, true, true},
        {FIGHTER_MAK, ACTION_KIND_SUPER, false, true},
        {FIGHTER_MAK, ACTION_KIND_MOVE, false, true},
        {FIGHTER_MAK, ACTION_KIND_CROUCH_A, false, true},
        {FIGHTER_MAK, ACTION_KIND_COMMAND_NORMAL_1, false, true},
        {FIGHTER_MAK, ACTION_KIND_COMMAND_NORMAL_2, true, true},
        {FIGHTER_MAK, ACTION_KIND_COMMAND_NORMAL_3, true, true},
        {FIGHTER_MAK, ACTION_KIND_POWER_UP, false, true},
        // tig, falling high up or standing
        {FIGHTER_TIG, ACTION_KIND_AIR_COMMAND_NORMAL, true, false},  // tig has none
        {FIGHTER_TIG, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_TIG, 24, false, false},
        {FIGHTER_TIG, 255, false, false},
        {FIGHTER_TIG, ACTION_KIND_COMMAND_NORMAL_3, false, true},
        {FIGHTER_TIG, ACTION_KIND_POWER_UP, false, true},
        {FIGHTER_TIG, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_TIG, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_TIG, ACTION_KIND_SUPER, false, true},
        // men, on the ground and in the air
        {FIGHTER_MEN, -1, false, false},
        {FIGHTER_MEN, 24, false, false},
        {FIGHTER_MEN, ACTION_KIND_AIR_COMMAND_NORMAL, true, false},
        {FIGHTER_MEN, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_MEN, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_MEN, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_MEN, ACTION_KIND_SUPER, false, true},
        {FIGHTER_MEN, ACTION_KIND_COMMAND_NORMAL_2, true, true},  // forward + A in the air
        {FIGHTER_MEN, ACTION_KIND_POWER_UP, false, true},
        {FIGHTER_MEN, ACTION_KIND_A, false, true},
        {FIGHTER_MEN, ACTION_KIND_MOVE, false, true},
        // shi, in the air
        {FIGHTER_SHI, -1, true, false},
        {FIGHTER_SHI, 24, true, false},
        {FIGHTER_SHI, ACTION_KIND_COMMAND_NORMAL_3, true, false},
        {FIGHTER_SHI, ACTION_KIND_AIR_COMMAND_NORMAL, true, false},
        {FIGHTER_SHI, ACTION_KIND_COMMAND_NORMAL_2, true, true},  // forward + C in the air
        {FIGHTER_SHI, ACTION_KIND_C, true, true},
        {FIGHTER_SHI, ACTION_KIND_A, true, true},
        {FIGHTER_SHI, ACTION_KIND_SPECIAL, true, true},
        {FIGHTER_SHI, ACTION_KIND_EX_SPECIAL, true, true},
        // pat: 10 and 11 (a third command normal, an air command normal) are not pat's
        {FIGHTER_PAT, -1, false, false},
        {FIGHTER_PAT, 24, false, false},
        {FIGHTER_PAT, ACTION_KIND_COMMAND_NORMAL_3, false, false},
        {FIGHTER_PAT, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_PAT, ACTION_KIND_SPECIAL, false, true},
        {FIGHTER_PAT, ACTION_KIND_EX_SPECIAL, false, true},
        {FIGHTER_PAT, ACTION_KIND_SUPER, false, true},
        {FIGHTER_PAT, ACTION_KIND_MOVE, false, true},
        {FIGHTER_PAT, ACTION_KIND_COMMAND_NORMAL_1, false, true},
        {FIGHTER_PAT, ACTION_KIND_POWER_UP, false, true},
        // zov
        {FIGHTER_ZOV, -1, false, false},
        {FIGHTER_ZOV, 24, false, false},
        {FIGHTER_ZOV, 127, false, false},
        {FIGHTER_ZOV, ACTION_KIND_MOVE, false, true},
        {FIGHTER_ZOV, ACTION_KIND_A, false, true},
        // fan
        {FIGHTER_FAN, -1, false, false},
        {FIGHTER_FAN, 24, false, false},
        {FIGHTER_FAN, 127, false, false},
        {FIGHTER_FAN, ACTION_KIND_COMMAND_NORMAL_3, false, false},
        {FIGHTER_FAN, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_FAN, ACTION_KIND_SUPER, false, true},
        {FIGHTER_FAN, ACTION_KIND_COMMAND_NORMAL_2, false, true},
        {FIGHTER_FAN, ACTION_KIND_MOVE, false, true},
        {FIGHTER_FAN, ACTION_KIND_A, false, true},
        // see
        {FIGHTER_SEE, ACTION_KIND_COMMAND_NORMAL_3, false, false},
        {FIGHTER_SEE, ACTION_KIND_AIR_COMMAND_NORMAL, false, false},
        {FIGHTER_SEE, -1, false, false},
        {FIGHTER_SEE, 24, false, false},
        {FIGHTER_SEE, ACTION_KIND_MOVE, false, true},
        {FIGHTER_SEE, ACTION_KIND_COMMAND_NORMAL_1, false, true},
        {FIGHTER_SEE, ACTION_KIND_POWER_UP, false, true},
        // Last: the power-up just taken reset the special commands; the
        // super's commands are a group of their own.
        {FIGHTER_SEE, ACTION_KIND_SPECIAL, false, false},
        {FIGHTER_SEE, ACTION_KIND_EX_SPECIAL, false, false},
        {FIGHTER_SEE, ACTION_KIND_SUPER, false, true},
    };
    const Profile* p = nullptr;
    auto set_up = [&](int kind) {
        Fighter* f = F0();
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) {
            f->held[line] = (p->held >> line) & 1;
            f->pressed[line] = 0;
        }
        if (p->forward_for_cn1 && kind == ACTION_KIND_COMMAND_NORMAL_1) {
            f->held[INPUT_FORWARD] = 1;
            f->held[INPUT_DOWN] = 0;
        }
        for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
        for (CommandState& command : f->commands) command.ready = 5;
        f->power = 9000;
        if (p->posture == IN_THE_AIR) {
            f->airborne = 1;
            f->pos_y = 5000;
            SetAirMoveFlags(f, 1, 1, 1, 1);
            SetAirMoveCounts(f, 1, 1, 1, 1);
        }
    };
    for (const Case& c : cases) {
        if (p == nullptr || p->fighter != c.fighter) {
            p = nullptr;
            for (const Profile& each : profiles) p = each.fighter == c.fighter ? &each : p;
            ASSERT_NE(p, nullptr) << c.fighter;
            As(c.fighter);
            set_up(c.kind);
        } else if (p->start_each) {
            As(c.fighter);
            set_up(c.kind);
        } else if (p->ready_each) {
            for (CommandState& command : F0()->commands) command.ready = 5;
        }
        Fighter* f = F0();
        if (p->forward_for_cn1) {
            f->held[INPUT_FORWARD] = c.kind == ACTION_KIND_COMMAND_NORMAL_1 ? 1 : 0;
            f->held[INPUT_DOWN] = c.kind == ACTION_KIND_COMMAND_NORMAL_1 ? 0 : 1;
        }
        if (p->posture == STANDING) {
            f->state.current = STATE_STAND;
            f->airborne = 0;
        }
        if (p->posture == BY_ROW || p->posture == BY_ROW_STATE_KEPT) {
            if (p->posture == BY_ROW) f->state.current = c.air ? STATE_FALL : STATE_STAND;
            f->airborne = c.air ? 1 : 0;
            f->pos_y = c.air ? 5000 : 7599;
            SetAirMoveFlags(f, 1, 0, 1, 1);
            SetAirMoveCounts(f, 1, 0, 1, 1);
        }
        TransitionResult r = {0, 0, 0};
        DispatchCheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << FighterCodeTable[c.fighter] << " kind " << c.kind << (c.air ? " in the air" : "");
        if (!c.fills && p->empty_when_unfilled) {
            EXPECT_EQ(r.state_a, 0) << FighterCodeTable[c.fighter] << " kind " << c.kind;
            EXPECT_EQ(r.state_b, 0) << FighterCodeTable[c.fighter] << " kind " << c.kind;
        }
    }
}

TEST_F(FighterDispatch, ATapForwardAsTheStrikeComesParriesIt) {
    // The opponent starts stand A from close by (it strikes on its 7th
    // frame); side 0 taps forward out of neutral on the frame given and lets
    // go: the parry starts from the post-action hook and its window catches
    // the strike.
    struct Case {
        int32_t fighter;
        int tap_frame;  // of the opponent's stand A, 0 its first
        uint16_t life;  // full, nothing got through
    };
    const Case cases[] = {{FIGHTER_TIG, 0, 9400}, {FIGHTER_ZOV, 0, 10000}, {FIGHTER_PAT, 2, 15000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(FighterCodeTable[c.fighter]);
        As(c.fighter);
        Hold(0, 2);
        Close(80);
        HarnessPad[1] = PAD_A;
        Hold(c.tap_frame == 0 ? fight_test::FWD : 0);
        HarnessPad[1] = 0;
        ASSERT_EQ(F1()->state.current, STATE_STAND_A);
        if (c.tap_frame != 0) {
            Hold(0, c.tap_frame - 1);
            Hold(fight_test::FWD);
        }
        EXPECT_EQ(F0()->parry_type, 5) << "a standing parry started by the post-action hook";
        EXPECT_GT(RunUntil(STATE_STAND_PARRY, 10), 0);
        EXPECT_EQ(F0()->life, c.life) << "nothing got through";
        EXPECT_GT(RunUntil(STATE_STAND, 40), 0);
    }
}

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
            if (c.said == SAID_NO_FUNCTION) fight_test::ExpectNoFunctionSaid(said, c.fighter, state);
            if (c.said == SAID_NO_FUNCTION_ONCE) fight_test::ExpectNoFunctionSaidOnce(said, c.fighter, state);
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
