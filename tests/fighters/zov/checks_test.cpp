// zov's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, where a check stops with nothing, and the
// follow-up choice the special check records.

#include "engine/gauges.h"
#include "fighters/check_fixture.h"
#include "fighters/zov/zov.h"

namespace {

using namespace check_test;

class ZovChecks : public CheckFight {
protected:
    ZovChecks() : CheckFight(FIGHTER_ZOV) {}
};

// ---- jump (kind 1) and the command normals (kinds 8..11) ----

TEST_F(ZovChecks, AirJumpAndAirCommandNormalStopAboveTheirLines) {
    struct Case {
        const char* what;
        Check check;
        uint32_t held;
        uint32_t pressed;
        int16_t y;
        Expect expect;
    };
    const Case cases[] = {
        {"air jump at 6959", zov_CheckJump, UP, UP, 6959, {STATE_AIR_JUMP_UP, 0, T}},
        {"air jump at 6960", zov_CheckJump, UP, UP, 6960, NOTHING},
        {"air command normal at 7279", zov_CheckAirCommandNormal, DOWN, B, 7279, {STATE_AIR_COMMAND_NORMAL, 0, S}},
        {"air command normal at 7280", zov_CheckAirCommandNormal, DOWN, B, 7280, NOTHING},
        {"down-forward + B in the air", zov_CheckAirCommandNormal, DOWN | FWD, B, 6000, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        Inputs(c.held, c.pressed);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(ZovChecks, CommandNormalsOnTheGround) {
    struct Case {
        const char* what;
        Check check;
        uint32_t held;
        uint32_t pressed;
        Expect expect;
    };
    const Case cases[] = {
        {"forward + A", zov_CheckCommandNormal1, FWD, A, {STATE_COMMAND_NORMAL_1, 0, S}},
        {"up-forward + A", zov_CheckCommandNormal1, FWD | UP, A, NOTHING},
        {"down-forward + C", zov_CheckCommandNormal2, FWD | DOWN, C, {STATE_COMMAND_NORMAL_2, 0, S}},
        {"up-down-forward + C", zov_CheckCommandNormal2, FWD | DOWN | UP, C, {STATE_COMMAND_NORMAL_2, 0, S}},
        {"forward + C", zov_CheckCommandNormal2, FWD, C, NOTHING},
        {"forward + B", zov_CheckCommandNormal3, FWD, B, {STATE_COMMAND_NORMAL_3, 0, S}},
        {"down-forward + B", zov_CheckCommandNormal3, FWD | DOWN, B, NOTHING},
        {"down + B on the ground", zov_CheckAirCommandNormal, DOWN, B, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        Inputs(c.held, c.pressed);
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
    Expect expect;
};

TEST_F(ZovChecks, GroundSpecialRowsInOrder) {
    const SpecialCase cases[] = {
        {"command throw before the others", zov_CheckSpecial, {63, 16, 20}, 0, STATE_STAND, {109, 0, M}},
        {"command throw strong with C", zov_CheckSpecial, {65}, 0, STATE_STAND, {110, 0, M}},
        {"in 109, on to the next ready row", zov_CheckSpecial, {63, 64}, 0, 109, {110, 0, M}},
        {"in 109 with only its own row", zov_CheckSpecial, {63}, 0, 109, NOTHING},
        {"charge strike strong with C", zov_CheckSpecial, {18}, 0, STATE_STAND, {104, 0, M}},
        {"wall dive stops the motion", zov_CheckSpecial, {66}, 0, STATE_STAND, {106, 0, S}},
        {"hop strike", zov_CheckSpecial, {20}, 0, STATE_STAND, {115, 0, S}},
        {"hop strike, not in the air strike", zov_CheckSpecial, {20}, 0, 118, NOTHING},
        {"EX command throw first", zov_CheckExSpecial, {65, 18}, 1000, STATE_STAND, {111, 0, M}},
        {"EX short of power", zov_CheckExSpecial, {65}, 999, STATE_STAND, NOTHING},
        {"EX wall dive, not from the air one", zov_CheckExSpecial, {68, 22}, 1000, 114, {117, 0, S}},
        {"super", zov_CheckSuper, {84}, 3000, STATE_STAND, {STATE_SUPER_1, 0, M}},
        {"super short of power", zov_CheckSuper, {84}, 2999, STATE_STAND, NOTHING},
        {"super not from itself", zov_CheckSuper, {84}, 9000, STATE_SUPER_1, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->power = c.power;
        Ready(c.ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(ZovChecks, AirSpecialRowsAboveTheLowLine) {
    const SpecialCase cases[] = {
        {"air wall dive", zov_CheckSpecial, {67}, 0, STATE_FALL, {113, 0, S}},
        {"air strike", zov_CheckSpecial, {20}, 0, STATE_FALL, {118, 0, S}},
        {"air strike, not in the hop strike", zov_CheckSpecial, {20}, 0, 115, NOTHING},
        {"no command throw in the air", zov_CheckSpecial, {63}, 0, STATE_FALL, NOTHING},
        {"air EX strike", zov_CheckExSpecial, {22}, 1000, STATE_FALL, {120, 0, S}},
        {"no super in the air", zov_CheckSuper, {84}, 9000, STATE_FALL, NOTHING},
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

TEST_F(ZovChecks, FollowUpChoiceIsTakenOnceInsideItsWindowAndStartsNothing) {
    struct Case {
        const char* what;
        int32_t current;
        int32_t step;
        int32_t variant;  // before
        uint32_t held;
        uint32_t pressed;
        int32_t chosen;  // after
        bool window;     // the check ends there, a ready special notwithstanding
    };
    const Case cases[] = {
        {"charge weak: A let go", 103, 2, 0, 0, 0, 1, true},
        {"charge weak: D while holding A", 103, 81, 0, A, D, 2, true},
        {"charge weak: A held, no D", 103, 40, 0, A, 0, 0, true},
        {"charge weak: step 1 is too early", 103, 1, 0, 0, 0, 0, false},
        {"charge weak: step 82 is too late", 103, 82, 0, 0, 0, 0, false},
        {"charge weak: chosen already", 103, 10, 2, 0, 0, 2, true},
        {"charge strong: B let go", 104, 5, 0, A, 0, 1, true},
        {"charge strong: B held, D", 104, 5, 0, B, D, 2, true},
        {"wall dive: A and C at once", 106, 1, 0, 0, A | C, 1, true},
        {"air wall dive: B and C", 113, 10, 0, 0, B | C, 2, true},
        {"wall dive: C", 107, 4, 0, 0, C, 3, true},
        {"wall dive: step 11", 106, 11, 0, 0, A, 0, false},
        {"charge EX: no window", 105, 5, 0, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->state.step = c.step;
        f->state.variant = c.variant;
        Inputs(c.held, c.pressed);
        Ready({16});  // the weak charge strike's command
        const TransitionResult r = Offer(zov_CheckSpecial, f);
        EXPECT_EQ(f->state.variant, c.chosen) << c.what;
        // Outside a window the ready command starts the weak charge strike,
        // unless zov is in it already.
        const bool starts = !c.window && c.current != 103;
        EXPECT_EQ(r.state_a, starts ? 103 : 0) << c.what;
    }
}

}  // namespace
