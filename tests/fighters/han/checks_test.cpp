// han's own action checks called directly: the move and jump rules in order,
// the win pose's frame, the summons' latches and objects, the EX price, the
// re-aim of a flying rush and the roulette's stop.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/han/han.h"
#include "fighters/kit/fighter_kit.h"

namespace {

using namespace check_test;

class HanChecks : public CheckFight {
protected:
    HanChecks() : CheckFight(FIGHTER_HAN) {}

    // Falling (or in `current`) at height y with every air move left.
    void InTheAir(int16_t y, int32_t current = STATE_FALL) {
        f->airborne = AIR;
        f->pos_y = y;
        f->state.current = current;
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, 2, 1, 1);
    }

    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 1, 0, 4000, 7599, 1), nullptr); }
};

constexpr int32_t S = 0xB;  // valid, motion stopped, turned to the opponent
constexpr int32_t M = 0xD;  // valid, motion saved, turned
constexpr int32_t P = 0x3;  // valid, motion stopped
constexpr int32_t T = 0x9;  // valid, turned
constexpr int32_t V = 0x1;

TEST_F(HanChecks, MoveRulesInOrder) {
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
        {"crouched, facing the opponent", STATE_CROUCH, DOWN, -1, false, false, NOTHING},
        {"forward in a dash", STATE_DASH, FWD, -1, false, false, NOTHING},
        {"forward", STATE_STAND, FWD, -1, false, false, {STATE_WALK_FORWARD, 0, M}},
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
        ExpectResult(Offer(han_CheckMove, f), c.expect, c.what);
        if (c.expect.flags != 0 && c.command == 23) {  // 0 and 5 have no group to reset
            EXPECT_EQ(f->commands[c.command].ready, 0) << c.what;
        }
    }
}

TEST_F(HanChecks, WinPoseOnceTheDecisionIsMoreThanThreeHundredFramesOld) {
    struct Case {
        uint16_t decision_frames;
        Expect expect;
    };
    // Forward held: a han not yet posing walks.
    const Case cases[] = {
        {300, {STATE_WALK_FORWARD, 0, M}}, {301, {STATE_WIN, 0, S}}, {DECISION_NOT_YET, {STATE_WALK_FORWARD, 0, M}}};
    for (const Case& c : cases) {
        SetUp();
        Inputs(FWD, 0);
        Battle.decision_frames = c.decision_frames;
        ExpectResult(Offer(han_CheckMove, f), c.expect, "decision frames");
    }
    Battle.decision_frames = DECISION_NOT_YET;
}

TEST_F(HanChecks, AirRulesByCommandStateAndHeight) {
    struct Case {
        const char* what;
        int32_t current;
        int command;  // -1 none
        uint32_t held;
        uint32_t pressed;
        int16_t y;
        bool facing_away;
        bool threat;
        Expect expect;
    };
    const Case cases[] = {
        {"dash command in the fall", STATE_FALL, 0, 0, 0, 6959, false, false, {STATE_AIR_DASH, 0, P}},
        {"dash command in the air guard", STATE_AIR_GUARD, 0, 0, 0, 6000, false, false, {STATE_AIR_DASH, 0, P}},
        {"dash command facing away", STATE_FALL, 0, 0, 0, 6000, true, false, {STATE_AIR_BACK_DASH, 0, P}},
        {"back dash command", STATE_FALL, 5, 0, 0, 6000, false, false, {STATE_AIR_BACK_DASH, 0, P}},
        {"back dash command facing away", STATE_AIR_GUARD, 5, 0, 0, 6000, true, false, {STATE_AIR_DASH, 0, P}},
        {"dash command at 6960", STATE_FALL, 0, UP, UP, 6960, false, false, NOTHING},
        {"dash command in the dash's flight ends the check", STATE_AIR_DASH_FALL, 0, UP, UP, 6000, false, false,
         NOTHING},
        {"air absorb", STATE_AIR_GUARD, 23, 0, 0, 6959, false, false, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {"air jump forward", STATE_FALL, -1, UP | FWD, UP, 6959, false, false, {STATE_AIR_JUMP_FORWARD, 0, T}},
        {"air jump at 6960", STATE_FALL, -1, UP, UP, 6960, false, false, NOTHING},
        {"air guard out of the fall", STATE_FALL, -1, BACK, 0, 7000, false, true, {0, STATE_AIR_GUARD, V}},
        {"air guard out of the dash's flight", STATE_AIR_DASH_FALL, -1, BACK, 0, 7000, false, true,
         {0, STATE_AIR_GUARD, V}},
        {"out of the air guard", STATE_AIR_GUARD, -1, 0, 0, 7000, false, false, {0, STATE_FALL, V}},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y, c.current);
        Inputs(c.held, c.pressed);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        if (c.facing_away) FaceAway();
        if (c.threat) Threatened();
        ExpectResult(Offer(han_CheckJump, f), c.expect, c.what);
    }
}

TEST_F(HanChecks, NoAirJumpFromHighUpUnderTheFreePowerUp) {
    struct Case {
        int32_t mode;
        int16_t y;
        Expect expect;
    };
    const Case cases[] = {{POWER_UP_FREE, 3800, NOTHING},
                          {POWER_UP_FREE, 3801, {STATE_AIR_JUMP_UP, 0, T}},
                          {POWER_UP_NONE, 3800, {STATE_AIR_JUMP_UP, 0, T}}};
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        f->power_up_mode = c.mode;
        Inputs(UP, UP);
        ExpectResult(Offer(han_CheckJump, f), c.expect, "air jump");
    }
}

TEST_F(HanChecks, CommandNormalsByStick) {
    struct Case {
        const char* what;
        Check check;
        uint8_t airborne;
        uint32_t held;
        Expect expect;
    };
    const Case cases[] = {
        {"down-forward + C", han_CheckCommandNormal, GROUND, DOWN | FWD, {STATE_COMMAND_NORMAL_1, 0, M}},
        {"forward + C", han_CheckCommandNormal, GROUND, FWD, NOTHING},
        {"down + C in the air", han_CheckAirCommandNormal, AIR, DOWN, {0, STATE_COMMAND_NORMAL_2, P}},
        {"down-forward + C in the air", han_CheckAirCommandNormal, AIR, DOWN | FWD, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.airborne == AIR) InTheAir(6000);
        Inputs(c.held | C, C);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// ---- the special, EX and super checks ----

TEST_F(HanChecks, SummonLatchSkipsItsCommandWhileALiveObjectEndsTheCheck) {
    struct Case {
        const char* what;
        uint8_t latch_14;
        int32_t object;  // 0 none
        Expect expect;
    };
    // Commands 24, 25 and 16 ready together.
    const Case cases[] = {
        {"nothing out", 0, 0, {HAN_SUMMON_WEAK, 0, M}},
        {"latch set, no object: 24 skipped, 25 fires", 1, 0, {HAN_SUMMON_STRONG, 0, M}},
        {"object 171 out: nothing, not even 16", 0, HAN_OBJ_SUMMON_WEAK, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->fighter_flags[FIGHTER_FLAG_SUMMON_LATCH_FIRST] = c.latch_14;
        if (c.object != 0) Spawn(c.object);
        Ready({24, 25, 16});
        ExpectResult(Offer(han_CheckSpecial, f), c.expect, c.what);
        if (c.expect.flags == 0) {
            EXPECT_NE(f->commands[16].ready, 0) << "the group is not spent";
        }
    }
}

TEST_F(HanChecks, CCommandsAreEXFromOneThousandPower) {
    struct Case {
        int command;
        int32_t special;
        int32_t ex;
    };
    const Case cases[] = {{18, HAN_AIMED_STRONG, HAN_AIMED_EX},
                          {26, HAN_SUMMON_STRONG, HAN_SUMMON_EX},
                          {29, HAN_ANTI_AIR_STRONG, HAN_ANTI_AIR_EX},
                          {22, HAN_SHOT_STRONG, HAN_SHOT_EX},
                          {32, HAN_CHARGE_STRONG, HAN_CHARGE_EX}};
    for (const Case& c : cases) {
        for (uint16_t power : {999, 1000}) {
            SetUp();
            f->power = power;
            f->commands[c.command].ready = 5;
            // The EX check is offered first; without the power the special takes the command.
            TransitionResult r = Offer(han_CheckExSpecial, f);
            if (r.flags == 0) r = Offer(han_CheckSpecial, f);
            ExpectResult(r, {power >= 1000 ? c.ex : c.special, 0, M}, "C command");
            EXPECT_EQ(f->power, power) << "the check spends nothing";
        }
    }
    SetUp();
    InTheAir(6000);
    f->power = 1000;
    f->commands[18].ready = 5;
    ExpectResult(Offer(han_CheckExSpecial, f), {HAN_AIR_AIMED_EX, 0, S}, "air EX");
}

TEST_F(HanChecks, FlyingRushIsReAimedByItsButtonWithoutATransition) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        bool facing_away;
        int32_t aim;  // the aim afterwards; it was 9 before
    };
    constexpr int32_t BEFORE = 9;
    const Case cases[] = {
        {"up", HAN_AIMED_WEAK, UP, A, false, AIM_UP},
        {"up-forward", HAN_AIR_AIMED_WEAK, UP | FWD, A, false, AIM_UP_FORWARD},
        {"up-forward facing away", HAN_AIMED_WEAK, UP | FWD, A, true, AIM_UP_BACK},
        {"down-back", HAN_AIMED_STRONG, DOWN | BACK, B, false, AIM_DOWN_BACK},
        {"forward facing away", HAN_AIR_AIMED_STRONG, FWD, B, true, AIM_BACK},
        {"down", HAN_AIMED_WEAK, DOWN, A, true, AIM_DOWN},
        {"up and down together", HAN_AIMED_WEAK, UP | DOWN, A, false, BEFORE},
        {"neutral stick", HAN_AIMED_WEAK, NEUTRAL, A, false, BEFORE},
        {"the other button", HAN_AIMED_STRONG, UP, A, false, BEFORE},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.locals[RUSH_AIM_LOCAL] = BEFORE;
        if (c.facing_away) FaceAway();
        Inputs(c.held | c.pressed, c.pressed);
        Ready({16, 24});
        ExpectResult(Offer(han_CheckSpecial, f), NOTHING, c.what);
        EXPECT_EQ(f->state.locals[RUSH_AIM_LOCAL], c.aim) << c.what;
    }
    // The EX rushes steer with C.
    for (int32_t current : {HAN_AIMED_EX, HAN_AIR_AIMED_EX}) {
        SetUp();
        f->state.current = current;
        f->power = 9000;
        Inputs(DOWN | FWD | C, C);
        Ready({18});
        ExpectResult(Offer(han_CheckExSpecial, f), NOTHING, "EX rush");
        EXPECT_EQ(f->state.locals[RUSH_AIM_LOCAL], AIM_DOWN_FORWARD) << current;
    }
}

TEST_F(HanChecks, SuperStartsWithThePowerAndCStopsTheRoulette) {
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
        {"C while the roulette spins", STATE_SUPER_1, 2, 9000, false, NOTHING, 1},
        {"C in another phase of the super", STATE_SUPER_1, 1, 9000, false, NOTHING, 255},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.variant = c.variant;
        f->power = c.power;
        if (c.roulette_out) Spawn(HAN_OBJ_ROULETTE);
        Inputs(C, C);
        Ready({65});
        ExpectResult(Offer(han_CheckSuper, f), c.expect, c.what);
        EXPECT_EQ(f->fighter_flags[FIGHTER_FLAG_ROULETTE_STOP], c.stop) << c.what;
    }
}

}  // namespace
