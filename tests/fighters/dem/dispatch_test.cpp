// dem's dispatch: the variant each entered state takes, which a pending state
// B keeps; the life and the latches at a round's start; the state ids dem has
// no script for.

#include "dem_fixture.h"
#include "engine/motion.h"
#include "engine/state_machine.h"

namespace {

using namespace dem_test;

class DemDispatch : public DemFight {};

TEST_F(DemDispatch, EnteredStatesTakeTheirVariantsAndStateBKeepsIt) {
    const struct {
        int32_t state;
        int32_t variant;
    } cases[] = {{STATE_JUMP_FORWARD, 1},         {STATE_AIR_JUMP_UP, 0},     {STATE_AIR_JUMP_EXTRA_1, 3},
                 {STATE_AIR_JUMP_EXTRA_2, 4},     {STATE_SUPER_JUMP_BACK, 2}, {STATE_AIR_BACK_DASH, 1},
                 {STATE_AIR_RECOVERY_NEUTRAL, 3}, {STATE_STAND_A, 0}};
    for (const auto& c : cases) {
        // As ApplyPendingStateA calls it: the new state current, the variant cleared.
        Fighter* f = F0();
        f->state.current = c.state;
        f->state.variant = 0;
        dem_EnterState(&f->state);
        EXPECT_EQ(f->state.variant, c.variant) << c.state;
    }
    // Through pending state B the air dash's drift variant reaches the fall.
    Hold(0, 2);
    Fighter* f = F0();
    Enter(STATE_FALL, true);
    f->state.variant = 5;
    f->pos_y = 3000;
    SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);  // as the air dash left it
    Hold(0);
    EXPECT_EQ(f->state.current, STATE_FALL);
    EXPECT_EQ(f->state.variant, 5);
    EXPECT_EQ(f->sprite, 82) << "the forward drift's picture";
}

TEST_F(DemDispatch, EveryRoundStartsWithFullLifeAndTheLatchesClear) {
    F0()->life = 3;
    for (int byte = 21; byte <= 23; ++byte) F0()->fighter_flags[byte] = 1;
    Start();
    EXPECT_EQ(F0()->life, 20000);
    for (int byte = 21; byte <= 23; ++byte) EXPECT_EQ(F0()->fighter_flags[byte], 0) << byte;
}

TEST_F(DemDispatch, StatesWithoutAScriptRunNothing) {
    const int32_t states[] = {STATE_AIR_DASH_FALL, STATE_AIR_COMMAND_NORMAL, 118, STATE_SUPER_2};
    for (int32_t state : states) {
        ExpectRunsNothing(state);
    }
}

}  // namespace
