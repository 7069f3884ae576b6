// fan's own action check: the half power cancel that fan's power-up makes
// free. The rules fan shares with other fighters are rows of
// tests/fighters/action_rows_test.cpp and check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/fan/fan.h"

namespace {

using namespace check_test;

using FanChecks = ChecksOf<FIGHTER_FAN>;

// ---- the half power cancel (kind 21) ----

TEST_F(FanChecks, HalfPowerCancelIsFreeAndUnlimitedDuringThePowerUp) {
    struct Case {
        const char* what;
        int32_t mode;
        uint16_t power;
        uint8_t used;
        bool pair;  // B's press timer running and C pressed
        uint8_t airborne;
        int16_t y;
        Expect expect;
    };
    const Case cases[] = {
        {"power-up, no power, one used", POWER_UP_COST_1000, 0, 1, true, GROUND, 7599, {STATE_HALF_POWER_CANCEL, 0, T}},
        {"499 power", POWER_UP_NONE, 499, 0, true, GROUND, 7599, NOTHING},
        {"500 power", POWER_UP_NONE, 500, 0, true, GROUND, 7599, {STATE_HALF_POWER_CANCEL, 0, T}},
        {"500 power, one used", POWER_UP_NONE, 500, 1, true, GROUND, 7599, NOTHING},
        {"the power-up's after-phase", POWER_UP_AFTER, 0, 0, true, GROUND, 7599, NOTHING},
        {"power-up, B and C apart", POWER_UP_COST_1000, 9000, 0, false, GROUND, 7599, NOTHING},
        {"in the air at 7279", POWER_UP_NONE, 500, 0, true, AIR, 7279, {STATE_AIR_HALF_POWER_CANCEL, 0, T}},
        {"in the air at 7280", POWER_UP_NONE, 500, 0, true, AIR, 7280, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power_up_mode = c.mode;
        f->power = c.power;
        f->half_power_cancels_used = c.used;
        f->airborne = c.airborne;
        f->pos_y = c.y;
        Inputs(0, C);
        f->press_timer3[INPUT_B] = c.pair ? 2 : 0;
        ExpectResult(Offer(fan_CheckHalfPowerCancel, f), c.expect, c.what);
    }
}

}  // namespace
