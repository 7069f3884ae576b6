// mar's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, where a check stops with nothing, and the moves
// refused while their object is out.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/mar/mar.h"

namespace {

using namespace check_test;

class MarChecks : public CheckFight {
protected:
    MarChecks() : CheckFight(FIGHTER_MAR) {}

    void InTheAir(int16_t y, int32_t current = STATE_FALL) { InTheAirWithDashes(y, current, 1); }
};

// ---- movement (kind 0) ----

TEST_F(MarChecks, GuardCancelTakesTheAbsorbStanceOutOfGuardStun) {
    struct Case {
        int32_t current;
        uint8_t airborne;
        int16_t y;
        Expect expect;
    };
    const Case cases[] = {
        {STATE_STAND_GUARD_IMPACT, GROUND, 7599, {STATE_ABSORB_STANCE, 0, M}},
        {STATE_CROUCH_GUARD_STUN, GROUND, 7599, {STATE_ABSORB_STANCE, 0, M}},
        {STATE_AIR_GUARD_STUN, AIR, 6959, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {STATE_AIR_GUARD_IMPACT, AIR, 6960, NOTHING},
        {STATE_STAND_GUARD, GROUND, 7599, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->airborne = c.airborne;
        f->pos_y = c.y;
        f->commands[23].ready = 5;
        TransitionResult r = {0, 0, 0};
        mar_CheckAction(f, ACTION_KIND_GUARD_CANCEL, &r);
        ExpectResult(r, c.expect, "guard cancel");
    }
}

// ---- jump (kind 1) ----

TEST_F(MarChecks, AirDashAndAbsorbNeedTheirAirMoveLeft) {
    InTheAir(6000);
    f->commands[0].ready = 5;
    SetAirMoveCounts(f, 1, 0, 1, 1);  // the air dash used
    ExpectResult(Offer(mar_CheckJump, f), NOTHING, "no air dash left");
    f->commands[0].ready = 0;
    f->commands[23].ready = 5;
    SetAirMoveCounts(f, 1, 1, 0, 1);  // the air normal used
    ExpectResult(Offer(mar_CheckJump, f), NOTHING, "no air normal left");
}

// ---- crouch B, command normal, power-up (kinds 6, 8, 16) ----

TEST_F(MarChecks, MovesRefusedWhileTheirObjectIsOut) {
    struct Case {
        const char* what;
        Check check;
        uint32_t held;
        uint32_t pressed;
        int32_t object;  // out on the field, 0 none
        Expect expect;
    };
    const Case cases[] = {
        {"crouch B", mar_CheckCrouchB, DOWN, B, 0, {STATE_CROUCH_B, 0, M}},
        {"crouch B, a burst out", mar_CheckCrouchB, DOWN, B, MAR_OBJ_CROUCH_BURST, NOTHING},
        {"crouch B, a shot out", mar_CheckCrouchB, DOWN, B, MAR_OBJ_COMMAND_SHOT, {STATE_CROUCH_B, 0, M}},
        {"back + C", mar_CheckCommandNormal1, BACK, C, 0, {STATE_COMMAND_NORMAL_1, 0, M}},
        {"back + C, a shot out", mar_CheckCommandNormal1, BACK, C, MAR_OBJ_COMMAND_SHOT, NOTHING},
        {"back + C, a struck shot out", mar_CheckCommandNormal1, BACK, C, MAR_OBJ_SHOT_FALLING, NOTHING},
        {"back + C, a throw shot out",
         mar_CheckCommandNormal1,
         BACK,
         C,
         MAR_OBJ_THROW_SHOT,
         {STATE_COMMAND_NORMAL_1, 0, M}},
        {"down-back + C", mar_CheckCommandNormal1, BACK | DOWN, C, 0, NOTHING},
        {"forward + C", mar_CheckCommandNormal1, FWD, C, 0, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        Inputs(c.held, c.pressed);
        if (c.object != 0) Spawn(c.object);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// ---- specials, EX specials and super (kinds 17, 18, 19) ----

struct SpecialCase {
    const char* what;
    Check check;
    int ready[3];
    uint16_t power;
    int32_t current;
    int32_t object;  // out on the field, 0 none
    Expect expect;
};

TEST_F(MarChecks, GroundSpecialRowsInOrder) {
    const SpecialCase cases[] = {
        {"charge rush before every other", mar_CheckSpecial, {30, 24, 16}, 0, STATE_STAND, 0, {106, 0, M}},
        {"charge rush with C", mar_CheckSpecial, {32}, 0, STATE_STAND, 0, {107, 0, M}},
        {"high blast weak", mar_CheckSpecial, {24, 16}, 0, STATE_STAND, 0, {118, 0, M}},
        {"high blast weak out: nothing, blast untried",
         mar_CheckSpecial,
         {24, 16},
         0,
         STATE_STAND,
         MAR_OBJ_HIGH_BLAST_WEAK,
         NOTHING},
        {"high blast strong with C, its blast out",
         mar_CheckSpecial,
         {26},
         0,
         STATE_STAND,
         MAR_OBJ_HIGH_BLAST_STRONG,
         NOTHING},
        {"blast strong with C", mar_CheckSpecial, {18}, 0, STATE_STAND, 0, {104, 0, M}},
        {"blast weak with a strong blast out",
         mar_CheckSpecial,
         {16},
         0,
         STATE_STAND,
         MAR_OBJ_BLAST_STRONG,
         {103, 0, M}},
        {"command throw before the spin", mar_CheckSpecial, {67, 21}, 0, STATE_STAND, 0, {116, 0, M}},
        {"spin, from itself", mar_CheckSpecial, {20}, 0, 109, 0, {109, 0, M}},
        {"EX rush first", mar_CheckExSpecial, {32, 26, 18}, 1000, STATE_STAND, 0, {108, 0, M}},
        {"EX rush not from itself: the next", mar_CheckExSpecial, {32, 26}, 1000, 108, 0, {120, 0, M}},
        {"EX blast out", mar_CheckExSpecial, {18, 22}, 1000, STATE_STAND, MAR_OBJ_BLAST_EX, NOTHING},
        {"EX short of power", mar_CheckExSpecial, {22}, 999, STATE_STAND, 0, NOTHING},
        {"EX spin", mar_CheckExSpecial, {22}, 1000, STATE_STAND, 0, {111, 0, M}},
        {"super", mar_CheckSuper, {65}, 3000, STATE_STAND, 0, {STATE_SUPER_1, 0, M}},
        {"super short of power", mar_CheckSuper, {65}, 2999, STATE_STAND, 0, NOTHING},
        {"super, its burst out", mar_CheckSuper, {65}, 9000, STATE_STAND, MAR_OBJ_SUPER_BURST, NOTHING},
        {"super not from itself", mar_CheckSuper, {65}, 9000, STATE_SUPER_1, 0, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->power = c.power;
        if (c.object != 0) Spawn(c.object);
        Ready(c.ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(MarChecks, AirSpecialRowsAboveTheLowLine) {
    const SpecialCase cases[] = {
        {"air spin", mar_CheckSpecial, {21}, 0, STATE_FALL, 0, {113, 0, P}},
        {"no blast in the air", mar_CheckSpecial, {16}, 0, STATE_FALL, 0, NOTHING},
        {"air EX spin", mar_CheckExSpecial, {22}, 1000, STATE_FALL, 0, {114, 0, P}},
        {"air EX spin not from itself", mar_CheckExSpecial, {22}, 1000, 114, 0, NOTHING},
        {"no super in the air", mar_CheckSuper, {65}, 9000, STATE_FALL, 0, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        for (int16_t y : {7279, 7280}) {
            SetUp();
            InTheAir(y);
            f->state.current = c.current;
            f->power = c.power;
            Ready(c.ready);
            ExpectResult(Offer(c.check, f), y < 7280 ? c.expect : NOTHING, c.what);
        }
    }
}

}  // namespace
