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

TEST_F(MikChecks, AirSpecialsNeedHeightAndAnAirSpecialLeft) {
    struct Case {
        const char* what;
        int16_t y;
        bool special_left;
        int command;
        uint16_t power;
        Check check;
        Expect expect;
    };
    const Case cases[] = {
        {"air lunge at 7279", 7279, true, 24, 0, mik_CheckSpecial, {MIK_AIR_LUNGE_WEAK, 0, V}},
        {"air lunge at 7280", 7280, true, 24, 0, mik_CheckSpecial, NOTHING},
        {"C: the strong air lunge", 7279, true, 26, 0, mik_CheckSpecial, {MIK_AIR_LUNGE_STRONG, 0, V}},
        {"no air special left", 7000, false, 25, 0, mik_CheckSpecial, NOTHING},
        {"no air shot", 7000, true, 16, 0, mik_CheckSpecial, NOTHING},
        {"EX air lunge at 7279", 7279, true, 26, 1000, mik_CheckExSpecial, {MIK_AIR_LUNGE_EX, 0, V}},
        {"EX air lunge at 7280", 7280, true, 26, 1000, mik_CheckExSpecial, NOTHING},
        {"EX air lunge with 999", 7000, true, 26, 999, mik_CheckExSpecial, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        if (!c.special_left) SetAirMoveCounts(f, 1, 0, 1, 0);
        f->power = c.power;
        const int ready[] = {c.command};
        Ready(ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(MikChecks, ExSpecialsNeedThePowerAndPassOverTheCurrentOne) {
    struct Case {
        const char* what;
        uint16_t power;
        int32_t current;
        int32_t owned;
        int ready[2];
        Expect expect;
    };
    const Case cases[] = {
        {"999 power", 999, STATE_STAND, 0, {65, 0}, NOTHING},
        {"EX scatter", 1000, STATE_STAND, 0, {65, 26}, {MIK_SCATTER_EX, 0, M}},
        {"out of the EX scatter: the EX lunge", 1000, MIK_SCATTER_EX, 0, {65, 26}, {MIK_LUNGE_EX, 0, M}},
        {"EX shot", 1000, STATE_STAND, 0, {18, 22}, {MIK_SHOT_EX, 0, M}},
        {"EX shot out: nothing, not the strike", 1000, STATE_STAND, MIK_OBJ_SHOT_EX, {18, 22}, NOTHING},
        {"EX strike", 1000, STATE_STAND, 0, {22, 0}, {MIK_STRIKE_EX, 0, M}},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = c.power;
        f->state.current = c.current;
        if (c.owned != 0) Own(c.owned);
        Ready(c.ready);
        ExpectResult(Offer(mik_CheckExSpecial, f), c.expect, c.what);
    }
    // With 999 power C still reaches the strong special through kind 17.
    SetUp();
    f->power = 999;
    const int ready[] = {18};
    Ready(ready);
    TransitionResult r = {0, 0, 0};
    mik_CheckAction(f, ACTION_KIND_EX_SPECIAL, &r);
    mik_CheckAction(f, ACTION_KIND_SPECIAL, &r);
    ExpectResult(r, {MIK_SHOT_STRONG, 0, M}, "kind 18 gives nothing, kind 17 the strong shot");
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
