// mar's own action check: the guard cancel into the absorb stance. The rules
// mar shares with other fighters are rows of tests/fighters/action_rows_test.cpp
// and check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/mar/mar.h"

namespace {

using namespace check_test;

using MarChecks = ChecksOf<FIGHTER_MAR>;

// ---- guard cancel (kind 23) ----

TEST_F(MarChecks, GuardCancelTakesTheAbsorbStanceOutOfGuardStun) {
    struct Case {
        int32_t current;
        uint8_t airborne;
        int16_t y;
        Expect expect;
    };
    const Case cases[] = {
        {STATE_STAND_GUARD_IMPACT, GROUND, 7599, {STATE_ABSORB_STANCE, 0, M}},
        {STATE_CROUCH_GUARD_STUN, GROUND, 7599, {STATE_ABSORB_STANCE, 0, M}},
        {STATE_AIR_GUARD_STUN, AIR, 6959, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {STATE_AIR_GUARD_IMPACT, AIR, 6960, NOTHING},
        {STATE_STAND_GUARD, GROUND, 7599, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->airborne = c.airborne;
        f->pos_y = c.y;
        f->commands[23].ready = 5;
        TransitionResult r = {0, 0, 0};
        mar_CheckAction(f, ACTION_KIND_GUARD_CANCEL, &r);
        ExpectResult(r, c.expect, "guard cancel");
    }
}

}  // namespace
