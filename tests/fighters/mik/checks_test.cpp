// mik's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, and where a check stops with nothing.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/mik/mik.h"

namespace {

using namespace check_test;

class MikChecks : public CheckFight {
protected:
    MikChecks() : CheckFight(FIGHTER_MIK) {}

    void Own(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 3, 0, 8000, 7000, 1), nullptr) << kind; }
};

TEST_F(MikChecks, TheWinPoseComesOnlyAfterThreeHundredFramesAndBeforeAnyCommand) {
    struct Case {
        uint16_t decided;
        Expect expect;
    };
    const Case cases[] = {
        {300, {STATE_ABSORB_STANCE, 0, M}}, {301, {STATE_WIN, 0, S}}, {0xffff, {STATE_ABSORB_STANCE, 0, M}}};
    for (const Case& c : cases) {
        SetUp();
        Battle.decision_frames = c.decided;
        Inputs(FWD, 0);
        const int ready[] = {23};
        Ready(ready);
        ExpectResult(Offer(mik_CheckMove, f), c.expect, "the absorb command ready");
    }
}

TEST_F(MikChecks, TheAbsorbCommandOnTheGroundFromAnyMoveState) {
    const int32_t from[] = {STATE_STAND, STATE_WALK_FORWARD, STATE_CROUCH, STATE_DASH, STATE_LAND};
    for (int32_t current : from) {
        SetUp();
        Battle.decision_frames = 0xffff;
        f->state.current = current;
        f->power = 0;
        Inputs(DOWN | BACK, D);
        const int ready[] = {23};
        Ready(ready);
        ExpectResult(Offer(mik_CheckMove, f), {STATE_ABSORB_STANCE, 0, M}, "command 23, no power");
        EXPECT_EQ(f->commands[23].ready, 0) << current << ": the command group is reset";
    }
}

TEST_F(MikChecks, PowerUpAndSuperCosts) {
    struct Case {
        const char* what;
        uint16_t power;
        int32_t mode;
        int command;
        Check check;
        Expect expect;
    };
    const Case cases[] = {
        {"power-up with 2000", 2000, POWER_UP_NONE, 13, mik_CheckPowerUp, {STATE_POWER_UP, 0, S}},
        {"power-up with 1999", 1999, POWER_UP_NONE, 13, mik_CheckPowerUp, NOTHING},
        {"power-up while the after-phase runs", 9000, POWER_UP_AFTER, 13, mik_CheckPowerUp, NOTHING},
        {"power-up on the other command", 9000, POWER_UP_NONE, 19, mik_CheckPowerUp, NOTHING},
        {"super with 3000", 3000, POWER_UP_NONE, 68, mik_CheckSuper, {STATE_SUPER_1, 0, M}},
        {"super with 2999", 2999, POWER_UP_NONE, 68, mik_CheckSuper, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = c.power;
        f->power_up_mode = c.mode;
        const int ready[] = {c.command};
        Ready(ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
        EXPECT_EQ(f->power, c.power) << c.what << ": the state pays, not the check";
    }
}

TEST_F(MikChecks, AnUndeclaredPostureStopsEveryCheckButTheMoveCheck) {
    f->airborne = POSTURE_UNSET;
    f->power = 9000;
    Inputs(UP | FWD, UP);
    const int ready[] = {13, 16, 18, 24, 26, 68};
    Ready(ready);
    const Check checks[] = {mik_CheckJump, mik_CheckPowerUp, mik_CheckSpecial, mik_CheckExSpecial, mik_CheckSuper};
    for (Check check : checks) ExpectResult(Offer(check, f), NOTHING, "posture unset");
    Battle.decision_frames = 0xffff;
    ExpectResult(Offer(mik_CheckMove, f), {STATE_WALK_FORWARD, 0, M}, "the move check still runs");
}

}  // namespace
