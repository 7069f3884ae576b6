// sat's own action checks: the command normals come before the shared C
// checks in the transition pass, unless their object is out. The rules sat
// shares with other fighters are rows of tests/fighters/action_rows_test.cpp
// and check_rules_test.cpp.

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

}  // namespace
