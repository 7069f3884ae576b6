// Whether a fighter's neutral states (stand, turn, walk, crouch) let its
// defence system start on their frames, fighter by fighter, through the fight
// frame: the parry and push-guard fighters' guard timing runs from them; the
// timed-guard, dodge and absorb fighters take their guard input in states of
// their own, so a standing or walking see cannot timed-guard by standing.

#include "fighters/fight_fixture.h"

namespace {

struct NeutralCase {
    int32_t fighter;
    uint8_t allowed;
};

class NeutralDefence : public fight_test::FighterFight {
protected:
    NeutralDefence() : FighterFight(FIGHTER_RAN) {}
};

TEST_F(NeutralDefence, NeutralStatesAllowTheDefenceOnlyWhereTheFighterGuardsFromThem) {
    const NeutralCase cases[] = {
        {FIGHTER_RAN, 1}, {FIGHTER_HAT, 0}, {FIGHTER_PAT, 1}, {FIGHTER_SEE, 0}, {FIGHTER_RAY, 0},
        {FIGHTER_ZOV, 1}, {FIGHTER_MAR, 0}, {FIGHTER_SHI, 0}, {FIGHTER_FAN, 0},
        {FIGHTER_MIK, 0}, {FIGHTER_MEN, 0},
        {FIGHTER_TIG, 1},
        {FIGHTER_MAK, 0},
    };
    const int32_t states[] = {STATE_STAND,      STATE_TURN,  STATE_WALK_FORWARD, STATE_WALK_BACK,
                              STATE_CROUCH_DOWN, STATE_CROUCH, STATE_STAND_UP,     STATE_CROUCH_TURN};
    for (const NeutralCase& c : cases) {
        own_id = c.fighter;
        opponent_id = FIGHTER_RAN;
        for (int32_t state : states) {
            Start();
            Hold(0, 2);
            Enter(state);
            Hold(0);
            ASSERT_EQ(F0()->state.current, state) << c.fighter;
            EXPECT_EQ(F0()->defence_allowed, c.allowed) << "fighter " << c.fighter << " state " << state;
        }
    }
}

}  // namespace
