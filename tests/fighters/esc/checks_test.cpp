// esc's action checks, called directly: the special and EX rules with their
// power and objects, the moves the ground and jump checks refuse.

#include <gtest/gtest.h>

#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/esc/esc.h"
#include "fighters/esc/esc_states.h"

namespace {

using namespace check_test;

class EscChecks : public CheckFight {
protected:
    EscChecks() : CheckFight(FIGHTER_ESC) {}

    // Own gives f a live object of `kind` at 8000,7000. Kind 0 spawns nothing, so a case's
    // two-entry list can hold a single kind. A failed spawn marks the test failed.
    void Own(int32_t kind) {
        if (kind != 0) ASSERT_NE(SpawnObject(f, kind, 0, 0, 8000, 7000, 1), nullptr);
    }
};

TEST_F(EscChecks, CommandsWithCTakeTheExVersionFromAThousandPower) {
    struct Case {
        int command;
        uint16_t power;
        Expect ex;
        Expect special;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {65, 999,  NOTHING,                                  {ESC_COMMAND_THROW_STRONG, 0, CHECK_SAVE_TURN}, "half circle, 999"},
        {65, 1000, {ESC_COMMAND_THROW_EX, 0, CHECK_SAVE_TURN}, {ESC_COMMAND_THROW_STRONG, 0, CHECK_SAVE_TURN}, "half circle, 1000"},
        {26, 999,  NOTHING,                                  {ESC_PROJECTILE_STRONG, 0, CHECK_SAVE_TURN},   "dragon punch, 999"},
        {26, 1000, {ESC_PROJECTILE_EX, 0, CHECK_SAVE_TURN},    {ESC_PROJECTILE_STRONG, 0, CHECK_SAVE_TURN},   "dragon punch, 1000"},
        {18, 1000, {ESC_LAUNCHER_EX, 0, CHECK_SAVE_TURN},      {ESC_LAUNCHER_STRONG, 0, CHECK_SAVE_TURN},     "quarter forward, 1000"},
        {22, 999,  NOTHING,                                  {ESC_COUNTER_STRONG, 0, CHECK_SAVE_TURN},      "quarter back, 999"},
        {22, 1000, {ESC_COUNTER_EX, 0, CHECK_SAVE_TURN},       {ESC_COUNTER_STRONG, 0, CHECK_SAVE_TURN},      "quarter back, 1000"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Power is set before the command is readied because the EX check reads it. 999 and 1000
        // sit on either side of the EX threshold.
        f->power = c.power;
        Ready({c.command});
        // Example: command 26 at 1000 power gives ESC_PROJECTILE_EX from the EX check, yet the
        // plain check below still gives ESC_PROJECTILE_STRONG. The two checks are separate offers
        // for the same command.
        ExpectResult(Offer(esc_CheckExSpecial, f), c.ex, c.what);
        // The command is readied again so the plain check gets its own readying and does not
        // depend on what the EX check left.
        Ready({c.command});
        ExpectResult(Offer(esc_CheckSpecial, f), c.special, c.what);
    }
}

TEST_F(EscChecks, LiveShotsRefuseTheirOwnCommandAndEndTheCheck) {
    struct Case {
        int32_t live[2];
        int command;
        uint16_t power;
        Check check;
        Expect expect;
        const char* what;
    };
    // clang-format off
    const Case cases[] = {
        {{ESC_OBJ_SHOT_EX, 0},                    26, 1000, esc_CheckExSpecial, NOTHING, "239 out: no EX shot"},
        {{ESC_OBJ_SHOT_EX, 0},                    26, 1000, esc_CheckSpecial,   {ESC_PROJECTILE_STRONG, 0, CHECK_SAVE_TURN}, "239 out: 107 instead"},
        {{ESC_OBJ_SHOT_EX, ESC_OBJ_SHOT_STRONG},  26, 1000, esc_CheckSpecial,   NOTHING, "238 out too: nothing"},
        {{ESC_OBJ_SHOT_WEAK, 0},                  24, 0,    esc_CheckSpecial,   NOTHING, "237 refuses 106"},
        {{ESC_OBJ_SHOT_WEAK, 0},                  25, 0,    esc_CheckSpecial,   {ESC_PROJECTILE_STRONG, 0, CHECK_SAVE_TURN}, "237 leaves 107"},
        {{ESC_OBJ_SHOT_STRONG, 0},                24, 0,    esc_CheckSpecial,   {ESC_PROJECTILE_WEAK, 0, CHECK_SAVE_TURN}, "238 leaves 106"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // Each case calls SetUp by hand so objects spawned in one case are not live in the next.
        SetUp();
        // Both entries are passed to Own, which skips the zero entries.
        for (int32_t kind : c.live) Own(kind);
        f->power = c.power;
        Ready({c.command});
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
    // A blocked command ends the check: a lower rule's command is not tried.
    SetUp();
    Own(ESC_OBJ_SHOT_WEAK);
    // With 24 and 16 both ready, the live weak shot refuses 24 and the result stays NOTHING, so 16
    // is never reached.
    Ready({24, 16});
    ExpectResult(Offer(esc_CheckSpecial, f), NOTHING, "237 out with 16 ready too");
}

TEST_F(EscChecks, MovesTheGroundAndJumpChecksRefuse) {
    // Back held in a dash with the opponent behind: the dash goes on.
    f->state.current = STATE_DASH;
    // FaceAway puts the opponent behind f, so the held back points toward it. The next case,
    // facing the opponent, is the contrast.
    FaceAway();
    Inputs(BACK, 0);
    ExpectResult(Offer(esc_CheckGroundMove, f), NOTHING, "back in a crossed-over dash");
    // Facing the opponent, back in a dash walks back.
    SetUp();
    f->state.current = STATE_DASH;
    Inputs(BACK, 0);
    ExpectResult(Offer(esc_CheckGroundMove, f), {STATE_WALK_BACK, 0, CHECK_SAVE_TURN}, "back in a dash");

    // The air guard comes out of a plain fall only.
    struct Case {
        int32_t variant;
        Expect expect;
    };
    // Variants 0 and 4 give STATE_AIR_GUARD as a CHECK_VALID result in the second field, while
    // variants 5 and 6 give nothing.
    const Case falls[] = {
        {0, {0, STATE_AIR_GUARD, CHECK_VALID}}, {4, {0, STATE_AIR_GUARD, CHECK_VALID}}, {5, NOTHING}, {6, NOTHING}};
    for (const Case& c : falls) {
        SetUp();
        // Every case is airborne at 7000, threatened and holding back, so only the fall's variant
        // differs between cases.
        InTheAir(7000);
        f->state.variant = c.variant;
        Threatened();
        Inputs(BACK, 0);
        ExpectResult(Offer(esc_CheckJump, f), c.expect, "air guard by the fall's variant");
    }

    // Kind 11 is nobody's.
    SetUp();
    Inputs(FWD, B);
    // The result is zeroed first, so NOTHING is what is seen when the call sets no field.
    TransitionResult r = {0, 0, 0};
    // Called through esc_CheckAction rather than Offer so that the kind can be given directly.
    esc_CheckAction(f, ACTION_KIND_AIR_COMMAND_NORMAL, &r);
    ExpectResult(r, NOTHING, "kind 11");
}

TEST_F(EscChecks, SupersNeedPowerAndNoLiveBurst) {
    // 3000 is just enough power, and the 2999 case below is one short. A granted super returns
    // CHECK_STOP_TURN, unlike the specials' CHECK_SAVE_TURN.
    f->power = 3000;
    Ready({84});
    ExpectResult(Offer(esc_CheckSuper, f), {ESC_SUPER, 0, CHECK_STOP_TURN}, "on the ground");
    // With the burst spawned and the command readied again, the same power no longer gets the
    // super.
    Own(ESC_OBJ_BURST);
    Ready({84});
    ExpectResult(Offer(esc_CheckSuper, f), NOTHING, "a burst still out");
    // SetUp removes the burst, so only the power decides the last case.
    SetUp();
    f->power = 2999;
    Ready({84});
    ExpectResult(Offer(esc_CheckSuper, f), NOTHING, "2999 power");
}

}  // namespace
