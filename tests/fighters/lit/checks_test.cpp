// lit's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, and where a check stops with nothing.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/lit/lit.h"

namespace {

using namespace check_test;

// Each test runs its cases on the CheckFight fixture built for FIGHTER_LIT, so every check offered
// below is lit's own code reading that fixture's fighter.
class LitChecks : public CheckFight {
protected:
    LitChecks() : CheckFight(FIGHTER_LIT) {}
};

// Each of the four commands (18 shot, 26 rush, 22 strike, 65 pillars) yields the strong version at
// 999 power and the EX version at 1000, so 1000 is the exact threshold.
TEST_F(LitChecks, TheCVersionIsTheExSpecialFromOneThousandPower) {
    struct Case {
        const char* what;
        uint16_t power;
        int command;
        Expect expect;
    };
    const Case cases[] = {
        {"shot, 999", 999, 18, {LIT_SHOT_STRONG, 0, M}},      {"shot, 1000", 1000, 18, {LIT_SHOT_EX, 0, M}},
        {"rush, 999", 999, 26, {LIT_RUSH_STRONG, 0, M}},      {"rush, 1000", 1000, 26, {LIT_RUSH_EX, 0, M}},
        {"strike, 999", 999, 22, {LIT_STRIKE_STRONG, 0, M}},  {"strike, 1000", 1000, 22, {LIT_STRIKE_EX, 0, M}},
        {"pillars, 999", 999, 65, {LIT_PILLAR_STRONG, 0, M}}, {"pillars, 1000", 1000, 65, {LIT_PILLAR_EX, 0, M}},
    };
    for (const Case& c : cases) {
        // SetUp runs again for every case, so each case starts from the fixture's setup rather
        // than from the power and ready commands the previous case left.
        SetUp();
        f->power = c.power;
        const int ready[] = {c.command};
        Ready(ready);
        // The transition pass offers kind 18 before 17 and stops at the first result.
        TransitionResult r = {0, 0, 0};
        lit_CheckAction(f, ACTION_KIND_EX_SPECIAL, &r);
        // The special kind is asked only when the EX check left state_a at 0. For example, the
        // shot at 999 gets nothing from the EX check, and then the special check returns
        // LIT_SHOT_STRONG.
        if (r.state_a == 0) lit_CheckAction(f, ACTION_KIND_SPECIAL, &r);
        ExpectResult(r, c.expect, c.what);
        // Checks only choose a state. Power stays unchanged here even when an EX state is
        // returned.
        EXPECT_EQ(f->power, c.power) << c.what << ": the state pays, not the check";
    }
}

// Every height pair differs by one unit of y: the rushes pass at 7279 and fail at 7280, and the
// air jump and air absorb pass at 6959 and fail at 6960. A shot command in the air gets nothing at
// all.
TEST_F(LitChecks, AirMovesNeedTheirHeight) {
    struct Case {
        const char* what;
        int16_t y;
        uint32_t held, pressed;
        int command;  // -1 none
        uint16_t power;
        Check check;
        Expect expect;
    };
    const Case cases[] = {
        {"air rush at 7279", 7279, 0, 0, 24, 0, lit_CheckSpecial, {LIT_AIR_RUSH_WEAK, 0, V}},
        {"air rush at 7280", 7280, 0, 0, 24, 0, lit_CheckSpecial, NOTHING},
        {"C: the strong air rush", 7279, 0, 0, 26, 0, lit_CheckSpecial, {LIT_AIR_RUSH_STRONG, 0, V}},
        {"no air shot", 7000, 0, 0, 16, 0, lit_CheckSpecial, NOTHING},
        {"EX air rush at 7279", 7279, 0, 0, 26, 1000, lit_CheckExSpecial, {LIT_AIR_RUSH_EX, 0, V}},
        {"EX air rush at 7280", 7280, 0, 0, 26, 1000, lit_CheckExSpecial, NOTHING},
        {"air jump at 6959", 6959, UP, UP, -1, 0, lit_CheckJump, {STATE_AIR_JUMP_UP, 0, T}},
        {"air jump at 6960", 6960, UP, UP, -1, 0, lit_CheckJump, NOTHING},
        {"air absorb at 6959", 6959, DOWN | BACK, D, 23, 0, lit_CheckJump, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {"air absorb at 6960", 6960, DOWN | BACK, D, 23, 0, lit_CheckJump, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        f->power = c.power;
        Inputs(c.held, c.pressed);
        // A command of -1 readies nothing, so only the held and pressed bits drive the jump check
        // in those rows.
        if (c.command >= 0) f->commands[c.command].ready = 5;
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// The super needs all of 9000 power, the ground, and a current state other than STATE_SUPER_1.
// Failing any one of these gives NOTHING.
TEST_F(LitChecks, TheSuperTakesTheWholeGaugeOnTheGround) {
    struct Case {
        const char* what;
        uint16_t power;
        bool air;
        int32_t current;
        Expect expect;
    };
    const Case cases[] = {
        {"9000", 9000, false, STATE_STAND, {STATE_SUPER_1, 0, M}},
        {"8999", 8999, false, STATE_STAND, NOTHING},
        {"in the air", 9000, true, STATE_FALL, NOTHING},
        {"already in it", 9000, false, STATE_SUPER_1, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        // The air case also sets the current state to STATE_FALL through its case row.
        if (c.air) InTheAir(6000);
        f->state.current = c.current;
        f->power = c.power;
        const int ready[] = {68};
        Ready(ready);
        ExpectResult(Offer(lit_CheckSuper, f), c.expect, c.what);
    }
}

}  // namespace
