// dem's own action checks called directly: the summons refused while a
// figure is out but the scan going on below them, the EX summon refused while
// its orbs are out, and the heal refused in any power-up. The rules dem shares
// with other fighters are rows of tests/fighters/action_rows_test.cpp and
// check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/dem/dem.h"
#include "fighters/kit/fighter_kit.h"

namespace {

using namespace check_test;

constexpr int32_t M = CHECK_SAVE_TURN;  // 13
constexpr int32_t T = CHECK_TURN;       // 9
constexpr int32_t S = CHECK_STOP;       // 3

using DemChecks = ChecksOf<FIGHTER_DEM>;

TEST_F(DemChecks, SummonsWaitForTheirFigureButTheScanGoesOn) {
    struct Case {
        const char* what;
        uint8_t figure_out;
        int32_t object;  // 0 none
        uint16_t power;
        int ready[2];
        Expect special;
        Expect ex;
    };
    const Case cases[] = {
        {"weak summon", 0, 0, 0, {16, 0}, {DEM_SUMMON_WEAK, 0, M}, NOTHING},
        {"figure out: weak summon skipped", 1, 0, 0, {16, 0}, NOTHING, NOTHING},
        {"figure out: the phantom dash below", 1, 0, 0, {16, 27}, {DEM_PHANTOM_WEAK, 0, M}, NOTHING},
        {"figure out: the leap below", 1, 0, 0, {17, 20}, {DEM_LEAP_WEAK, 0, M}, NOTHING},
        {"EX summon", 0, 0, 1500, {18, 0}, {DEM_SUMMON_STRONG, 0, M}, {DEM_SUMMON_EX, 0, M}},
        {"orb out: no EX summon, the strong one", 0, DEM_OBJ_ORB, 1500, {18, 0}, {DEM_SUMMON_STRONG, 0, M}, NOTHING},
        {"flash out: no EX summon", 0, DEM_OBJ_ORB_FLASH, 1500, {18, 0}, {DEM_SUMMON_STRONG, 0, M}, NOTHING},
        {"giant out: the strong summon stops the check", 0, DEM_OBJ_GIANT, 0, {18, 27}, NOTHING, NOTHING},
        {"EX summon wants 1000", 0, 0, 999, {18, 0}, {DEM_SUMMON_STRONG, 0, M}, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->fighter_flags[DEM_FLAG_FIGURE] = c.figure_out;
        f->power = c.power;
        if (c.object != 0) Spawn(c.object);
        // Each check on its own: a fired rule resets its command.
        Ready(c.ready);
        ExpectResult(Offer(dem_CheckExSpecial, f), c.ex, c.what);
        Ready(c.ready);
        ExpectResult(Offer(dem_CheckSpecial, f), c.special, c.what);
    }
}

TEST_F(DemChecks, HealRefusedInAnyPowerUp) {
    for (int32_t mode : {POWER_UP_NONE, POWER_UP_COST_2000, POWER_UP_AFTER}) {
        SetUp();
        f->power_up_mode = mode;
        Inputs(NEUTRAL, D);
        const Expect e = mode == POWER_UP_NONE ? Expect{STATE_HEAL, 0, CHECK_STOP_TURN} : NOTHING;
        ExpectResult(Offer(dem_CheckButtonD, f), e, "heal");
        // The heal's early end is not a heal: it is given in any mode.
        f->state.current = STATE_HEAL;
        ExpectResult(Offer(dem_CheckButtonD, f), {0, STATE_HEAL_END, S}, "heal end");
        // The power-up likewise needs none running.
        f->state.current = STATE_STAND;
        f->power = 2000;
        f->commands[19].ready = 5;
        const Expect p = mode == POWER_UP_NONE ? Expect{STATE_POWER_UP, 0, CHECK_STOP_TURN} : NOTHING;
        ExpectResult(Offer(dem_CheckPowerUp, f), p, "power-up");
    }
}

}  // namespace
