// mak's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, where a check stops with nothing, the heights
// that allow the air moves, and the moves refused while their object is out.

#include "engine/gauges.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/mak/mak.h"

namespace {

using namespace check_test;

// Binds the shared check fixture to FIGHTER_MAK, so the check functions below run against a mak
// fighter `f`.
class MakChecks : public CheckFight {
protected:
    MakChecks() : CheckFight(FIGHTER_MAK) {}
};

// ---- jump (kind 1) ----

TEST_F(MakChecks, JumpAndAirRules) {
    // One row per situation: what the fighter is doing, where, and which inputs and flags it has
    // when mak_CheckJump is offered.
    struct Case {
        const char* what;
        int32_t current;
        uint8_t airborne;
        int16_t y;
        int command;  // -1 none
        uint32_t held;
        uint32_t pressed;
        // When set, the row calls Threatened() after the inputs are laid on; the air guard rows
        // need it to start the guard.
        bool threat;
        // When set, the row calls SetAirMoveCounts(f, 1, 0, 0, 1); the absorb and air guard rows
        // then return NOTHING.
        bool no_air_normal;
        Expect expect;
    };
    // 6959 and 6960 bracket the height edge: at 6959 both the absorb and the air jump start, at
    // 6960 neither does. The refused absorb rows press UP as well and still get NOTHING, which
    // shows that a ready but refused absorb ends the check before the air jump rule is tried.
    const Case cases[] = {
        {"up held on the ground", STATE_STAND, GROUND, 7599, -1, UP, 0, false, false, {STATE_JUMP_UP, 0, M}},
        {"up-forward held",
         STATE_WALK_FORWARD,
         GROUND,
         7599,
         -1,
         UP | FWD,
         0,
         false,
         false,
         {STATE_JUMP_FORWARD, 0, M}},
        {"up-back held", STATE_STAND, GROUND, 7599, -1, UP | BACK, 0, false, false, {STATE_JUMP_BACK, 0, M}},
        {"absorb from a fall at 6959", STATE_FALL, AIR, 6959, 23, 0, 0, false, false, {STATE_AIR_ABSORB_STANCE, 0, T}},
        {"absorb from the air guard",
         STATE_AIR_GUARD,
         AIR,
         6000,
         23,
         0,
         0,
         false,
         false,
         {STATE_AIR_ABSORB_STANCE, 0, T}},
        // Ready but refused: the check ends, the air jump is not tried.
        {"absorb from an air normal", STATE_AIR_A, AIR, 6000, 23, UP, UP, false, false, NOTHING},
        {"absorb without an air normal left", STATE_FALL, AIR, 6000, 23, UP, UP, false, true, NOTHING},
        {"absorb at 6960: the air jump is too low as well", STATE_FALL, AIR, 6960, 23, UP, UP, false, false, NOTHING},
        {"air jump at 6959", STATE_FALL, AIR, 6959, -1, UP, UP, false, false, {STATE_AIR_JUMP_UP, 0, T}},
        {"air jump forward", STATE_FALL, AIR, 6000, -1, UP | FWD, UP, false, false, {STATE_AIR_JUMP_FORWARD, 0, T}},
        {"air jump at 6960", STATE_FALL, AIR, 6960, -1, UP, UP, false, false, NOTHING},
        {"up held in the air, not pressed", STATE_FALL, AIR, 6000, -1, UP, 0, false, false, NOTHING},
        {"air guard from a fall", STATE_FALL, AIR, 6000, -1, BACK, 0, true, false, {0, STATE_AIR_GUARD, V}},
        {"air guard without an air normal", STATE_FALL, AIR, 6000, -1, BACK, 0, true, true, NOTHING},
        {"air guard let go", STATE_AIR_GUARD, AIR, 6000, -1, 0, 0, false, false, {0, STATE_FALL, V}},
    };
    for (const Case& c : cases) {
        // Each row starts from SetUp and then sets only the fields it names, so one row's state
        // cannot leak into the next.
        SetUp();
        // Only air rows use y, through InTheAir; ground rows set the state alone, and their 7599
        // is ignored.
        if (c.airborne == AIR) InTheAir(c.y, c.current);
        else f->state.current = c.current;
        if (c.no_air_normal) SetAirMoveCounts(f, 1, 0, 0, 1);
        // The row's command gets ready = 5, the same value the other tests here use to mark a
        // command ready.
        if (c.command >= 0) f->commands[c.command].ready = 5;
        // Held and pressed are separate: "up held in the air, not pressed" holds UP with nothing
        // pressed and gets NOTHING, so the air jump needs a fresh press.
        Inputs(c.held, c.pressed);
        if (c.threat) Threatened();
        ExpectResult(Offer(mak_CheckJump, f), c.expect, c.what);
    }
}

// ---- command normals (kinds 8..10) ----

TEST_F(MakChecks, ForwardAOnTheGroundWhileNoThrownObjectIsOut) {
    struct Case {
        const char* what;
        uint32_t held;
        uint32_t pressed;
        uint8_t airborne;
        bool thrown_out;
        Expect expect;
    };
    // Only plain forward with A pressed this frame starts the move; either diagonal, a held A, the
    // air, or a live thrown object each give NOTHING.
    const Case cases[] = {
        {"forward + A", FWD, A, GROUND, false, {STATE_COMMAND_NORMAL_1, 0, M}},
        {"down-forward + A", FWD | DOWN, A, GROUND, false, NOTHING},
        {"up-forward + A", FWD | UP, A, GROUND, false, NOTHING},
        {"A held, not pressed", FWD | A, 0, GROUND, false, NOTHING},
        {"in the air", FWD, A, AIR, false, NOTHING},
        {"its object still out", FWD, A, GROUND, true, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        // Sets airborne directly rather than through InTheAir, so the height is left as it was.
        f->airborne = c.airborne;
        if (c.thrown_out) Spawn(MAK_OBJ_THROWN);
        Inputs(c.held, c.pressed);
        ExpectResult(Offer(mak_CheckForwardA, f), c.expect, c.what);
    }
}

TEST_F(MakChecks, DivesAboveTheAirAttackCeilingWithAnAirNormalLeft) {
    struct Case {
        const char* what;
        Check check;
        uint32_t held;
        uint32_t pressed;
        int16_t y;
        bool no_air_normal;
        Expect expect;
    };
    // 7279 allows a dive and 7280 does not. Each check answers only its own button with straight
    // down: C pressed to the B check, or down-left with C, gives NOTHING.
    const Case cases[] = {
        {"down + B at 7279", mak_CheckAirDownB, DOWN, B, 7279, false, {0, STATE_COMMAND_NORMAL_2, P}},
        {"down + B at 7280", mak_CheckAirDownB, DOWN, B, 7280, false, NOTHING},
        {"down + C at 7279", mak_CheckAirDownC, DOWN, C, 7279, false, {0, STATE_COMMAND_NORMAL_3, P}},
        {"down + C at 7280", mak_CheckAirDownC, DOWN, C, 7280, false, NOTHING},
        {"down-left + C", mak_CheckAirDownC, DOWN | LEFT, C, 6000, false, NOTHING},
        {"down + C pressed to the B check", mak_CheckAirDownB, DOWN, C, 6000, false, NOTHING},
        {"no air normal left", mak_CheckAirDownB, DOWN, B, 6000, true, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        // InTheAir is called without a state here, unlike in the jump rows.
        InTheAir(c.y);
        if (c.no_air_normal) SetAirMoveCounts(f, 1, 0, 0, 1);
        Inputs(c.held, c.pressed);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
    // Not from the ground.
    SetUp();
    // Without InTheAir, so the B check is offered to a fighter on the ground.
    Inputs(DOWN, B);
    ExpectResult(Offer(mak_CheckAirDownB, f), NOTHING, "on the ground");
}

// ---- specials, EX specials and super (kinds 17..19, not yet offered) ----

TEST_F(MakChecks, GroundSpecialsInOrderAndTheirBlockingObjects) {
    struct Case {
        const char* what;
        // Up to three command numbers, with 0 padding the unused slots.
        int commands[3];
        int32_t object;  // alive, 0 none
        Expect expect;
    };
    // When two commands are ready, the first one named wins (33 over 30, 32 over 26). A live burst
    // of the matching strength ends the check with NOTHING even though a later command such as 30
    // or 16 is ready, while the weak burst does not block 34.
    const Case cases[] = {
        {"33 before 30", {33, 30, 0}, 0, {MAK_PROJECTILE_WEAK, 0, M}},
        // A live burst stops the whole check: no later row fires.
        {"33 with its burst out stops every later row", {33, 30, 16}, MAK_OBJ_BURST_WEAK, NOTHING},
        {"35 with the strong burst out", {35, 18, 0}, MAK_OBJ_BURST_STRONG, NOTHING},
        {"35", {35, 0, 0}, 0, {MAK_PROJECTILE_STRONG, 0, M}},
        {"the weak burst does not stop 34", {34, 0, 0}, MAK_OBJ_BURST_WEAK, {MAK_PROJECTILE_STRONG, 0, M}},
        {"32 before 26", {32, 26, 0}, 0, {MAK_LEAP_GRAB_STRONG, 0, M}},
        {"24 before 16", {24, 16, 0}, 0, {MAK_LEAP_STRIKE_WEAK, 0, M}},
        {"18 before 66", {18, 66, 0}, 0, {MAK_SPECIAL_DASH_STRONG, 0, M}},
        {"68", {68, 0, 0}, 0, {MAK_COMMAND_THROW_STRONG, 0, M}},
    };
    for (const Case& c : cases) {
        SetUp();
        Ready(c.commands);
        // An object of 0 means none is spawned.
        if (c.object != 0) Spawn(c.object);
        ExpectResult(Offer(mak_CheckSpecial, f), c.expect, c.what);
    }
}

TEST_F(MakChecks, AirSpecialsBelowTheCeilingOnly) {
    struct Case {
        int command;
        int16_t y;
        Expect expect;
    };
    // At 7279 an air special starts and at 7280 it does not; command 33, a ground special here,
    // gives nothing in the air.
    const Case cases[] = {{30, 7279, {MAK_AIR_GRAB_WEAK, 0, S}},
                          {18, 6000, {MAK_AIR_SPECIAL_DASH_STRONG, 0, S}},
                          {30, 7280, NOTHING},
                          {33, 6000, NOTHING}};
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        f->commands[c.command].ready = 5;
        ExpectResult(Offer(mak_CheckSpecial, f), c.expect, "air special");
    }
}

TEST_F(MakChecks, ExSpecialsNeedAThousandAndPassOnPastTheirOwnStates) {
    struct Case {
        const char* what;
        int commands[2];
        uint16_t power;
        int32_t current;
        int32_t object;
        Expect expect;
    };
    // The EX check starts at 1000 power and not at 999. When mak is already in
    // MAK_RISING_STRIKE_EX, command 32 is skipped and the check goes on to 18, unlike a live EX
    // burst or held figure, which end it.
    const Case cases[] = {
        {"35 at 1000", {35, 0}, 1000, STATE_STAND, 0, {MAK_PROJECTILE_EX, 0, M}},
        {"35 at 999", {35, 0}, 999, STATE_STAND, 0, NOTHING},
        {"35 with the EX burst out stops 18", {35, 18}, 1000, STATE_STAND, MAK_OBJ_BURST_EX, NOTHING},
        {"32 in 117 passes on to 18", {32, 18}, 1000, MAK_RISING_STRIKE_EX, 0, {MAK_SPECIAL_DASH_EX, 0, M}},
        {"26", {26, 0}, 1000, STATE_STAND, 0, {MAK_LEAP_STRIKE_EX, 0, M}},
        {"68 with a figure out", {68, 0}, 1000, STATE_STAND, MAK_OBJ_FIGURE_HELD, NOTHING},
        {"68", {68, 0}, 1000, STATE_STAND, 0, {MAK_COMMAND_THROW_EX, 0, M}},
    };
    for (const Case& c : cases) {
        SetUp();
        Ready(c.commands);
        f->power = c.power;
        // Sets the current state directly, so a row can begin inside an EX move and test the
        // pass-on rule.
        f->state.current = c.current;
        if (c.object != 0) Spawn(c.object);
        ExpectResult(Offer(mak_CheckExSpecial, f), c.expect, c.what);
    }
    // In the air: 32 before 18, at 1000.
    SetUp();
    InTheAir(6000);
    f->power = 1000;
    // With both commands ready, 32 comes first in the air, giving the air rising strike.
    Ready({32, 18});
    ExpectResult(Offer(mak_CheckExSpecial, f), {MAK_AIR_RISING_STRIKE_EX, 0, S}, "air EX");
}

TEST_F(MakChecks, SuperAtThreeThousandWithoutItsObject) {
    struct Case {
        const char* what;
        uint16_t power;
        int32_t current;
        bool object;
        Expect expect;
    };
    // 3000 power is the edge. Already being in STATE_SUPER_1, or having a live MAK_OBJ_SUPER,
    // refuses the super even at 9000.
    const Case cases[] = {
        {"at 3000", 3000, STATE_STAND, false, {STATE_SUPER_1, 0, M}},
        {"at 2999", 2999, STATE_STAND, false, NOTHING},
        {"in the super", 9000, STATE_SUPER_1, false, NOTHING},
        {"its object out", 9000, STATE_STAND, true, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        // Command 82 is the one the super check reads; every row marks it ready, so only power,
        // state and the object vary.
        f->commands[82].ready = 5;
        f->power = c.power;
        f->state.current = c.current;
        if (c.object) Spawn(MAK_OBJ_SUPER);
        ExpectResult(Offer(mak_CheckSuper, f), c.expect, c.what);
    }
}

}  // namespace
