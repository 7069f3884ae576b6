// men's own action checks called directly: the win pose after the decision,
// the dash commands within a dash, the air jump's height, the air guard out of
// a fall, the three command normals, the power-up's price, the special and EX
// lists with the objects that end them, and the super with its follow-up choice.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/men/men.h"

namespace {

using namespace check_test;

class MenChecks : public CheckFight {
protected:
    MenChecks() : CheckFight(FIGHTER_MEN) {}

    // An object of men's out on the field.
    void Out(int32_t kind) {
        if (kind != 0) SpawnObject(f, kind, 2, 1, 8000, 7000, 1);
    }
};

// ---- special (17), EX special (18), super (19) ----

TEST_F(MenChecks, SpecialAndExListsEndAtACommandWhoseObjectIsOut) {
    struct Case {
        const char* what;
        Check check;
        bool air;
        int commands[3];
        int32_t out;
        uint16_t power;
        int32_t mode;
        int32_t current;
        Expect expect;
    };
    const Case cases[] = {
        {"forward, down, forward + A",
         men_CheckSpecial,
         false,
         {24},
         0,
         0,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_RISING_WEAK, 0, M}},
        {"weak shot out: the later commands are not tried",
         men_CheckSpecial,
         false,
         {16, 17, 21},
         MEN_OBJ_SHOT_WEAK,
         0,
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
        {"weak shot out: the earlier ones still fire",
         men_CheckSpecial,
         false,
         {16, 26},
         MEN_OBJ_SHOT_WEAK,
         0,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_RISING_STRONG, 0, M}},
        {"quarter circle + C is the strong shot here",
         men_CheckSpecial,
         false,
         {18},
         0,
         9000,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_SHOT_STRONG, 0, M}},
        {"back quarter circle + A",
         men_CheckSpecial,
         false,
         {20},
         0,
         0,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_RUSH_WEAK, 0, M}},
        {"air quarter circle + B",
         men_CheckSpecial,
         true,
         {17},
         0,
         0,
         POWER_UP_NONE,
         STATE_FALL,
         {MEN_AIR_SHOT_STRONG, 0, S}},
        {"air: forward, down, forward is no air special",
         men_CheckSpecial,
         true,
         {24},
         0,
         0,
         POWER_UP_NONE,
         STATE_FALL,
         NOTHING},
        {"EX shot with 999", men_CheckExSpecial, false, {18}, 0, 999, POWER_UP_NONE, STATE_STAND, NOTHING},
        {"EX shot with 1000",
         men_CheckExSpecial,
         false,
         {18},
         0,
         1000,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_SHOT_EX, 0, M}},
        {"EX shot with none, power-up running",
         men_CheckExSpecial,
         false,
         {18},
         0,
         0,
         POWER_UP_COST_5000,
         STATE_STAND,
         {MEN_SHOT_EX, 0, M}},
        {"EX shot with none, after-phase", men_CheckExSpecial, false, {18}, 0, 0, POWER_UP_AFTER, STATE_STAND, NOTHING},
        {"EX shot's first stage out",
         men_CheckExSpecial,
         false,
         {18, 29},
         MEN_OBJ_SHOT_EX,
         9000,
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
        {"its second stage winding up",
         men_CheckExSpecial,
         false,
         {18},
         MEN_OBJ_SHOT_EX_WIND_UP,
         9000,
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
        {"... after a touch",
         men_CheckExSpecial,
         false,
         {18},
         MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED,
         9000,
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
        {"its bridging shape (157) is no bar",
         men_CheckExSpecial,
         false,
         {18},
         157,
         9000,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_SHOT_EX, 0, M}},
        {"in the EX rising, its command passes on",
         men_CheckExSpecial,
         false,
         {26, 18},
         0,
         9000,
         POWER_UP_NONE,
         MEN_RISING_EX,
         {MEN_SHOT_EX, 0, M}},
        {"EX rush with 1999", men_CheckExSpecial, false, {22}, 0, 1999, POWER_UP_NONE, STATE_STAND, NOTHING},
        {"EX rush with 2000",
         men_CheckExSpecial,
         false,
         {22},
         0,
         2000,
         POWER_UP_NONE,
         STATE_STAND,
         {MEN_RUSH_EX, 0, M}},
        {"EX rush with none, power-up running",
         men_CheckExSpecial,
         false,
         {22},
         0,
         0,
         POWER_UP_COST_5000,
         STATE_STAND,
         {MEN_RUSH_EX, 0, M}},
        {"air EX shot's object out",
         men_CheckExSpecial,
         true,
         {18, 22},
         MEN_OBJ_AIR_SHOT_EX,
         9000,
         POWER_UP_NONE,
         STATE_FALL,
         NOTHING},
        {"air EX lunge", men_CheckExSpecial, true, {22}, 0, 1000, POWER_UP_NONE, STATE_FALL, {MEN_AIR_LUNGE_EX, 0, S}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.air) InTheAir(5000);
        f->state.current = c.current;
        f->power = c.power;
        f->power_up_mode = c.mode;
        Out(c.out);
        for (int command : c.commands) {
            if (command != 0) f->commands[command].ready = 5;
        }
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(MenChecks, WithTheExShotStillOutCGivesTheStrongShotInstead) {
    // The EX check (kind 18, offered first) passes the ready command on to
    // the special check (kind 17).
    for (int32_t kind : {MEN_OBJ_SHOT_EX, MEN_OBJ_SHOT_EX_WIND_UP, MEN_OBJ_SHOT_EX_WIND_UP_TOUCHED}) {
        SetUp();
        f->power = 1000;
        Out(kind);
        f->commands[18].ready = 5;
        ExpectResult(Offer(men_CheckExSpecial, f), NOTHING, "EX");
        ExpectResult(Offer(men_CheckSpecial, f), {MEN_SHOT_STRONG, 0, M}, "special");
    }
}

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
