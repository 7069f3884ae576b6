// fan's hooks as the engine reaches them: its rows of the per-fighter tables,
// the action kinds the dispatcher answers, the variant set on entering a
// state, the ids without a function, and a timed guard.

#include <string>

#include "engine/damage.h"
#include "engine/fighter_hits.h"
#include "engine/gauges.h"
#include "fan_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "shell/input.h"

namespace {

using namespace fan_test;

class FanDispatch : public FanFight {};

TEST_F(FanDispatch, ProfileRows) {
    EXPECT_EQ(MaxLifeTable[FIGHTER_FAN], 10000);
    EXPECT_EQ(DefenceSystemTable[FIGHTER_FAN], DEFENCE_TIMED_GUARD);
    EXPECT_EQ(DefencePercentTable[FIGHTER_FAN], 97);
    EXPECT_EQ(ComboFloorTable[FIGHTER_FAN], 1000);
    EXPECT_EQ(KnockbackModeTable[FIGHTER_FAN], 1);
}

TEST_F(FanDispatch, KindTwentyOneIsFansOwnCheck) {
    // The shared check would refuse the second cancel of a combo; fan's
    // power-up lifts that rule.
    Fighter* f = F0();
    f->power_up_mode = POWER_UP_COST_1000;
    f->power = 0;
    f->half_power_cancels_used = 1;
    f->pressed[INPUT_C] = 1;
    f->press_timer3[INPUT_B] = 2;
    TransitionResult r = {0, 0, 0};
    fan_CheckAction(f, ACTION_KIND_HALF_POWER_CANCEL, &r);
    EXPECT_EQ(r.state_a, STATE_HALF_POWER_CANCEL);
}

TEST_F(FanDispatch, SpecialAndExSpecialKindsReachFansChecks) {
    struct Case {
        uint8_t kind;
        int command;
        uint16_t power;
        int32_t state;
    };
    const Case cases[] = {{ACTION_KIND_SPECIAL, 20, 0, FAN_SHOT_WEAK},
                          {ACTION_KIND_SPECIAL, 66, 0, FAN_FLASH_DASH_WEAK},
                          {ACTION_KIND_EX_SPECIAL, 22, 1000, FAN_SHOT_EX},
                          {ACTION_KIND_EX_SPECIAL, 22, 999, 0}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Fighter* f = F0();
        f->commands[c.command].ready = 5;
        f->power = c.power;
        TransitionResult r = {0, 0, 0};
        fan_CheckAction(f, c.kind, &r);
        EXPECT_EQ(r.state_a, c.state) << (int)c.kind << " command " << c.command;
    }
}

TEST_F(FanDispatch, BackPressedAsTheStrikeComesIsATimedGuard) {
    // The opponent starts stand A from close by; fan presses back on the same
    // frame and holds it: the guard, and the post-action hook's read of the
    // press times it.
    Hold(0, 2);
    Close(80);
    HarnessPad[1] = PAD_A;
    Hold(BACK);
    HarnessPad[1] = 0;
    ASSERT_EQ(F1()->state.current, STATE_STAND_A);
    EXPECT_GT(RunUntil(STATE_STAND_TIMED_GUARD_IMPACT, 10, BACK), 0);
    EXPECT_EQ(F0()->life, 10000) << "nothing got through";
    EXPECT_GT(RunUntil(STATE_STAND, 60), 0);
}

}  // namespace
