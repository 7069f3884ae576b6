// ray's action dispatcher and own checks, rule by rule: which state each asks
// for in which form, and where a check stops with nothing.

#include "engine/gauges.h"
#include "fighters/check_fixture.h"
#include "fighters/ray/ray.h"
#include "shell/input.h"

namespace {

using namespace check_test;

constexpr int32_t F1ST = RAY_FIRST_FORM;
constexpr int32_t F2ND = RAY_SECOND_FORM;
constexpr uint32_t ALL_LINES = 0x3fff;

class RayChecks : public ChecksOf<FIGHTER_RAY> {
protected:
    TransitionResult Offer(Check check) { return check_test::Offer(check, f); }

    // Straight into ray's dispatcher, kinds past the last included.
    TransitionResult Offer(int kind) {
        TransitionResult r = {0, 0, 0};
        ray_CheckAction(f, (uint8_t)kind, &r);
        return r;
    }
};

TEST_F(RayChecks, KindsWithoutACheckGiveNothingWhateverIsPressed) {
    // Everything held and pressed, every command ready, power full: a kind
    // that reached a check would find something to give.
    Inputs(ALL_LINES, ALL_LINES);
    for (CommandState& c : f->commands) c.ready = 5;
    f->power = 9000;
    for (int kind : {9, 10, 11, -1, 24, 127}) {
        ExpectResult(Offer(kind), NOTHING, "kind");
        EXPECT_EQ(f->state.current, STATE_STAND);
    }
}

TEST_F(RayChecks, DButtonByFormPlaceAndState) {
    struct Case {
        const char* what;
        int32_t form;
        uint8_t airborne;
        int32_t state;
        uint32_t held;
        int kind;
        Expect expect;
    };
    const Case cases[] = {
        {"neutral D in the toss: the end, through B", F1ST, GROUND, STATE_HEAL, NEUTRAL, 15, {0, 101, 3}},
        {"neutral D standing, first form", F1ST, GROUND, STATE_STAND, NEUTRAL, 15, {100, 0, 11}},
        {"neutral D standing, second form", F2ND, GROUND, STATE_STAND, NEUTRAL, 15, {100, 0, 11}},
        {"second form in the air: the motion goes on", F2ND, AIR, STATE_FALL, NEUTRAL, 15, {100, 0, 9}},
        {"second form in the air in 100: again", F2ND, AIR, STATE_HEAL, NEUTRAL, 15, {100, 0, 9}},
        {"first form in the air: nothing", F1ST, AIR, STATE_FALL, NEUTRAL, 15, NOTHING},
        {"down-back + D: no D move", F1ST, GROUND, STATE_STAND, DOWN | BACK, 15, NOTHING},
        {"down-back + D: the back dodge", F1ST, GROUND, STATE_STAND, DOWN | BACK, 0, {51, 0, 13}},
        {"forward + D: the forward dodge", F2ND, GROUND, STATE_STAND, FWD, 0, {50, 0, 13}},
        // Neither forward nor back: no dodge, the ground move goes on (to standing up).
        {"D alone while crouching", F1ST, GROUND, STATE_CROUCH, 0, 0, {STATE_STAND_UP, 0, 13}},
    };
    for (const Case& c : cases) {
        SetRayForm(f, c.form);
        f->airborne = c.airborne;
        f->pos_y = c.airborne ? 6000 : 7599;
        f->state.current = c.state;
        Inputs(c.held, D);
        ExpectResult(Offer(c.kind), c.expect, c.what);
    }
}

TEST_F(RayChecks, AirDodgeEndsTheJumpCheckWhenDIsPressedHighEnough) {
    struct Case {
        const char* what;
        int16_t y;
        int32_t state;
        uint32_t held;
        Expect expect;
    };
    const Case cases[] = {
        {"forward dodge from a fall", 6000, STATE_FALL, UP * 0, {52, 0, 11}},
        {"back dodge from the air guard", 6000, STATE_AIR_GUARD, BACK, {53, 0, 11}},
        // Up held with D is an air jump, not a dodge.
        {"up + D: the air jump", 6000, STATE_FALL, UP, {13, 0, 9}},
        // Too low: neither dodge nor anything else from D.
        {"too low", 6960, STATE_FALL, 0, NOTHING},
        // In another air state D ends the check with nothing, even with up pressed.
        {"air normal: D ends the check", 6000, STATE_AIR_A, 0, NOTHING},
    };
    for (const Case& c : cases) {
        InTheAir(c.y);
        f->state.current = c.state;
        Inputs(c.held, D | (c.held & UP));
        ExpectResult(Offer(ACTION_KIND_JUMP), c.expect, c.what);
    }
}

TEST_F(RayChecks, DiveOnlyInTheFirstFormAboveTheAttackCeiling) {
    struct Case {
        int32_t form;
        int16_t y;
        uint32_t held;
        Expect expect;
    };
    const Case cases[] = {
        {F1ST, 7279, DOWN, {0, 94, 11}},
        {F1ST, 7280, DOWN, NOTHING},
        {F2ND, 7279, DOWN, NOTHING},
        {F1ST, 7279, DOWN | LEFT, NOTHING},  // a direction held with down is not the dive
    };
    for (const Case& c : cases) {
        InTheAir(c.y);
        SetRayForm(f, c.form);
        Inputs(c.held, C);
        ExpectResult(Offer(ACTION_KIND_COMMAND_NORMAL_1), c.expect, "dive");
    }
    // Down + C in the second form falls through to the air C.
    InTheAir(7000);
    SetRayForm(f, RAY_SECOND_FORM);
    Inputs(DOWN, C);
    ExpectResult(Offer(ACTION_KIND_COMMAND_NORMAL_1), NOTHING, "second form");
    ExpectResult(Offer(ACTION_KIND_C), {0, STATE_AIR_C, 1}, "second form");
}

TEST_F(RayChecks, SpecialsByFormAndTheirObjects) {
    struct Case {
        const char* what;
        int32_t form;
        uint8_t airborne;
        int ready[2];
        int32_t alive;  // ray's object out on the field; 0 none
        Expect expect;
    };
    const Case cases[] = {
        {"jump toss", F1ST, GROUND, {16, 0}, 0, {109, 0, 13}},
        // Its object still out: nothing, and the slide of command 20 is not tried.
        {"jump toss blocked", F1ST, GROUND, {16, 20}, RAY_OBJ_JUMP_TOSS_WEAK, NOTHING},
        {"slide alone", F1ST, GROUND, {20, 0}, RAY_OBJ_JUMP_TOSS_WEAK, {106, 0, 13}},
        {"leap comes before the toss", F1ST, GROUND, {63, 16}, 0, {103, 0, 13}},
        {"ground toss blocked", F1ST, GROUND, {25, 16}, RAY_OBJ_GROUND_TOSS_STRONG, NOTHING},
        {"second form: object does not matter", F2ND, GROUND, {16, 0}, RAY_OBJ_JUMP_TOSS_WEAK, {115, 0, 13}},
        {"second form leap", F2ND, GROUND, {26, 0}, 0, {104, 0, 13}},
        {"second form has no slide", F2ND, GROUND, {20, 0}, 0, NOTHING},
        {"air toss", F1ST, AIR, {17, 0}, 0, {119, 0, 9}},
        {"air toss blocked", F1ST, AIR, {17, 0}, RAY_OBJ_JUMP_TOSS_STRONG, NOTHING},
        {"no air specials in the second form", F2ND, AIR, {16, 0}, 0, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        SetRayForm(f, c.form);
        if (c.airborne == AIR) InTheAir(6000);
        Ready(c.ready);
        if (c.alive != 0) Spawn(c.alive);
        ExpectResult(Offer(ray_CheckSpecial), c.expect, c.what);
    }
}

TEST_F(RayChecks, ExSpecialsByPowerStateAndObjects) {
    struct Case {
        const char* what;
        int32_t form;
        int16_t power;
        int32_t state;
        int ready[3];
        int32_t alive;
        Expect expect;
    };
    const Case cases[] = {
        // Too little power for 114: the check goes on to command 18.
        {"900 power goes on", F1ST, 900, STATE_STAND, {26, 18, 0}, 0, NOTHING},
        {"1000 power, toss EX", F1ST, 1000, STATE_STAND, {26, 18, 0}, 0, {114, 0, 13}},
        // Its object out: nothing, and command 18 is not tried.
        {"1000 power, object 48 out", F1ST, 1000, STATE_STAND, {26, 18, 0}, RAY_OBJ_GROUND_TOSS_EX, NOTHING},
        {"already in 114: on to 111", F1ST, 1000, 114, {26, 18, 0}, 0, {111, 0, 13}},
        {"slide EX needs 2000", F1ST, 1500, STATE_STAND, {22, 0, 0}, 0, NOTHING},
        {"slide EX", F1ST, 2000, STATE_STAND, {22, 0, 0}, 0, {108, 0, 13}},
        {"leaping grab EX", F2ND, 1000, STATE_STAND, {26, 0, 0}, 0, {105, 0, 13}},
        {"dash strike EX", F2ND, 1000, STATE_STAND, {18, 0, 0}, 0, {117, 0, 13}},
    };
    for (const Case& c : cases) {
        SetUp();
        SetRayForm(f, c.form);
        f->power = c.power;
        f->state.current = c.state;
        Ready(c.ready);
        if (c.alive != 0) Spawn(c.alive);
        ExpectResult(Offer(ray_CheckExSpecial), c.expect, c.what);
    }
}

TEST_F(RayChecks, SuperCountsCPressesInsideItself) {
    f->power = 3000;
    Ready({84});
    Inputs(0, C);
    ExpectResult(Offer(ray_CheckSuper), {130, 0, 13}, "super");

    f->state.current = STATE_SUPER_1;
    f->fighter_flags[RAY_FLAG_C_COUNT] = 0;
    for (int i = 0; i < 5; ++i) ExpectResult(Offer(ray_CheckSuper), NOTHING, "counting");
    EXPECT_EQ(RayCCount(f), 5);
    // Not pressed, or in the air: not counted.
    Inputs(C, 0);
    Offer(ray_CheckSuper);
    Inputs(0, C);
    f->airborne = AIR;
    Offer(ray_CheckSuper);
    EXPECT_EQ(RayCCount(f), 5);
}

TEST_F(RayChecks, PowerUpNeedsTheCommandPowerAndNoPowerUpRunning) {
    Ready({19});
    f->power = 999;
    ExpectResult(Offer(ACTION_KIND_POWER_UP), NOTHING, "999 power");
    f->power = 1000;
    f->power_up_mode = POWER_UP_AFTER;
    ExpectResult(Offer(ACTION_KIND_POWER_UP), NOTHING, "after-phase");
    f->power_up_mode = POWER_UP_NONE;
    ExpectResult(Offer(ACTION_KIND_POWER_UP), {102, 0, 11}, "power-up");
}

}  // namespace
