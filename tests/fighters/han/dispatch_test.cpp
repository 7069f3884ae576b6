// han's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// and the power-up state no input reaches.

#include "fighters/kit/fighter_kit.h"
#include "han_fixture.h"
#include "shell/input.h"

namespace {

using namespace han_test;

class HanDispatch : public HanFight {};

TEST_F(HanDispatch, ActionKindsWithoutACheckFillNothing) {
    // Inputs that every check of its kind would take: A, B, C and D pressed,
    // down-forward held, every command ready, plenty of power.
    Fighter* f = F0();
    struct Case {
        int kind;
        bool fills;
    };
    const Case cases[] = {
        {-1, false},
        {24, false},
        {ACTION_KIND_COMMAND_NORMAL_3, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, false},
        {ACTION_KIND_POWER_UP, false},
        {ACTION_KIND_MOVE, true},
        {ACTION_KIND_COMMAND_NORMAL_1, true},
        {ACTION_KIND_SPECIAL, true},
        {ACTION_KIND_EX_SPECIAL, true},
        {ACTION_KIND_SUPER, true},
        {ACTION_KIND_CROUCH_C, true},
        {ACTION_KIND_D, false},  // D needs a neutral stick
    };
    for (const Case& c : cases) {
        for (CommandState& command : f->commands) command.ready = 5;  // a check that fires resets its group
        for (int line = 0; line < FIGHTER_INPUT_LINES; ++line) f->held[line] = f->pressed[line] = 0;
        f->held[INPUT_FORWARD] = f->held[INPUT_DOWN] = 1;
        for (int line : {INPUT_A, INPUT_B, INPUT_C, INPUT_D}) f->pressed[line] = f->held[line] = 1;
        f->power = 9000;
        f->state.current = STATE_STAND;
        f->airborne = 0;
        TransitionResult r = {0, 0, 0};
        han_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind;
        if (!c.fills) {
            EXPECT_EQ(r.state_a, 0) << c.kind;
            EXPECT_EQ(r.state_b, 0) << c.kind;
        }
    }
}

TEST_F(HanDispatch, NoInputReachesThePowerUp) {
    // The power-up commands of other fighters, D alone and every button, with
    // all windows open: han never enters 102.
    const uint8_t pads[][4] = {
        {PAD_DOWN, PAD_DOWN | FWD, FWD, FWD | PAD_D},
        {PAD_DOWN, 0, PAD_DOWN, PAD_DOWN | PAD_D},
        {0, PAD_D, 0, PAD_D},
        {PAD_B | PAD_C, PAD_A | PAD_D, PAD_C | PAD_D, PAD_A | PAD_B | PAD_C | PAD_D},
    };
    for (const auto& sequence : pads) {
        Start();
        F0()->power = 9000;
        Hold(0, 2);
        for (uint8_t pad : sequence) {
            Hold(pad);
            EXPECT_NE(F0()->state.current, STATE_POWER_UP);
        }
        Hold(0, 30);
        EXPECT_NE(F0()->state.current, STATE_POWER_UP);
        EXPECT_EQ(F0()->power_up_mode, POWER_UP_NONE);
    }
}

TEST_F(HanDispatch, EnteringAStateSetsTheVariantOfItsFamily) {
    struct Case {
        int32_t state;
        int32_t variant;
    };
    constexpr int32_t KEPT = 9;
    const Case cases[] = {
        {STATE_JUMP_UP, 0},
        {STATE_AIR_DASH, 0},
        {STATE_AIR_BACK_DASH, 1},
        {STATE_SUPER_JUMP_BACK, 2},
        {STATE_AIR_RECOVERY_NEUTRAL, 3},
        {STATE_AIR_JUMP_EXTRA_2, 4},
        {STATE_AIR_DASH_FALL, KEPT},
        {HAN_AIMED_WEAK, KEPT},
    };
    for (const Case& c : cases) {
        StateRecord s = {};
        s.current = c.state;
        s.variant = KEPT;
        han_EnterState(&s);
        EXPECT_EQ(s.variant, c.variant) << c.state;
        han_EnterStateB(&s);
        EXPECT_EQ(s.variant, c.variant) << c.state;
    }
}

TEST_F(HanDispatch, StatesWithoutAFunctionRunNothing) {
    const int32_t states[] = {STATE_STAND_TIMED_GUARD_IMPACT,
                              STATE_STAND_PARRY,
                              STATE_STAND_PUSH_GUARD,
                              50,
                              STATE_COMMAND_NORMAL_3,
                              121,
                              131};
    for (int32_t state : states) ExpectRunsNothing(state);
}

TEST_F(HanDispatch, AbsorbStanceSoaksUpAStrike) {
    // Down, down-back, back + D, then the opponent's stand A from close by.
    Hold(0, 2);
    Close(80);
    Hold(PAD_DOWN);
    Hold(PAD_DOWN | BACK);
    Hold(BACK);
    Hold(BACK | PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_ABSORB_STANCE);
    HarnessPad[1] = PAD_A;
    Hold(0);
    HarnessPad[1] = 0;
    EXPECT_GT(RunUntil(STATE_ABSORB_IMPACT, 15), 0);
    EXPECT_EQ(F0()->life, 10000) << "nothing got through";
}

}  // namespace
