// men's own super checks: its start on the ground or with an air special
// left, and the follow-up choice a press stores during it. The rules men shares
// with other fighters are rows of tests/fighters/action_rows_test.cpp and
// check_rules_test.cpp.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/men/men.h"

namespace {

using namespace check_test;

using MenChecks = ChecksOf<FIGHTER_MEN>;

// ---- special (17), EX special (18), super (19) ----

TEST_F(MenChecks, SuperStartsOnTheGroundOrWithAnAirSpecialLeft) {
    struct Case {
        const char* what;
        bool air;
        bool air_special_left;
        uint16_t power;
        int32_t mode;
        Expect expect;
    };
    const Case cases[] = {
        {"3000 on the ground", false, true, 3000, POWER_UP_NONE, {STATE_SUPER_1, 0, S}},
        {"2999", false, true, 2999, POWER_UP_NONE, NOTHING},
        {"none, power-up running", false, true, 0, POWER_UP_COST_5000, {STATE_SUPER_1, 0, S}},
        {"in the air", true, true, 3000, POWER_UP_NONE, {STATE_SUPER_2, 0, S}},
        {"in the air with no air special left", true, false, 3000, POWER_UP_NONE, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.air) InTheAir(5000);
        if (!c.air_special_left) SetAirMoveCounts(f, 1, 0, 1, 0);
        f->power = c.power;
        f->power_up_mode = c.mode;
        f->commands[68].ready = 5;
        f->commands[16].ready = 5;  // same group
        ExpectResult(Offer(men_CheckSuper, f), c.expect, c.what);
        const bool spent = c.power >= 3000 || c.mode == POWER_UP_COST_5000;
        EXPECT_EQ(f->commands[16].ready == 0, spent) << c.what << ": the group is reset even when nothing starts";
    }
}

TEST_F(MenChecks, DuringTheSuperAPressStoresTheFollowUpAndShutsTheWindows) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t first;   // pressed on one frame
        uint32_t second;  // pressed on a later frame, 0 none
        int32_t choice;
    };
    const Case cases[] = {
        {"A", STATE_SUPER_1, A, 0, MEN_SUPER_CHOICE_A},
        {"B", STATE_SUPER_1, B, 0, MEN_SUPER_CHOICE_B},
        {"C", STATE_SUPER_2, C, 0, MEN_SUPER_CHOICE_C},
        {"A and B on one frame", STATE_SUPER_1, A | B, 0, MEN_SUPER_CHOICE_A},
        {"B and C on one frame", STATE_SUPER_2, B | C, 0, MEN_SUPER_CHOICE_B},
        {"A, then C later", STATE_SUPER_1, A, C, MEN_SUPER_CHOICE_C},
        {"C, then nothing", STATE_SUPER_1, C, D, MEN_SUPER_CHOICE_C},
        {"no press", STATE_SUPER_1, D, 0, MEN_SUPER_CHOICE_NONE},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->power = 9000;
        f->commands[68].ready = 5;  // no new super from inside one
        for (uint32_t pressed : {c.first, c.second}) {
            if (pressed == 0) continue;
            for (uint8_t& w : f->action_windows) w = 1;
            Inputs(0, pressed);
            ExpectResult(Offer(men_CheckSuper, f), NOTHING, c.what);
        }
        EXPECT_EQ(f->state.knockback_dir, c.choice) << c.what;
        EXPECT_EQ(f->action_windows[ACTION_KIND_SUPER], c.choice == MEN_SUPER_CHOICE_NONE || c.second == D ? 1 : 0)
            << c.what << ": shut when a choice was stored on the frame";
    }
}

}  // namespace
