// tig's own action checks, rule by rule: which state each asks for, where a
// check gives nothing (so the scan goes on to lower kinds), the stacking
// power-up's limits, and the follow-up choice the special check records.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "engine/transitions.h"
#include "fighters/check_fixture.h"
#include "fighters/tig/tig.h"

namespace {

using namespace check_test;

class TigChecks : public CheckFight {
protected:
    TigChecks() : CheckFight(FIGHTER_TIG) {}

    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 3, 5, f->pos_x, f->pos_y, f->facing), nullptr); }
};

// ---- movement (kind 0) ----

TEST_F(TigChecks, CrouchGuardingUnderThreatLetsTheScanReachTheCrouchingA) {
    // Kind 0 gives nothing in 61, so the pass goes on down to kind 5.
    f->state.current = STATE_CROUCH_GUARD;
    Threatened();
    Inputs(DOWN | BACK | A, A);
    CloseActionWindows(f->action_windows);
    f->action_windows[ACTION_KIND_MOVE] = 1;
    f->action_windows[ACTION_KIND_CROUCH_A] = 1;
    RunTransitions(f);
    EXPECT_EQ(f->state.pending_a, STATE_CROUCH_A);
}

// ---- jump (kind 1) ----

TEST_F(TigChecks, AirJumpAndAirGuard) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        int16_t y;
        uint8_t air_normals;
        bool threat;
        Expect expect;
    };
    const Case cases[] = {
        {"up pressed at 6959", STATE_FALL, UP | FWD, UP, 6959, 1, false, {STATE_AIR_JUMP_FORWARD, 0, T}},
        {"up pressed at 6960", STATE_FALL, UP, UP, 6960, 1, false, NOTHING},
        {"up only held", STATE_FALL, UP, 0, 5000, 1, false, NOTHING},
        {"back under threat, falling", STATE_FALL, BACK, 0, 5000, 1, true, {0, STATE_AIR_GUARD, V}},
        {"back under threat, no air normal left", STATE_FALL, BACK, 0, 5000, 0, true, NOTHING},
        {"back under threat in an air normal", STATE_AIR_B, BACK, 0, 5000, 1, true, NOTHING},
        {"back under threat, air-guarding", STATE_AIR_GUARD, BACK, 0, 5000, 1, true, NOTHING},
        {"air guard let go", STATE_AIR_GUARD, 0, 0, 5000, 1, false, {0, STATE_FALL, V}},
        {"up on the ground", STATE_STAND, UP | BACK, 0, 7599, 1, false, {STATE_JUMP_BACK, 0, M}},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.y < 7599) InTheAir(c.y);
        f->state.current = c.current;
        SetAirMoveCounts(f, 1, 0, c.air_normals, 1);
        Inputs(c.held, c.pressed);
        if (c.threat) Threatened();
        ExpectResult(Offer(tig_CheckJump, f), c.expect, c.what);
    }
}

// ---- command normals (kinds 8..10) ----

TEST_F(TigChecks, CommandNormalsOnTheGround) {
    struct Case {
        const char* what;
        Check check;
        uint32_t held;
        uint32_t pressed;
        uint8_t airborne;
        Expect expect;
    };
    const Case cases[] = {
        {"forward + A", tig_CheckCommandNormal1, FWD, A, GROUND, {STATE_COMMAND_NORMAL_1, 0, S}},
        {"up-forward + A", tig_CheckCommandNormal1, FWD | UP, A, GROUND, NOTHING},
        {"forward + A in the air", tig_CheckCommandNormal1, FWD, A, AIR, NOTHING},
        {"forward + B", tig_CheckCommandNormal2, FWD, B, GROUND, {STATE_COMMAND_NORMAL_2, 0, S}},
        {"down-forward + B", tig_CheckCommandNormal2, FWD | DOWN, B, GROUND, NOTHING},
        {"down-forward + C", tig_CheckCommandNormal3, FWD | DOWN, C, GROUND, {STATE_COMMAND_NORMAL_3, 0, S}},
        {"forward + C", tig_CheckCommandNormal3, FWD, C, GROUND, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->airborne = c.airborne;
        Inputs(c.held, c.pressed);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// ---- power-up (kind 16) ----

TEST_F(TigChecks, PowerUpIsFreeAndStacksTenTimesWhileTheFreeModeRuns) {
    struct Case {
        const char* what;
        int32_t mode;
        uint8_t count;
        uint8_t airborne;
        Expect expect;
    };
    const Case cases[] = {
        {"from none", POWER_UP_NONE, 10, GROUND, {STATE_POWER_UP, 0, S}},
        {"first stack", POWER_UP_FREE, 0, GROUND, {STATE_POWER_UP, 0, S}},
        {"tenth stack", POWER_UP_FREE, 9, GROUND, {STATE_POWER_UP, 0, S}},
        {"eleventh", POWER_UP_FREE, 10, GROUND, NOTHING},
        {"in the after-phase", POWER_UP_AFTER, 0, GROUND, NOTHING},
        {"another fighter's mode", POWER_UP_COST_2000, 0, GROUND, NOTHING},
        {"in the air", POWER_UP_NONE, 0, AIR, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = 0;
        f->power_up_mode = c.mode;
        f->fighter_flags[FIGHTER_FLAG_TIG] = c.count;
        f->airborne = c.airborne;
        f->commands[19].ready = 5;
        ExpectResult(Offer(tig_CheckPowerUp, f), c.expect, c.what);
        if (c.expect.flags != 0) EXPECT_EQ(f->commands[19].ready, 0) << "the command group is reset";
    }
}

// ---- specials, EX specials and super (kinds 17, 18, 19) ----

struct SpecialCase {
    const char* what;
    Check check;
    int ready[3];
    uint16_t power;
    int32_t current;
    int32_t object;  // an object of this kind already out; 0 none
    Expect expect;
};

TEST_F(TigChecks, SpecialRowsInOrder) {
    const SpecialCase cases[] = {
        {"burst before the dive", tig_CheckSpecial, {33, 16}, 0, STATE_STAND, 0, {112, 0, M}},
        {"burst out stops the check", tig_CheckSpecial, {33, 16}, 0, STATE_STAND, 229, NOTHING},
        {"strong burst with C", tig_CheckSpecial, {35}, 0, STATE_STAND, 0, {113, 0, M}},
        {"strong burst out", tig_CheckSpecial, {35, 20}, 0, STATE_STAND, 230, NOTHING},
        {"strong dive with C", tig_CheckSpecial, {18}, 0, STATE_STAND, 0, {104, 0, M}},
        {"strong orb with C", tig_CheckSpecial, {29}, 0, STATE_STAND, 0, {116, 0, M}},
        {"weak orb out", tig_CheckSpecial, {27, 20}, 0, STATE_STAND, 233, NOTHING},
        {"chain stops the motion", tig_CheckSpecial, {20}, 0, STATE_STAND, 0, {109, 0, S}},
        {"strong chain with C", tig_CheckSpecial, {22}, 0, STATE_STAND, 0, {110, 0, S}},
        {"EX burst", tig_CheckExSpecial, {35, 18}, 1000, STATE_STAND, 0, {114, 0, M}},
        {"EX burst's second object out", tig_CheckExSpecial, {35, 18}, 1000, STATE_STAND, 232, NOTHING},
        {"EX burst from itself, on to the dive", tig_CheckExSpecial, {35, 18}, 1000, 114, 0, {105, 0, M}},
        {"EX dive not from the air EX dive", tig_CheckExSpecial, {18}, 9000, 108, 0, NOTHING},
        {"EX orb out", tig_CheckExSpecial, {29, 22}, 1000, STATE_STAND, 235, NOTHING},
        {"EX chain", tig_CheckExSpecial, {22}, 1000, STATE_STAND, 0, {111, 0, S}},
        {"EX chain not from itself", tig_CheckExSpecial, {22}, 9000, 111, 0, NOTHING},
        {"EX short of power", tig_CheckExSpecial, {22}, 999, STATE_STAND, 0, NOTHING},
        {"super", tig_CheckSuper, {68}, 3000, STATE_STAND, 0, {130, 0, M}},
        {"super short of power", tig_CheckSuper, {68}, 2999, STATE_STAND, 0, NOTHING},
        {"super with its object out", tig_CheckSuper, {68}, 9000, STATE_STAND, 236, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->power = c.power;
        Ready(c.ready);
        if (c.object != 0) Spawn(c.object);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(TigChecks, AirSpecialsAreTheAirDives) {
    const SpecialCase cases[] = {
        {"air dive", tig_CheckSpecial, {16, 33}, 0, STATE_FALL, 0, {106, 0, S}},
        {"strong air dive with C", tig_CheckSpecial, {18}, 0, STATE_FALL, 0, {107, 0, S}},
        {"no chain in the air", tig_CheckSpecial, {20}, 0, STATE_FALL, 0, NOTHING},
        {"air EX dive", tig_CheckExSpecial, {18}, 1000, STATE_FALL, 0, {108, 0, S}},
        {"no EX chain in the air", tig_CheckExSpecial, {22}, 1000, STATE_FALL, 0, NOTHING},
        {"no super in the air", tig_CheckSuper, {68}, 9000, STATE_FALL, 0, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        SetUp();
        InTheAir(5000);
        f->state.current = c.current;
        f->power = c.power;
        Ready(c.ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(TigChecks, ChainMovesRecordTheFirstFollowUpAndStartNothing) {
    struct Case {
        const char* what;
        uint32_t held;
        uint32_t pressed;
        int circle;      // a ready circle command (55..62), 0 none
        int32_t before;  // the choice already made
        int32_t choice;
    };
    const Case cases[] = {
        {"neutral + A", NEUTRAL, A, 0, 0, 1},
        {"neutral + B", NEUTRAL, B, 0, 0, 2},
        {"neutral + C", NEUTRAL, C, 0, 0, 3},
        {"forward + A", FWD, A, 0, 0, 4},
        {"forward + B", FWD, B, 0, 0, 5},
        {"circle + C", FWD, C, 57, 0, 6},
        {"neutral + A before the circle", NEUTRAL, A, 55, 0, 1},
        {"down + A", DOWN, A, 0, 0, 0},
        {"up-forward + A", FWD | UP, A, 0, 0, 0},
        {"down-forward + B", FWD | DOWN, B, 0, 0, 0},
        {"forward + C", FWD, C, 0, 0, 0},
        {"a second choice", NEUTRAL, A, 0, 2, 2},
    };
    for (int32_t chain : {TIG_CHAIN_WEAK, TIG_CHAIN_STRONG}) {
        for (const Case& c : cases) {
            SetUp();
            f->state.current = chain;
            *tig_FollowUpChoice(&f->state) = c.before;
            Inputs(c.held, c.pressed);
            Ready({16, 20, c.circle});  // special commands ready too: the chain starts none
            ExpectResult(Offer(tig_CheckSpecial, f), NOTHING, c.what);
            EXPECT_EQ(*tig_FollowUpChoice(&f->state), c.choice) << c.what << " in " << chain;
            if (c.choice == 6) EXPECT_EQ(f->commands[c.circle].ready, 0) << "the circle's group is reset";
        }
    }
}

TEST_F(TigChecks, SuperRecordsTheReleaseOfC) {
    struct Case {
        uint32_t held;
        int32_t before;
        int32_t choice;
    };
    const Case cases[] = {{C, 0, 0}, {0, 0, 1}, {A, 0, 1}, {0, 1, 1}};
    for (const Case& c : cases) {
        SetUp();
        f->state.current = TIG_SUPER;
        f->power = 9000;
        *tig_FollowUpChoice(&f->state) = c.before;
        Inputs(c.held, 0);
        Ready({68});
        ExpectResult(Offer(tig_CheckSuper, f), NOTHING, "in the super");
        EXPECT_EQ(*tig_FollowUpChoice(&f->state), c.choice) << c.held;
    }
}

}  // namespace
