// shi's own action checks: the C button's object rule and its waiver under
// shi's power-up, and forward + C in the air by the open kinds. The rules shi
// shares with other fighters are rows of tests/fighters/action_rows_test.cpp
// and check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/shi/shi.h"

namespace {

using namespace check_test;

using ShiChecks = ChecksOf<FIGHTER_SHI>;

// ---- C (kind 4), and forward + C in the air (kinds 4 and 9) ----

TEST_F(ShiChecks, CThrowsAShotOnlyWhileTheLastIsGoneUnlessThePowerUpRuns) {
    struct Case {
        const char* what;
        uint8_t airborne;
        int32_t current;
        uint32_t held;
        int32_t out;  // an object of this kind alive, 0 none
        int32_t mode;
        Expect expect;
    };
    // clang-format off
    const Case cases[] = {
        {"C", GROUND, STATE_STAND, 0, 0, POWER_UP_NONE, {STATE_STAND_C, 0, M}},
        {"forward + C", GROUND, STATE_STAND, FWD, 0, POWER_UP_NONE, {STATE_THROW_ATTEMPT, 0, M}},
        {"back + C", GROUND, STATE_STAND, BACK, 0, POWER_UP_NONE, {STATE_THROW_ATTEMPT, 0, M}},
        {"forward + C in the dash stop", GROUND, STATE_DASH_STOP, FWD, 0, POWER_UP_NONE, {STATE_STAND_C, 0, M}},
        {"down + C is the crouching C's", GROUND, STATE_STAND, DOWN, 0, POWER_UP_NONE, NOTHING},
        {"thrown shot out", GROUND, STATE_STAND, 0, SHI_OBJ_THROWN_SHOT, POWER_UP_NONE, NOTHING},
        {"its break still out", GROUND, STATE_STAND, FWD, SHI_OBJ_SHOT_BREAK, POWER_UP_NONE, NOTHING},
        {"thrown shot out, power-up", GROUND, STATE_STAND, 0, SHI_OBJ_THROWN_SHOT, POWER_UP_COST_500, {STATE_STAND_C, 0, M}},
        {"thrown shot out, after-phase", GROUND, STATE_STAND, 0, SHI_OBJ_THROWN_SHOT, POWER_UP_AFTER, NOTHING},
        {"an air shot out is no bar on the ground", GROUND, STATE_STAND, 0, SHI_OBJ_DIVE_SHOT, POWER_UP_NONE, {STATE_STAND_C, 0, M}},
        {"air C", AIR, STATE_FALL, 0, 0, POWER_UP_NONE, {0, STATE_AIR_C, V}},
        {"air back + C", AIR, STATE_FALL, BACK, 0, POWER_UP_NONE, {0, STATE_AIR_THROW_ATTEMPT, V}},
        {"air forward + C", AIR, STATE_FALL, FWD, 0, POWER_UP_NONE, {0, STATE_AIR_THROW_ATTEMPT, V}},
        {"air down-forward + C", AIR, STATE_FALL, FWD | DOWN, 0, POWER_UP_NONE, {0, STATE_AIR_C, V}},
        {"dive shot out", AIR, STATE_FALL, 0, SHI_OBJ_DIVE_SHOT, POWER_UP_NONE, NOTHING},
        {"hover shot out", AIR, STATE_FALL, BACK, SHI_OBJ_HOVER_SHOT, POWER_UP_NONE, NOTHING},
        {"hover shot out, power-up", AIR, STATE_FALL, BACK, SHI_OBJ_HOVER_SHOT, POWER_UP_COST_500, {0, STATE_AIR_THROW_ATTEMPT, V}},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        if (c.airborne == AIR) InTheAir(5000, c.current);
        f->state.current = c.current;
        f->power_up_mode = c.mode;
        if (c.out != 0) Spawn(c.out);
        Inputs(c.held, C);
        ExpectResult(Offer(shi_CheckC, f), c.expect, c.what);
    }
}

TEST_F(ShiChecks, ForwardAndCInTheAirIsTheCommandNormalWhenKindNineIsOpen) {
    // The scan offers kind 9 before kind 4: with both windows open forward + C
    // is 95; with kind 4 alone it is the air throw attempt.
    struct Case {
        const char* what;
        bool kind_9_open;
        int32_t state;
    };
    const Case cases[] = {{"kinds 9 and 4 open", true, STATE_COMMAND_NORMAL_2},
                          {"kind 4 alone", false, STATE_AIR_THROW_ATTEMPT}};
    for (const Case& c : cases) {
        SetUp();
        InTheAir(5000);
        Inputs(FWD, C);
        TransitionResult r = {0, 0, 0};
        for (int kind = ACTION_KIND_GUARD_CANCEL; kind >= 0 && r.flags == 0; --kind) {
            const bool open = kind == ACTION_KIND_C || (c.kind_9_open && kind == ACTION_KIND_COMMAND_NORMAL_2);
            if (open) shi_CheckAction(f, (uint8_t)kind, &r);
        }
        EXPECT_EQ(r.state_b, c.state) << c.what;
    }
}

}  // namespace
