// tad's hooks as the engine reaches them: the action kinds the dispatcher
// answers, the variant set on entering a state, the ids without a function,
// the fighter-specific bytes at round start, and the absorb stance.

#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"
#include "tad_fixture.h"

namespace {

using namespace tad_test;

class TadDispatch : public TadFight {};

TEST_F(TadDispatch, ActionKindsWithoutACheckFillNothing) {
    // Inputs that every check of its kind would take: A, B, C and D pressed,
    // down-forward held, every command ready, plenty of power.
    Fighter* f = F0();
    struct Case {
        int kind;
        bool fills;
    };
    const Case cases[] = {
        {ACTION_KIND_COMMAND_NORMAL_3, false},
        {ACTION_KIND_AIR_COMMAND_NORMAL, false},
        {ACTION_KIND_POWER_UP, false},
        {ACTION_KIND_SPECIAL, true},
        {ACTION_KIND_EX_SPECIAL, true},
        {ACTION_KIND_SUPER, true},
        {24, false},
        {ACTION_KIND_MOVE, true},
        {ACTION_KIND_COMMAND_NORMAL_1, true},
        {ACTION_KIND_CROUCH_C, true},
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
        tad_CheckAction(f, (uint8_t)c.kind, &r);
        EXPECT_EQ(r.flags != 0, c.fills) << "kind " << c.kind;
        if (!c.fills) {
            EXPECT_EQ(r.state_a, 0) << c.kind;
            EXPECT_EQ(r.state_b, 0) << c.kind;
        }
    }
}

TEST_F(TadDispatch, RoundStartsWithTheLatchesClearAndTheRouletteUnset) {
    const Fighter* f = F0();
    EXPECT_EQ(f->life, 20000);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_TAD], DEFENCE_ABSORB);
    for (int byte = FIGHTER_FLAG_SUMMON_LATCH_FIRST; byte <= FIGHTER_FLAG_SUMMON_LATCH_EX; ++byte) {
        EXPECT_EQ(f->fighter_flags[byte], 0) << byte;
    }
    for (int byte = FIGHTER_FLAG_ROULETTE_OUTCOME; byte <= FIGHTER_FLAG_ROULETTE_STOP; ++byte) {
        EXPECT_EQ(f->fighter_flags[byte], 255) << byte;
    }
}

}  // namespace
