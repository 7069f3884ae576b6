// tad's own action checks called directly: the move and jump rules where
// they differ from the plain ones, the re-aims of a flying rush and their
// count, the summons' latches and objects, and the roulette's stop.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/kit/fighter_kit.h"
#include "fighters/tad/tad.h"

namespace {

using namespace check_test;

class TadChecks : public CheckFight {
protected:
    TadChecks() : CheckFight(FIGHTER_TAD) {}

    // Falling (or in `current`) at height y with every air move of a jump left.
    void InTheAir(int16_t y, int32_t current = STATE_FALL) {
        f->airborne = AIR;
        f->pos_y = y;
        f->state.current = current;
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, 2, 1, 1);
    }

    // A rush flying `variant` with `left` re-aims and nothing queued.
    void Rushing(int32_t current, int32_t left) {
        f->state.current = current;
        f->state.variant = AIM_DOWN;
        f->state.locals[RUSH_AIM_LOCAL] = AIM_DOWN;
        f->state.knockback_dir = left;
        f->power = 9000;
    }

    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 1, 0, 4000, 7599, 1), nullptr); }
};

constexpr int32_t S = 0xB;  // valid, motion stopped, turned to the opponent
constexpr int32_t M = 0xD;  // valid, motion saved, turned
constexpr int32_t P = 0x3;  // valid, motion stopped
constexpr int32_t T = 0x9;  // valid, turned
constexpr int32_t V = 0x1;

TEST_F(TadChecks, MoveRulesInOrder) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t held;
        int command;  // ready command, -1 none
        bool threat;
        bool facing_away;
        Expect expect;
    };
    const Case cases[] = {
        {"dash", STATE_STAND, FWD, 0, false, false, {STATE_DASH, 0, S}},
        {"dash command while dashing", STATE_DASH, FWD, 0, false, false, NOTHING},
        {"back dash, even from the back dash", STATE_BACK_DASH, BACK, 5, false, false, {STATE_BACK_DASH, 0, S}},
        {"absorb stance before crouching", STATE_STAND, DOWN | BACK, 23, false, false, {STATE_ABSORB_STANCE, 0, M}},
        {"down in a dash", STATE_DASH, DOWN, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {"down in a back dash crouches", STATE_BACK_DASH, DOWN, -1, false, false, {STATE_CROUCH_DOWN, 0, M}},
        {"down-back under threat", STATE_STAND, DOWN | BACK, -1, true, false, {STATE_CROUCH_GUARD, 0, M}},
        {"down-back under threat, guarding", STATE_CROUCH_GUARD, DOWN | BACK, -1, true, false, NOTHING},
        {"crouched, facing away", STATE_CROUCH, DOWN, -1, false, true, {STATE_CROUCH_TURN, 0, M}},
        {"forward in a dash", STATE_DASH, FWD, -1, false, false, NOTHING},
        {"back in a dash facing away", STATE_DASH, BACK, -1, false, true, NOTHING},
        {"back in a dash facing the opponent", STATE_DASH, BACK, -1, false, false, {STATE_WALK_BACK, 0, M}},
        {"back under threat", STATE_STAND, BACK, -1, true, false, {STATE_STAND_GUARD, 0, M}},
        {"released in a dash", STATE_DASH, 0, -1, false, false, {STATE_DASH_STOP, 0, M}},
        {"released crouching", STATE_CROUCH, 0, -1, false, false, {STATE_STAND_UP, 0, M}},
        {"released in a back dash", STATE_BACK_DASH, 0, -1, false, false, {STATE_STAND, 0, M}},
        {"standing, facing away", STATE_STAND, 0, -1, false, true, {STATE_TURN, 0, M}},
        {"turning, facing away", STATE_TURN, 0, -1, false, true, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        Inputs(c.held | (c.held == 0 ? NEUTRAL : 0), 0);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        if (c.threat) Threatened();
        if (c.facing_away) FaceAway();
        ExpectResult(Offer(tad_CheckGroundMove, f), c.expect, c.what);
    }
}

TEST_F(TadChecks, WinPoseOnceTheDecisionIsMoreThanThreeHundredFramesOld) {
    const uint16_t frames[] = {300, 301, DECISION_NOT_YET};
    const Expect expect[] = {{STATE_WALK_FORWARD, 0, M}, {STATE_WIN, 0, S}, {STATE_WALK_FORWARD, 0, M}};
    for (int i = 0; i < 3; ++i) {
        SetUp();
        Inputs(FWD, 0);
        Battle.decision_frames = frames[i];
        ExpectResult(Offer(tad_CheckGroundMove, f), expect[i], "decision frames");
    }
    Battle.decision_frames = DECISION_NOT_YET;
}

TEST_F(TadChecks, AirRulesByCommandStateAndHeight) {
    struct Case {
        const char* what;
        int32_t current;
        int command;  // -1 none
        uint32_t held;
        uint32_t pressed;
        int16_t y;
        bool threat;
        Expect expect;
    };
    const Case cases[] = {
        {"dash command in the fall", STATE_FALL, 0, 0, 0, 6959, false, {STATE_AIR_DASH, 0, P}},
        {"dash command in the air guard", STATE_AIR_GUARD, 0, 0, 0, 6000, false, {STATE_AIR_DASH, 0, P}},
        {"back dash command", STATE_FALL, 5, 0, 0, 6000, false, {STATE_AIR_BACK_DASH, 0, P}},
        {"dash command in an air normal ends the check", STATE_AIR_A, 0, UP, UP, 6000, false, NOTHING},
        // Too low for the dash: the rules after it still run.
        {"dash command at 6960, air guard", STATE_FALL, 0, BACK, 0, 6960, true, {0, STATE_AIR_GUARD, V}},
        {"back dash command at 6960, out of the guard", STATE_AIR_GUARD, 5, 0, 0, 6960, false, {0, STATE_FALL, V}},
        {"air absorb", STATE_AIR_GUARD, 23, 0, 0, 6959, false, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {"air jump back", STATE_FALL, -1, UP | BACK, UP, 6959, false, {STATE_AIR_JUMP_BACK, 0, T}},
        {"air guard out of the fall", STATE_FALL, -1, BACK, 0, 7000, true, {0, STATE_AIR_GUARD, V}},
        {"out of the air guard", STATE_AIR_GUARD, -1, 0, 0, 7000, false, {0, STATE_FALL, V}},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y, c.current);
        Inputs(c.held, c.pressed);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        if (c.threat) Threatened();
        ExpectResult(Offer(tad_CheckJump, f), c.expect, c.what);
    }
    // On the ground up jumps, forward first.
    SetUp();
    Inputs(UP | FWD, UP);
    ExpectResult(Offer(tad_CheckJump, f), {STATE_JUMP_FORWARD, 0, M}, "jump");
}

TEST_F(TadChecks, CommandNormalsByStick) {
    struct Case {
        const char* what;
        Check check;
        int16_t y;  // 0: on the ground
        uint32_t held;
        Expect expect;
    };
    const Case cases[] = {
        {"down-forward + C", tad_CheckCommandNormal1, 0, DOWN | FWD, {STATE_COMMAND_NORMAL_1, 0, M}},
        {"up-down-forward + C", tad_CheckCommandNormal1, 0, UP | DOWN | FWD, NOTHING},
        {"down + C in the air", tad_CheckCommandNormal2, 7279, DOWN, {0, STATE_COMMAND_NORMAL_2, P}},
        {"down + C at 7280", tad_CheckCommandNormal2, 7280, DOWN, NOTHING},
        {"down-back + C in the air", tad_CheckCommandNormal2, 6000, DOWN | BACK, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.y != 0) InTheAir(c.y);
        Inputs(c.held | C, C);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// ---- the special, EX and super checks ----

TEST_F(TadChecks, FlyingRushIsReAimedOnlyByItsOwnButton) {
    struct Case {
        const char* what;
        Check check;
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        bool facing_away;
        int32_t aim;  // queued afterwards; AIM_DOWN: untouched
    };
    const Case cases[] = {
        {"103, A up", tad_CheckSpecial, TAD_AIMED_WEAK, UP, A, false, AIM_UP},
        {"103, B", tad_CheckSpecial, TAD_AIMED_WEAK, UP, B, false, AIM_DOWN},
        {"104, B down-back", tad_CheckSpecial, TAD_AIMED_STRONG, DOWN | BACK, B, false, AIM_DOWN_BACK},
        {"104, A", tad_CheckSpecial, TAD_AIMED_STRONG, UP, A, false, AIM_DOWN},
        {"112, A up-forward facing away", tad_CheckSpecial, TAD_AIR_AIMED_WEAK, UP | FWD, A, true, AIM_UP_BACK},
        {"113, B back", tad_CheckSpecial, TAD_AIR_AIMED_STRONG, BACK, B, false, AIM_BACK},
        {"105, C down-forward", tad_CheckExSpecial, TAD_AIMED_EX, DOWN | FWD, C, false, AIM_DOWN_FORWARD},
        {"114, B", tad_CheckExSpecial, TAD_AIR_AIMED_EX, UP, B, false, AIM_DOWN},
        // A stick with no aim: up-forward for the strong rushes, forward for the others.
        {"103 neutral", tad_CheckSpecial, TAD_AIMED_WEAK, NEUTRAL, A, false, AIM_FORWARD},
        {"104 neutral", tad_CheckSpecial, TAD_AIMED_STRONG, NEUTRAL, B, false, AIM_UP_FORWARD},
        {"112 up and down", tad_CheckSpecial, TAD_AIR_AIMED_WEAK, UP | DOWN, A, false, AIM_FORWARD},
        {"113 neutral", tad_CheckSpecial, TAD_AIR_AIMED_STRONG, NEUTRAL, B, false, AIM_UP_FORWARD},
        {"105 neutral", tad_CheckExSpecial, TAD_AIMED_EX, NEUTRAL, C, false, AIM_FORWARD},
        {"114 forward and back", tad_CheckExSpecial, TAD_AIR_AIMED_EX, FWD | BACK, C, false, AIM_FORWARD},
    };
    for (const Case& c : cases) {
        SetUp();
        Rushing(c.current, 2);
        if (c.facing_away) FaceAway();
        Inputs(c.held | c.pressed, c.pressed);
        Ready({16, 17, 18, 24});  // a rush never starts another move
        ExpectResult(Offer(c.check, f), NOTHING, c.what);
        EXPECT_EQ(f->state.locals[RUSH_AIM_LOCAL], c.aim) << c.what;
        EXPECT_EQ(f->state.knockback_dir, c.aim == AIM_DOWN ? 2 : 1) << c.what;
        EXPECT_EQ(f->state.variant, AIM_DOWN) << c.what << ": the rush turns itself";
    }
}

TEST_F(TadChecks, ReAimsRunOutAndWaitForTheQueuedOne) {
    struct Case {
        const char* what;
        Check check;
        int32_t current;
        uint32_t button;
        int32_t left;
        int presses;  // each after the rush flew the queued aim
        int taken;
    };
    const Case cases[] = {
        {"weak rush", tad_CheckSpecial, TAD_AIMED_WEAK, A, 2, 4, 2},
        {"strong air rush", tad_CheckSpecial, TAD_AIR_AIMED_STRONG, B, 2, 4, 2},
        {"EX rush", tad_CheckExSpecial, TAD_AIMED_EX, C, 9, 12, 9},
    };
    for (const Case& c : cases) {
        SetUp();
        Rushing(c.current, c.left);
        int taken = 0;
        for (int i = 0; i < c.presses; ++i) {
            const int32_t aim = i % 2 == 0 ? AIM_UP : AIM_DOWN;
            Inputs((aim == AIM_UP ? UP : DOWN) | c.button, c.button);
            Offer(c.check, f);
            if (f->state.locals[RUSH_AIM_LOCAL] == aim && f->state.variant != aim) ++taken;
            // A second press before the rush turned does nothing.
            Inputs(FWD | c.button, c.button);
            Offer(c.check, f);
            EXPECT_NE(f->state.locals[RUSH_AIM_LOCAL], AIM_FORWARD) << c.what << " press " << i;
            f->state.variant = f->state.locals[RUSH_AIM_LOCAL];  // the pass ended: the rush turns
        }
        EXPECT_EQ(taken, c.taken) << c.what;
        EXPECT_EQ(f->state.knockback_dir, 0) << c.what;
    }
}

TEST_F(TadChecks, SummonLatchSkipsItsCommandWhileALiveObjectEndsTheCheck) {
    struct Case {
        const char* what;
        uint8_t latch;   // fighter_flags[14]
        int32_t object;  // 0 none
        Expect expect;
    };
    // Commands 24 and 16 ready together.
    const Case cases[] = {
        {"nothing out", 0, 0, {TAD_SUMMON_WEAK, 0, M}},
        {"byte 14 set, no object: 24 passed over, 16 fires", 1, 0, {TAD_AIMED_WEAK, 0, M}},
        {"object 281 out: nothing, not even 16", 0, TAD_OBJ_SUMMON_WEAK, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST] = c.latch;
        if (c.object != 0) Spawn(c.object);
        Ready({24, 16});
        ExpectResult(Offer(tad_CheckSpecial, f), c.expect, c.what);
        if (c.expect.flags == 0) {
            EXPECT_NE(f->commands[16].ready, 0) << "the group is not spent";
        }
    }
}

TEST_F(TadChecks, SpecialsAndEXByPowerGroundAndAir) {
    struct Case {
        const char* what;
        Check check;
        int16_t y;  // 0: on the ground
        uint16_t power;
        int command;
        int32_t object;  // 0 none
        Expect expect;
    };
    const Case cases[] = {
        {"charge first", tad_CheckSpecial, 0, 0, 30, 0, {TAD_CHARGE_WEAK, 0, M}},
        {"rising shot blocked by its object", tad_CheckSpecial, 0, 0, 28, TAD_OBJ_RISING_SHOT_STRONG, NOTHING},
        {"shot", tad_CheckSpecial, 0, 0, 22, 0, {TAD_SHOT_STRONG, 0, M}},
        {"air rush", tad_CheckSpecial, 7279, 0, 18, 0, {TAD_AIR_AIMED_STRONG, 0, S}},
        {"air rush at 7280", tad_CheckSpecial, 7280, 0, 16, 0, NOTHING},
        {"air shot", tad_CheckSpecial, 6000, 0, 21, 0, {TAD_AIR_SHOT_STRONG, 0, S}},
        {"air shot with its shot out", tad_CheckSpecial, 6000, 0, 20, TAD_OBJ_SHOT_WEAK, NOTHING},
        {"EX rush", tad_CheckExSpecial, 0, 1000, 18, 0, {TAD_AIMED_EX, 0, M}},
        {"EX rush short of power", tad_CheckExSpecial, 0, 999, 18, 0, NOTHING},
        {"EX summon with its summon out", tad_CheckExSpecial, 0, 1000, 26, TAD_OBJ_SUMMON_EX, NOTHING},
        {"EX rising shot with one of four out", tad_CheckExSpecial, 0, 1000, 29, 302, NOTHING},
        {"EX air rush", tad_CheckExSpecial, 6000, 1000, 18, 0, {TAD_AIR_AIMED_EX, 0, S}},
        {"EX air shot", tad_CheckExSpecial, 6000, 1000, 22, 0, {TAD_AIR_SHOT_EX, 0, S}},
        {"EX air shot with one of eight out", tad_CheckExSpecial, 6000, 1000, 22, 297, NOTHING},
        {"EX shot with one of eight out", tad_CheckExSpecial, 0, 1000, 22, 290, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.y != 0) InTheAir(c.y);
        f->power = c.power;
        if (c.object != 0) Spawn(c.object);
        f->commands[c.command].ready = 5;
        ExpectResult(Offer(c.check, f), c.expect, c.what);
        EXPECT_EQ(f->power, c.power) << c.what << ": the check spends nothing";
    }
    // Already in the EX it asks for, the EX check passes the row over.
    SetUp();
    f->state.current = TAD_CHARGE_EX;
    f->power = 1000;
    Ready({32, 18});
    ExpectResult(Offer(tad_CheckExSpecial, f), {TAD_AIMED_EX, 0, M}, "EX charge from itself");
}

TEST_F(TadChecks, SuperStartsWithThePowerAndCStopsTheRoulette) {
    struct Case {
        const char* what;
        int32_t current;
        int32_t variant;
        uint16_t power;
        bool roulette_out;
        Expect expect;
        uint8_t stop;
    };
    const Case cases[] = {
        {"super", STATE_STAND, 0, 3000, false, {STATE_SUPER_1, 0, M}, 255},
        {"too little power", STATE_STAND, 0, 2999, false, NOTHING, 255},
        {"its object still out", STATE_STAND, 0, 9000, true, NOTHING, 255},
        {"C while the roulette spins", STATE_SUPER_1, TAD_ROULETTE_SPINNING, 9000, false, NOTHING, 1},
        {"C in another phase of the super", STATE_SUPER_1, 1, 9000, false, NOTHING, 255},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.variant = c.variant;
        f->power = c.power;
        if (c.roulette_out) Spawn(TAD_OBJ_ROULETTE);
        Inputs(C, C);
        Ready({65});
        ExpectResult(Offer(tad_CheckSuper, f), c.expect, c.what);
        EXPECT_EQ(f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP], c.stop) << c.what;
    }
}

}  // namespace
