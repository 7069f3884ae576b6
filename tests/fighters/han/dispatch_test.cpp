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

}  // namespace
