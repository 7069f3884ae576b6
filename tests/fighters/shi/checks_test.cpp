// shi's own action checks: the object rule and its waiver under shi's
// power-up, the C button on the ground and in the air, the air dash and air
// guard of the jump check, and the order of the special lists.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/shi/shi.h"

namespace {

using namespace check_test;

class ShiChecks : public CheckFight {
protected:
    ShiChecks() : CheckFight(FIGHTER_SHI) {}

    void InTheAir(int16_t y, int32_t current = STATE_FALL) { InTheAirWithDashes(y, current, 1); }

    // An object of shi's out on the field.
    void Out(int32_t kind) {
        if (kind != 0) SpawnObject(f, kind, 2, 1, 8000, 7000, 1);
    }
};

// ---- C (kind 4) and the air command normals (kinds 8 and 9) ----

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
    const Case cases[] = {
        {"C", GROUND, STATE_STAND, 0, 0, POWER_UP_NONE, {STATE_STAND_C, 0, M}},
        {"forward + C", GROUND, STATE_STAND, FWD, 0, POWER_UP_NONE, {STATE_THROW_ATTEMPT, 0, M}},
        {"back + C", GROUND, STATE_STAND, BACK, 0, POWER_UP_NONE, {STATE_THROW_ATTEMPT, 0, M}},
        {"forward + C in the dash stop", GROUND, STATE_DASH_STOP, FWD, 0, POWER_UP_NONE, {STATE_STAND_C, 0, M}},
        {"down + C is the crouching C's", GROUND, STATE_STAND, DOWN, 0, POWER_UP_NONE, NOTHING},
        {"thrown shot out", GROUND, STATE_STAND, 0, SHI_OBJ_THROWN_SHOT, POWER_UP_NONE, NOTHING},
        {"its break still out", GROUND, STATE_STAND, FWD, SHI_OBJ_SHOT_BREAK, POWER_UP_NONE, NOTHING},
        {"thrown shot out, power-up",
         GROUND,
         STATE_STAND,
         0,
         SHI_OBJ_THROWN_SHOT,
         POWER_UP_COST_500,
         {STATE_STAND_C, 0, M}},
        {"thrown shot out, after-phase", GROUND, STATE_STAND, 0, SHI_OBJ_THROWN_SHOT, POWER_UP_AFTER, NOTHING},
        {"an air shot out is no bar on the ground",
         GROUND,
         STATE_STAND,
         0,
         SHI_OBJ_DIVE_SHOT,
         POWER_UP_NONE,
         {STATE_STAND_C, 0, M}},
        {"air C", AIR, STATE_FALL, 0, 0, POWER_UP_NONE, {0, STATE_AIR_C, V}},
        {"air back + C", AIR, STATE_FALL, BACK, 0, POWER_UP_NONE, {0, STATE_AIR_THROW_ATTEMPT, V}},
        {"air forward + C", AIR, STATE_FALL, FWD, 0, POWER_UP_NONE, {0, STATE_AIR_THROW_ATTEMPT, V}},
        {"air down-forward + C", AIR, STATE_FALL, FWD | DOWN, 0, POWER_UP_NONE, {0, STATE_AIR_C, V}},
        {"dive shot out", AIR, STATE_FALL, 0, SHI_OBJ_DIVE_SHOT, POWER_UP_NONE, NOTHING},
        {"hover shot out", AIR, STATE_FALL, BACK, SHI_OBJ_HOVER_SHOT, POWER_UP_NONE, NOTHING},
        {"hover shot out, power-up",
         AIR,
         STATE_FALL,
         BACK,
         SHI_OBJ_HOVER_SHOT,
         POWER_UP_COST_500,
         {0, STATE_AIR_THROW_ATTEMPT, V}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.airborne == AIR) InTheAir(5000, c.current);
        f->state.current = c.current;
        f->power_up_mode = c.mode;
        Out(c.out);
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

// ---- power-up (16) and the special, EX and super lists (17..19) ----

TEST_F(ShiChecks, SpecialListsStopAtARefusedEntry) {
    struct Case {
        const char* what;
        Check check;
        uint8_t airborne;
        int commands[3];
        int32_t out[2];
        int32_t mode;
        int32_t current;
        Expect expect;
    };
    const Case cases[] = {
        {"quarter circle + B",
         shi_CheckSpecial,
         GROUND,
         {17},
         {},
         POWER_UP_NONE,
         STATE_STAND,
         {SHI_BURST_SHOT_STRONG, 0, M}},
        {"strong shard out: the lower entries are not tried",
         shi_CheckSpecial,
         GROUND,
         {17, 27, 20},
         {SHI_OBJ_BURST_SHARD_STRONG_3},
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
        {"weak burst out: the strong is still free",
         shi_CheckSpecial,
         GROUND,
         {17},
         {SHI_OBJ_BURST_WEAK},
         POWER_UP_NONE,
         STATE_STAND,
         {SHI_BURST_SHOT_STRONG, 0, M}},
        {"the first in the list wins",
         shi_CheckSpecial,
         GROUND,
         {20, 16, 64},
         {},
         POWER_UP_NONE,
         STATE_STAND,
         {SHI_UNGUARDABLE_STRIKE_STRONG, 0, M}},
        {"restarts the special it is in",
         shi_CheckSpecial,
         GROUND,
         {24},
         {},
         POWER_UP_NONE,
         SHI_DELAYED_BLAST_WEAK,
         {SHI_DELAYED_BLAST_WEAK, 0, M}},
        {"two strong blasts in the power-up",
         shi_CheckSpecial,
         GROUND,
         {25},
         {SHI_OBJ_DELAYED_BLAST_STRONG},
         POWER_UP_COST_500,
         STATE_STAND,
         {SHI_DELAYED_BLAST_STRONG, 0, M}},
        {"air list", shi_CheckSpecial, AIR, {28}, {}, POWER_UP_NONE, STATE_FALL, {SHI_AIR_LONG_BLAST_STRONG, 0, S}},
        {"EX: the excluded state passes on",
         shi_CheckExSpecial,
         GROUND,
         {26, 18},
         {},
         POWER_UP_NONE,
         SHI_DELAYED_BLAST_EX,
         {SHI_BURST_SHOT_EX, 0, M}},
        {"EX refused by its blast",
         shi_CheckExSpecial,
         GROUND,
         {26, 18},
         {SHI_OBJ_LONG_BLAST_EX},
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
        {"air EX", shi_CheckExSpecial, AIR, {29}, {}, POWER_UP_NONE, STATE_FALL, {SHI_AIR_LONG_BLAST_EX, 0, S}},
        {"super", shi_CheckSuper, GROUND, {84}, {}, POWER_UP_NONE, STATE_STAND, {SHI_SUPER, 0, M}},
        {"super with its zone out",
         shi_CheckSuper,
         GROUND,
         {84},
         {SHI_OBJ_SUPER_ZONE},
         POWER_UP_NONE,
         STATE_STAND,
         NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.airborne == AIR) InTheAir(5000, c.current);
        f->state.current = c.current;
        f->power = 3000;
        f->power_up_mode = c.mode;
        Ready(c.commands);
        for (int32_t kind : c.out) Out(kind);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(ShiChecks, ExAndSuperNeedTheirPower) {
    struct Case {
        Check check;
        int command;
        uint16_t power;
        bool fires;
    };
    const Case cases[] = {{shi_CheckExSpecial, 18, 1000, true},
                          {shi_CheckExSpecial, 18, 999, false},
                          {shi_CheckSuper, 84, 3000, true},
                          {shi_CheckSuper, 84, 2999, false}};
    for (const Case& c : cases) {
        SetUp();
        f->power = c.power;
        f->commands[c.command].ready = 5;
        EXPECT_EQ(Offer(c.check, f).flags != 0, c.fires) << c.command << " with " << c.power;
    }
}

}  // namespace
