// pat's D-button moves through the fight frame: the heal end entered past its
// table. The heal and its early end are rows of the tables in
// tests/fighters/d_move_rows_test.cpp.

#include "engine/gauges.h"
#include "fighters/kit/fighter_kit.h"
#include "pat_fixture.h"

namespace {

using namespace pat_test;

constexpr int HEAL_FRAMES = 5 + 5 + 10 + 15 * 5 + 3 * 3;  // 104

class PatDMoves : public PatFight {};

TEST_F(PatDMoves, AHealEndCarryingAStepPastItsTableEndsAtOnce) {
    // The heal end is entered through pending state B on the heal's last
    // frame, when the heal's step has already run past its table (21): it
    // closes out on its first frame instead of reading past its own table.
    StartHeal(5000);
    Hold(0, HEAL_FRAMES - 1);
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    ASSERT_EQ(*HealStep(&F0()->state), 21);
    Enter(STATE_HEAL_END, true);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HEAL_END);
    EXPECT_EQ(F0()->state.pending_a, STATE_STAND) << "closed out on its first frame";
    EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 1);
    EXPECT_EQ(F0()->sprite, 286) << "the last picture of its table";
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_STAND);
    EXPECT_EQ(F0()->life, 5000 + 1800);
}

}  // namespace
