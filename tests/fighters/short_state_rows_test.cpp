// How long the short states last and where each ends, as the fighters built
// on the kit's step tables run them, through the fight frame: one table with
// each fighter's rows.

#include "fighters/fight_fixture.h"
#include "fighters/roster.h"

namespace {

class FighterShortStates : public fight_test::FighterFight {
protected:
    FighterShortStates() : FighterFight(FIGHTER_MAK) {}
};

TEST_F(FighterShortStates, ShortStatesLastTheirFrames) {
    struct Row {
        int32_t fighter;
        int32_t state;
        int frames;
        int32_t next;
        bool powered;  // entered with 9000 power (the power-up's rows need it)
    };
    const Row rows[] = {
        {FIGHTER_MAK, STATE_TURN, 5, STATE_STAND, true},        {FIGHTER_MAK, STATE_CROUCH_TURN, 5, STATE_CROUCH, true},
        {FIGHTER_MAK, STATE_DASH_STOP, 8, STATE_STAND, true},   {FIGHTER_MAK, STATE_LAND, 5, STATE_STAND, true},
        {FIGHTER_MAK, STATE_CROUCH_DOWN, 9, STATE_CROUCH, true}, {FIGHTER_MAK, STATE_STAND_UP, 9, STATE_STAND, true},
        {FIGHTER_MAK, STATE_BACK_DASH, 22, STATE_STAND, true},  {FIGHTER_MAK, STATE_POWER_UP, 29, STATE_STAND, true},
        {FIGHTER_MAR, STATE_TURN, 6, STATE_STAND, true},        {FIGHTER_MAR, STATE_CROUCH_TURN, 6, STATE_CROUCH, true},
        {FIGHTER_MAR, STATE_DASH_STOP, 9, STATE_STAND, true},   {FIGHTER_MAR, STATE_LAND, 9, STATE_STAND, true},
        {FIGHTER_MAR, STATE_CROUCH_DOWN, 9, STATE_CROUCH, true}, {FIGHTER_MAR, STATE_STAND_UP, 9, STATE_STAND, true},
        {FIGHTER_MAR, STATE_POWER_UP, 24, STATE_STAND, true},
        {FIGHTER_SEE, STATE_TURN, 1, STATE_STAND, false},  // the stick at neutral
        {FIGHTER_SEE, STATE_CROUCH_DOWN, 6, STATE_CROUCH, false},
        {FIGHTER_SEE, STATE_STAND_UP, 6, STATE_STAND, false},
        {FIGHTER_SEE, STATE_CROUCH_TURN, 5, STATE_CROUCH, false},
        {FIGHTER_ZOV, STATE_TURN, 5, STATE_STAND, false},
        {FIGHTER_ZOV, STATE_CROUCH_DOWN, 14, STATE_CROUCH, false},
        {FIGHTER_ZOV, STATE_STAND_UP, 5, STATE_STAND, false},
        {FIGHTER_ZOV, STATE_CROUCH_TURN, 5, STATE_CROUCH, false},
        {FIGHTER_ZOV, STATE_DASH_STOP, 8, STATE_STAND, false},
        {FIGHTER_ZOV, STATE_BACK_DASH, 1 + 15 + 5, STATE_STAND, false},
    };
    for (const Row& r : rows) {
        As(r.fighter);
        Start();
        Hold(0, 2);
        if (r.powered) F0()->power = 9000;
        Enter(r.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, r.state) << r.fighter;
        // Down held keeps the crouching states from being left by the move check.
        EXPECT_EQ(FramesIn(r.state, 60, r.next == STATE_CROUCH ? PAD_DOWN : 0), r.frames) << r.fighter << " " << r.state;
        EXPECT_EQ(F0()->state.current, r.next) << r.fighter << " " << r.state;
    }
}

}  // namespace
