// ran's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, and where a check stops with nothing.

#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/ran/ran.h"

namespace {

using namespace check_test;

class RanChecks : public CheckFight {
protected:
    RanChecks() : CheckFight(FIGHTER_RAN) {}

    void Spawn(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 0, 0, f->pos_x, f->pos_y, 1), nullptr); }
};

// ---- jump (kind 1) ----

struct JumpCase {
    const char* what;
    int32_t current;
    uint8_t airborne;
    uint32_t held;
    uint32_t pressed;
    int16_t pos_y;
    bool air_jump_left;
    bool air_attack_left;
    bool threat;
    Expect expect;
};

TEST_F(RanChecks, JumpRulesInOrder) {
    const JumpCase cases[] = {
        {"up", STATE_STAND, GROUND, UP, 0, 7599, false, false, false, {STATE_JUMP_UP, 0, 13}},
        {"up-forward", STATE_WALK_FORWARD, GROUND, UP | FWD, 0, 7599, false, false, false, {STATE_JUMP_FORWARD, 0, 13}},
        {"up-back", STATE_STAND, GROUND, UP | BACK, 0, 7599, false, false, false, {STATE_JUMP_BACK, 0, 13}},
        {"up with the posture undeclared", STATE_STAND, 255, UP, 0, 7599, false, false, false, NOTHING},
        {"air jump", STATE_FALL, AIR, UP, UP, 6959, true, false, false, {STATE_AIR_JUMP_UP, 0, 9}},
        {"air jump forward", STATE_FALL, AIR, UP | FWD, UP, 6959, true, false, false, {STATE_AIR_JUMP_FORWARD, 0, 9}},
        {"air jump back", STATE_FALL, AIR, UP | BACK, UP, 6959, true, false, false, {STATE_AIR_JUMP_BACK, 0, 9}},
        {"air jump too low", STATE_FALL, AIR, UP, UP, 6960, true, false, false, NOTHING},
        {"air jump used up", STATE_FALL, AIR, UP, UP, 6000, false, false, false, NOTHING},
        {"air jump held, not pressed", STATE_FALL, AIR, UP, 0, 6000, true, false, false, NOTHING},
        {"air guard", STATE_FALL, AIR, BACK, 0, 6000, false, true, true, {0, STATE_AIR_GUARD, 1}},
        {"air guard without air attacks", STATE_FALL, AIR, BACK, 0, 6000, false, false, true, NOTHING},
        {"air guard kept", STATE_AIR_GUARD, AIR, BACK, 0, 6000, false, true, true, NOTHING},
        {"air guard dropped", STATE_AIR_GUARD, AIR, BACK, 0, 6000, false, true, false, {0, STATE_FALL, 1}},
        {"falling", STATE_FALL, AIR, 0, 0, 6000, true, true, false, NOTHING},
    };
    for (const JumpCase& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->airborne = c.airborne;
        f->pos_y = c.pos_y;
        Inputs(c.held, c.pressed);
        if (c.air_jump_left) {
            f->air_move_flags[0] = 1;
            f->air_move_counts[0] = 1;
        }
        if (c.air_attack_left) {
            f->air_move_flags[2] = 1;
            f->air_move_counts[2] = 1;
        }
        if (c.threat) Threatened();
        ExpectResult(Offer(ran_CheckJump, f), c.expect, c.what);
    }
}

// ---- command normals (kinds 8, 9, 10) ----

struct CommandNormalCase {
    const char* what;
    Check check;
    uint8_t airborne;
    uint32_t held;
    uint32_t pressed;
    Expect expect;
};

TEST_F(RanChecks, CommandNormals) {
    const CommandNormalCase cases[] = {
        {"forward + B", ran_CheckCommandNormal1, GROUND, FWD, B, {STATE_COMMAND_NORMAL_1, 0, 13}},
        {"down-forward + B is not forward + B", ran_CheckCommandNormal1, GROUND, FWD | DOWN, B, NOTHING},
        {"forward + B in the air", ran_CheckCommandNormal1, AIR, FWD, B, NOTHING},
        {"down-forward + B", ran_CheckCommandNormal2, GROUND, FWD | DOWN, B, {STATE_COMMAND_NORMAL_2, 0, 13}},
        {"down + B", ran_CheckCommandNormal2, GROUND, DOWN, B, NOTHING},
        {"down + C in the air", ran_CheckCommandNormal3, AIR, DOWN, C, {STATE_COMMAND_NORMAL_3, 0, 3}},
        {"down-forward + C in the air", ran_CheckCommandNormal3, AIR, DOWN | FWD, C, NOTHING},
        {"down + C on the ground", ran_CheckCommandNormal3, GROUND, DOWN, C, NOTHING},
    };
    for (const CommandNormalCase& c : cases) {
        SetUp();
        f->airborne = c.airborne;
        f->pos_y = c.airborne == AIR ? 6000 : 7599;
        f->air_move_flags[2] = 1;
        f->air_move_counts[2] = 1;
        Inputs(c.held, c.pressed);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// ---- D and power-up (kinds 15, 16) ----

struct DCase {
    const char* what;
    int32_t current;
    uint32_t held;
    int32_t power_up_mode;
    uint8_t companion;
    uint8_t airborne;
    Expect expect;
};

TEST_F(RanChecks, ButtonD) {
    const DCase cases[] = {
        {"D in the heal ends it", STATE_HEAL, NEUTRAL, POWER_UP_NONE, 1, GROUND, {0, STATE_HEAL_END, 3}},
        {"D starts the heal", STATE_STAND, NEUTRAL, POWER_UP_NONE, 0, GROUND, {STATE_HEAL, 0, 11}},
        {"D with the companion out", STATE_STAND, NEUTRAL, POWER_UP_NONE, 1, GROUND, NOTHING},
        {"D under the power-up", STATE_STAND, NEUTRAL, POWER_UP_COST_2000, 0, GROUND, NOTHING},
        {"D with a direction", STATE_STAND, FWD, POWER_UP_NONE, 0, GROUND, NOTHING},
        {"D in the air", STATE_FALL, NEUTRAL, POWER_UP_NONE, 0, AIR, NOTHING},
    };
    for (const DCase& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->power_up_mode = c.power_up_mode;
        f->fighter_flags[RAN_FLAG_COMPANION] = c.companion;
        f->airborne = c.airborne;
        Inputs(c.held, D);
        ExpectResult(Offer(ran_CheckButtonD, f), c.expect, c.what);
    }
}

TEST_F(RanChecks, PowerUpNeedsTwoThousandPowerAndNoCompanion) {
    struct Case {
        const char* what;
        uint16_t power;
        int32_t mode;
        uint8_t companion;
        Expect expect;
    };
    const Case cases[] = {
        {"2000 power", 2000, POWER_UP_NONE, 0, {STATE_POWER_UP, 0, 11}},
        {"1999 power", 1999, POWER_UP_NONE, 0, NOTHING},
        {"companion out", 9000, POWER_UP_NONE, 1, NOTHING},
        {"already powered up", 9000, POWER_UP_AFTER, 0, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power = c.power;
        f->power_up_mode = c.mode;
        f->fighter_flags[RAN_FLAG_COMPANION] = c.companion;
        f->commands[13].ready = 5;
        ExpectResult(Offer(ran_CheckPowerUp, f), c.expect, c.what);
        if (c.expect.flags != 0) {
            EXPECT_EQ(f->commands[13].ready, 5) << "command 13 belongs to no group";
        }
    }
}

// ---- specials, EX specials and super (kinds 17, 18, 19) ----

struct SpecialCase {
    const char* what;
    Check check;
    int ready[3];
    uint16_t power;
    uint8_t companion;
    int32_t power_up_mode;
    int32_t object;  // an object of this kind on the field; 0 none
    int32_t current;
    Expect expect;
};

TEST_F(RanChecks, GroundSpecialRowsAndTheirStops) {
    const SpecialCase cases[] = {
        // rows 1..3 before the companion rows
        {"rising rush first", ran_CheckSpecial, {24, 16, 20}, 0, 0, POWER_UP_NONE, 0, STATE_STAND, {106, 0, 13}},
        {"C rising rush is the strong one", ran_CheckSpecial, {26}, 0, 0, POWER_UP_NONE, 0, STATE_STAND, {107, 0, 13}},
        {"call weak", ran_CheckSpecial, {16, 20}, 0, 0, POWER_UP_NONE, 0, STATE_STAND, {103, 0, 13}},
        // the companion is out: the row is passed over, later rows are tried
        {"companion out: next rows", ran_CheckSpecial, {16, 22}, 0, 1, POWER_UP_NONE, 0, STATE_STAND, {110, 0, 13}},
        {"companion out under the power-up",
         ran_CheckSpecial,
         {16, 20},
         0,
         1,
         POWER_UP_COST_2000,
         0,
         STATE_STAND,
         {103, 0, 13}},
        // the last order is still on the field: the check stops
        {"weak flash still out",
         ran_CheckSpecial,
         {16, 20},
         0,
         0,
         POWER_UP_NONE,
         RAN_OBJ_FLASH_WEAK,
         STATE_STAND,
         NOTHING},
        {"strong shot still out",
         ran_CheckSpecial,
         {18, 27},
         0,
         0,
         POWER_UP_NONE,
         RAN_OBJ_SHOT_STRONG,
         STATE_STAND,
         NOTHING},
        {"another strength's shot out",
         ran_CheckSpecial,
         {17},
         0,
         0,
         POWER_UP_NONE,
         RAN_OBJ_SHOT_WEAK,
         STATE_STAND,
         {104, 0, 13}},
        {"hop sweep before hop smash", ran_CheckSpecial, {20, 28}, 0, 0, POWER_UP_NONE, 0, STATE_STAND, {116, 0, 13}},
        {"hop smash", ran_CheckSpecial, {21}, 0, 0, POWER_UP_NONE, 0, STATE_STAND, {110, 0, 13}},
        {"no command", ran_CheckSpecial, {0}, 0, 0, POWER_UP_NONE, 0, STATE_STAND, NOTHING},
        // EX: 1000 power, not again from itself
        {"EX before the special", ran_CheckExSpecial, {26}, 1200, 0, POWER_UP_NONE, 0, STATE_STAND, {108, 0, 13}},
        {"EX short of power", ran_CheckExSpecial, {26}, 800, 0, POWER_UP_NONE, 0, STATE_STAND, NOTHING},
        {"special short of power for EX", ran_CheckSpecial, {26}, 800, 0, POWER_UP_NONE, 0, STATE_STAND, {107, 0, 13}},
        {"EX not from itself: next row", ran_CheckExSpecial, {26, 29}, 1200, 0, POWER_UP_NONE, 0, 108, {117, 0, 13}},
        {"EX call", ran_CheckExSpecial, {18, 29}, 1000, 0, POWER_UP_NONE, 0, STATE_STAND, {105, 0, 13}},
        {"EX call, companion out: next row",
         ran_CheckExSpecial,
         {18, 22},
         1000,
         1,
         POWER_UP_NONE,
         0,
         STATE_STAND,
         {111, 0, 13}},
        {"EX call, EX shot out: stop",
         ran_CheckExSpecial,
         {18, 29},
         1000,
         0,
         POWER_UP_NONE,
         RAN_OBJ_SHOT_EX,
         STATE_STAND,
         NOTHING},
        // super
        {"super", ran_CheckSuper, {68}, 3000, 0, POWER_UP_NONE, 0, STATE_STAND, {130, 0, 13}},
        {"super short of power", ran_CheckSuper, {68}, 2999, 0, POWER_UP_NONE, 0, STATE_STAND, NOTHING},
        {"super not from itself", ran_CheckSuper, {68}, 9000, 0, POWER_UP_NONE, 0, 130, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        SetUp();
        f->state.current = c.current;
        f->power = c.power;
        f->fighter_flags[RAN_FLAG_COMPANION] = c.companion;
        f->power_up_mode = c.power_up_mode;
        if (c.object != 0) Spawn(c.object);
        Ready(c.ready);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(RanChecks, AirSpecialsAreTheCallsAboveTheLowLine) {
    const SpecialCase cases[] = {
        {"air call weak", ran_CheckSpecial, {16}, 0, 0, POWER_UP_NONE, 0, STATE_FALL, {112, 0, 9}},
        {"air call strong", ran_CheckSpecial, {18}, 0, 0, POWER_UP_NONE, 0, STATE_FALL, {113, 0, 9}},
        {"no rising rush in the air", ran_CheckSpecial, {24}, 0, 0, POWER_UP_NONE, 0, STATE_FALL, NOTHING},
        {"air call, companion out", ran_CheckSpecial, {16, 17}, 0, 1, POWER_UP_NONE, 0, STATE_FALL, NOTHING},
        {"air EX call", ran_CheckExSpecial, {18}, 1000, 0, POWER_UP_NONE, 0, STATE_FALL, {114, 0, 9}},
        {"air EX call from itself", ran_CheckExSpecial, {18}, 1000, 0, POWER_UP_NONE, 0, 114, NOTHING},
        {"no super in the air", ran_CheckSuper, {68}, 9000, 0, POWER_UP_NONE, 0, STATE_FALL, NOTHING},
    };
    for (const SpecialCase& c : cases) {
        for (int16_t y : {7279, 7280}) {
            SetUp();
            f->airborne = AIR;
            f->pos_y = y;
            f->air_move_flags[3] = 1;
            f->air_move_counts[3] = 1;
            f->state.current = c.current;
            f->power = c.power;
            f->fighter_flags[RAN_FLAG_COMPANION] = c.companion;
            Ready(c.ready);
            ExpectResult(Offer(c.check, f), y < 7280 ? c.expect : NOTHING, c.what);
        }
    }
}

TEST_F(RanChecks, AFiredSpecialResetsTheWholeSpecialGroup) {
    Ready({16, 20, 68});
    ExpectResult(Offer(ran_CheckSpecial, f), {103, 0, 13}, "call weak");
    EXPECT_EQ(f->commands[16].ready, 0);
    EXPECT_EQ(f->commands[20].ready, 0);
    EXPECT_EQ(f->commands[68].ready, 0);
}

TEST_F(RanChecks, TheDispatcherRoutesTheSpecialEXAndSuperKinds) {
    // Each kind with the other two kinds' commands ready as well.
    const Expect expected[] = {{RAN_CALL_WEAK, 0, 13}, {RAN_RISING_RUSH_EX, 0, 13}, {RAN_SUPER, 0, 13}};
    const int kinds[] = {ACTION_KIND_SPECIAL, ACTION_KIND_EX_SPECIAL, ACTION_KIND_SUPER};
    for (int i = 0; i < 3; ++i) {
        SetUp();
        f->power = 9000;
        Ready({16, 68});
        if (kinds[i] == ACTION_KIND_EX_SPECIAL) Ready({26});
        TransitionResult r = {0, 0, 0};
        ran_CheckAction(f, (uint8_t)kinds[i], &r);
        ExpectResult(r, expected[i], "routed");
    }
}

}  // namespace
