// dem's action checks called directly: the summons refused while a figure is
// out but the scan going on below them, the EX summon refused while its orbs
// are out, the height limits of the air moves, the heal refused in any
// power-up, the dashes not started again, and the dispatcher's kind 11.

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

class DemChecks : public CheckFight {
protected:
    DemChecks() : CheckFight(FIGHTER_DEM) {}

    void InTheAir(int16_t y) { InTheAirWithDashes(y, STATE_FALL, 1); }

    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 3, 5, 6000, 6000, 1), nullptr); }
};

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

TEST_F(DemChecks, AirMovesHaveTheirCeilings) {
    struct Case {
        const char* what;
        int16_t y;
        Check check;
        int ready;
        uint32_t held;
        uint32_t pressed;
        Expect expect;
    };
    const Case cases[] = {
        {"air dash just above", 6959, dem_CheckJump, 0, 0, 0, {STATE_AIR_DASH, 0, S}},
        {"air dash too low", 6960, dem_CheckJump, 0, 0, 0, NOTHING},
        {"air back dash just above", 6959, dem_CheckJump, 5, 0, 0, {STATE_AIR_BACK_DASH, 0, S}},
        {"air jump just above", 6959, dem_CheckJump, -1, UP, UP, {STATE_AIR_JUMP_UP, 0, T}},
        {"air jump too low", 6960, dem_CheckJump, -1, UP, UP, NOTHING},
        {"air special just above", 7279, dem_CheckSpecial, 24, 0, 0, {DEM_AIR_RISING_WEAK, 0, T}},
        {"air special too low", 7280, dem_CheckSpecial, 24, 0, 0, NOTHING},
        {"down C just above", 7279, dem_CheckCommandNormal3, -1, DOWN, C, {STATE_COMMAND_NORMAL_3, 0, S}},
        {"down C too low", 7280, dem_CheckCommandNormal3, -1, DOWN, C, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        Inputs(c.held, c.pressed);
        if (c.ready >= 0) f->commands[c.ready].ready = 5;
        ExpectResult(Offer(c.check, f), c.expect, c.what);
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

TEST_F(DemChecks, MovesThatAreAlreadyRunningAreNotStartedAgain) {
    struct Case {
        const char* what;
        int32_t current;
        bool face_away;
        uint32_t held;
        int ready;
        Check check;
        uint16_t power;
        Expect expect;
    };
    const Case cases[] = {
        {"dash command while dashing", STATE_DASH, false, FWD, 0, dem_CheckGroundMove, 0, NOTHING},
        {"back dash command while back dashing", STATE_BACK_DASH, false, BACK, 5, dem_CheckGroundMove, 0, NOTHING},
        {"back while dashing away", STATE_DASH, true, BACK, -1, dem_CheckGroundMove, 0, NOTHING},
        {"back while dashing toward", STATE_DASH, false, BACK, -1, dem_CheckGroundMove, 0, {STATE_WALK_BACK, 0, M}},
        {"super while in it", STATE_SUPER_1, false, 0, 68, dem_CheckSuper, 3000, NOTHING},
        {"super", STATE_STAND, false, 0, 68, dem_CheckSuper, 3000, {STATE_SUPER_1, 0, M}},
        {"EX leap while in it", DEM_LEAP_EX, false, 0, 22, dem_CheckExSpecial, 3000, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        if (c.face_away) FaceAway();
        f->power = c.power;
        Inputs(c.held, 0);
        if (c.ready >= 0) f->commands[c.ready].ready = 5;
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(DemChecks, KindElevenGivesNothing) {
    InTheAir(5000);
    Inputs(DOWN, A | B | C | D);
    TransitionResult r = {0, 0, 0};
    dem_CheckAction(f, ACTION_KIND_AIR_COMMAND_NORMAL, &r);
    ExpectResult(r, NOTHING, "kind 11");
}

}  // namespace
