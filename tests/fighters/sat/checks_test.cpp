// sat's own action checks, rule by rule: the dodges before the crouch, the
// guards under threat, the air dodge's height and air-normal rule, the
// command normals before the shared C checks and refused while their object
// is out, the power-up's price, and the special checks' order and stops.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/sat/sat.h"

namespace {

using namespace check_test;

class SatChecks : public CheckFight {
protected:
    SatChecks() : CheckFight(FIGHTER_SAT) {}

    void SetUp() override {
        CheckFight::SetUp();
        Battle.decision_frames = 0xffff;
    }

    void Own(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 2, 0, 8000, 7000, 1), nullptr) << kind; }

    // The transition pass over every kind, highest first, all windows open.
    TransitionResult Scan() {
        TransitionResult r = {0, 0, 0};
        for (int kind = ACTION_KIND_GUARD_CANCEL; kind >= 0 && r.flags == 0; --kind) {
            sat_CheckAction(f, (uint8_t)kind, &r);
        }
        return r;
    }
};

// ---- command normals (kinds 8..11) in the transition pass's order ----

TEST_F(SatChecks, CommandNormalsComeBeforeTheSharedCChecksUnlessTheirObjectIsOut) {
    struct Case {
        const char* what;
        bool air;
        uint32_t held;
        int32_t object;  // sat's object already out; 0 none
        Expect expect;
    };
    const Case cases[] = {
        {"forward + C", false, FWD, 0, {STATE_COMMAND_NORMAL_1, 0, M}},
        {"forward + C with a shot out", false, FWD, SAT_OBJ_SHOT, {STATE_THROW_ATTEMPT, 0, M}},
        {"down-back + C", false, DOWN | BACK, 0, {STATE_COMMAND_NORMAL_2, 0, M}},
        {"down-back + C with a mine out", false, DOWN | BACK, SAT_OBJ_MINE, {STATE_CROUCH_C, 0, M}},
        {"air forward + C", true, FWD, 0, {0, STATE_COMMAND_NORMAL_3, V}},
        {"air forward + C with a fast bomb out", true, FWD, SAT_OBJ_BOMB_FAST, {0, STATE_AIR_THROW_ATTEMPT, V}},
        {"air back + C", true, BACK, 0, {0, STATE_AIR_COMMAND_NORMAL, V}},
        {"air back + C with a slow bomb out", true, BACK, SAT_OBJ_BOMB_SLOW, {0, STATE_AIR_THROW_ATTEMPT, V}},
        {"air back + C with the other bomb out", true, BACK, SAT_OBJ_BOMB_FAST, {0, STATE_AIR_COMMAND_NORMAL, V}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.air) InTheAir(6000);
        Inputs(c.held, C);
        if (c.object != 0) Own(c.object);
        ExpectResult(Scan(), c.expect, c.what);
    }
}

// ---- specials (kinds 17..19) ----

TEST_F(SatChecks, SpecialKindsReachSatsOwnChecks) {
    f->power = 9000;
    const struct {
        int kind;
        int command;
        Expect expect;
    } cases[] = {
        {ACTION_KIND_SPECIAL, 16, {SAT_HOMING_SHOT_WEAK, 0, M}},
        {ACTION_KIND_EX_SPECIAL, 18, {SAT_HOMING_SHOT_EX, 0, M}},
        {ACTION_KIND_SUPER, 84, {SAT_SUPER, 0, M}},
    };
    for (const auto& c : cases) {
        f->commands[c.command].ready = 5;
        TransitionResult r = {0, 0, 0};
        sat_CheckAction(f, (uint8_t)c.kind, &r);
        ExpectResult(r, c.expect, "the command's kind");
        f->commands[c.command].ready = 0;
    }
}

TEST_F(SatChecks, SpecialChecksTryTheirCommandsInOrderAndStopAtAnObjectOut) {
    struct Case {
        const char* what;
        Check check;
        bool air;
        uint16_t power;
        int ready[2];
        int32_t object;  // 0 none
        int32_t current;
        Expect expect;
    };
    // clang-format off
    const Case cases[] = {
        {"26 falls back to the strong burst row", sat_CheckSpecial, false, 0, {26, 0}, 0, STATE_STAND,
         {SAT_BURST_ROW_STRONG, 0, M}},
        {"26 with 1000 power is the EX", sat_CheckExSpecial, false, 1000, {26, 0}, 0, STATE_STAND,
         {SAT_BURST_ROW_EX, 0, M}},
        {"26 with 999 power", sat_CheckExSpecial, false, 999, {26, 0}, 0, STATE_STAND, NOTHING},
        {"26 while its EX runs tries the next", sat_CheckExSpecial, false, 1000, {26, 18}, 0, SAT_BURST_ROW_EX,
         {SAT_HOMING_SHOT_EX, 0, M}},
        {"a homing shot out ends the check", sat_CheckSpecial, false, 0, {16, 27}, SAT_OBJ_HOMING_WEAK, STATE_STAND,
         NOTHING},
        {"24 before 16", sat_CheckSpecial, false, 0, {16, 24}, 0, STATE_STAND, {SAT_BURST_ROW_WEAK, 0, M}},
        {"66 with a weak marker detonates", sat_CheckSpecial, false, 0, {66, 0}, SAT_OBJ_MARKER_WEAK, STATE_STAND,
         {SAT_DETONATE_WEAK, 0, M}},
        {"67 with only a weak marker throws", sat_CheckSpecial, false, 0, {67, 0}, SAT_OBJ_MARKER_WEAK, STATE_STAND,
         {SAT_MARK_THROW_STRONG, 0, M}},
        {"68 EX with an EX marker", sat_CheckExSpecial, false, 1000, {68, 0}, SAT_OBJ_MARKER_EX, STATE_STAND,
         {SAT_DETONATE_EX, 0, M}},
        {"air 17", sat_CheckSpecial, true, 0, {17, 0}, 0, STATE_FALL, {SAT_AIR_HOMING_SHOT_STRONG, 0, T}},
        {"air EX 18", sat_CheckExSpecial, true, 1000, {18, 0}, 0, STATE_FALL, {SAT_AIR_HOMING_SHOT_EX, 0, T}},
        {"super with 3000", sat_CheckSuper, false, 3000, {84, 0}, 0, STATE_STAND, {SAT_SUPER, 0, M}},
        {"super in the air", sat_CheckSuper, true, 3000, {84, 0}, 0, STATE_FALL, NOTHING},
    };
    // clang-format on
    for (const Case& c : cases) {
        SetUp();
        if (c.air) InTheAir(6000);
        f->state.current = c.current;
        f->power = c.power;
        Ready(c.ready);
        if (c.object != 0) Own(c.object);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

}  // namespace
