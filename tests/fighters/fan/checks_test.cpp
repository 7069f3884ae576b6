// fan's own action checks, rule by rule: which state each asks for, in which
// order the rules are tried, where a check stops with nothing, and the half
// power cancel that fan's power-up makes free.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/fan/fan.h"

namespace {

using namespace check_test;

class FanChecks : public CheckFight {
protected:
    FanChecks() : CheckFight(FIGHTER_FAN) {}

    void InTheAir(int16_t y, int32_t current = STATE_FALL) { InTheAirWithDashes(y, current, 1); }

    void Own(int32_t kind) { ASSERT_NE(SpawnObject(f, kind, 3, 0, 8000, 7000, 1), nullptr) << kind; }
};

// ---- movement (kind 0) and jump (kind 1) ----

TEST_F(FanChecks, TurnIsNotStartedAgainWhileTurning) {
    struct Case {
        int32_t current;
        Expect expect;
    };
    const Case cases[] = {
        {STATE_STAND, {STATE_TURN, 0, M}}, {STATE_TURN, NOTHING}, {STATE_CROUCH, {STATE_STAND_UP, 0, M}}};
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        Inputs(NEUTRAL, 0);
        FaceAway();
        Battle.decision_frames = 0xffff;
        ExpectResult(Offer(fan_CheckMove, f), c.expect, "facing away, nothing held");
    }
}

TEST_F(FanChecks, GroundJumpsTakeTheHighJumpCommandsInOrder) {
    struct Case {
        const char* what;
        uint32_t held;
        int ready[2];
        Expect expect;
    };
    const Case cases[] = {
        {"commands 8 and 7 both ready", UP, {8, 7}, {STATE_SUPER_JUMP_FORWARD, 0, M}},
        {"commands 9 and 7 ready", UP, {9, 7}, {STATE_SUPER_JUMP_BACK, 0, M}},
        {"command 7 alone", UP | FWD, {7, 0}, {STATE_SUPER_JUMP_UP, 0, M}},
        {"up-forward", UP | FWD, {0, 0}, {STATE_JUMP_FORWARD, 0, M}},
        {"up-back", UP | BACK, {0, 0}, {STATE_JUMP_BACK, 0, M}},
        {"no up", FWD, {8, 0}, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        Inputs(c.held, 0);
        Ready(c.ready);
        ExpectResult(Offer(fan_CheckJump, f), c.expect, c.what);
    }
}

TEST_F(FanChecks, AirDashesAirJumpsAndTheAirGuard) {
    struct Case {
        const char* what;
        int32_t current;
        int16_t y;
        uint32_t held;
        uint32_t pressed;
        int ready;  // -1 none
        bool facing_away;
        bool dash_spent;
        bool threat;
        int32_t motion;
        Expect expect;
    };
    const Case cases[] = {
        {"forward air dash", STATE_FALL, 6000, 0, 0, 1, false, false, false, 0, {STATE_AIR_DASH, 0, P}},
        {"forward air dash facing away", STATE_FALL, 6000, 0, 0, 1, true, false, false, 0, {STATE_AIR_BACK_DASH, 0, P}},
        {"back air dash", STATE_AIR_GUARD, 6000, 0, 0, 6, false, false, false, 0, {STATE_AIR_BACK_DASH, 0, P}},
        {"back air dash facing away", STATE_FALL, 6000, 0, 0, 6, true, false, false, 0, {STATE_AIR_DASH, 0, P}},
        // The dash command ends the check even when no dash is possible: no air jump.
        {"air dash spent", STATE_FALL, 6000, UP, UP, 1, false, true, false, 0, NOTHING},
        {"air dash from the dash's fall", STATE_AIR_DASH_FALL, 6000, UP, UP, 1, false, false, false, 0, NOTHING},
        {"air dash too low", STATE_FALL, 6960, UP, UP, 1, false, false, false, 0, NOTHING},
        {"air jump", STATE_FALL, 6959, UP | FWD, UP, -1, false, false, false, 0, {STATE_AIR_JUMP_FORWARD, 0, T}},
        {"air guard out of the dash's fall",
         STATE_AIR_DASH_FALL,
         6000,
         BACK,
         0,
         -1,
         false,
         false,
         true,
         0,
         {0, STATE_AIR_GUARD, V}},
        {"air guard held: stays", STATE_AIR_GUARD, 6000, BACK, 0, -1, false, false, true, 0, NOTHING},
        {"air guard let go during a dash fall",
         STATE_AIR_GUARD,
         6000,
         0,
         0,
         -1,
         false,
         false,
         false,
         MOTION_DASH_FALL,
         {0, STATE_AIR_DASH_FALL, V}},
        {"air guard let go", STATE_AIR_GUARD, 6000, 0, 0, -1, false, false, false, MOTION_GRAVITY, {0, STATE_FALL, V}},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y, c.current);
        Inputs(c.held, c.pressed);
        if (c.ready >= 0) f->commands[c.ready].ready = 5;
        if (c.facing_away) FaceAway();
        if (c.dash_spent) SetAirMoveCounts(f, 1, 0, 1, 1);
        if (c.threat) Threatened();
        f->motion.mode = c.motion;
        ExpectResult(Offer(fan_CheckJump, f), c.expect, c.what);
    }
}

// ---- specials, EX specials and the super (kinds 17..19) ----

TEST_F(FanChecks, SpecialsAreRefusedWhileTheirObjectsAreOut) {
    struct Case {
        const char* what;
        Check check;
        uint8_t airborne;
        uint16_t power;
        int ready[2];
        int32_t object;  // owned by fan, 0 none
        int32_t current;
        Expect expect;
    };
    const Case cases[] = {
        {"quarter circle forward + A", fan_CheckSpecial, GROUND, 0, {16, 66}, 0, STATE_STAND, {FAN_BLAST_WEAK, 0, M}},
        // The refused entry ends the check: the half circle back is not tried.
        {"... with a blast out", fan_CheckSpecial, GROUND, 0, {16, 66}, FAN_OBJ_BLAST_AHEAD, STATE_STAND, NOTHING},
        {"half circle back + A",
         fan_CheckSpecial,
         GROUND,
         0,
         {66, 0},
         FAN_OBJ_BLAST_NEAR,
         STATE_STAND,
         {FAN_FLASH_DASH_WEAK, 0, M}},
        {"quarter circle back + B with a strong shot out",
         fan_CheckSpecial,
         GROUND,
         0,
         {21, 0},
         FAN_OBJ_SHOT_STRONG,
         STATE_STAND,
         NOTHING},
        {"... with a weak shot out",
         fan_CheckSpecial,
         GROUND,
         0,
         {21, 0},
         FAN_OBJ_SHOT_WEAK,
         STATE_STAND,
         {FAN_SHOT_STRONG, 0, M}},
        {"air: half circle forward + A",
         fan_CheckSpecial,
         AIR,
         0,
         {63, 16},
         0,
         STATE_FALL,
         {FAN_AIR_STRIKE_WEAK, 0, S}},
        {"air: quarter circle back + A, a diving shot out",
         fan_CheckSpecial,
         AIR,
         0,
         {20, 0},
         FAN_OBJ_DIVING_SHOT_WEAK,
         STATE_FALL,
         NOTHING},
        {"EX blast below 1000 power", fan_CheckExSpecial, GROUND, 999, {18, 0}, 0, STATE_STAND, NOTHING},
        {"EX blast", fan_CheckExSpecial, GROUND, 1000, {18, 0}, 0, STATE_STAND, {FAN_BLAST_EX, 0, M}},
        {"EX blast with a spark orbiting", fan_CheckExSpecial, GROUND, 1000, {18, 68}, 133, STATE_STAND, NOTHING},
        // An excluded state passes on to the next entry.
        {"EX blast during the EX blast",
         fan_CheckExSpecial,
         GROUND,
         1000,
         {18, 68},
         0,
         FAN_BLAST_EX,
         {FAN_FLASH_DASH_EX, 0, M}},
        {"EX shot with a delayed shot out", fan_CheckExSpecial, GROUND, 1000, {22, 0}, 106, STATE_STAND, NOTHING},
        {"air EX shot with a chain strike out", fan_CheckExSpecial, AIR, 1000, {22, 0}, 115, STATE_FALL, NOTHING},
        {"air EX strike", fan_CheckExSpecial, AIR, 1000, {65, 22}, 0, STATE_FALL, {FAN_AIR_STRIKE_EX, 0, S}},
        {"super", fan_CheckSuper, GROUND, 3000, {84, 0}, 0, STATE_SUPER_1, {STATE_SUPER_1, 0, S}},
        {"super at 2999", fan_CheckSuper, GROUND, 2999, {84, 0}, 0, STATE_STAND, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.airborne == AIR) InTheAir(6000, c.current);
        else f->state.current = c.current;
        f->power = c.power;
        Ready(c.ready);
        if (c.object != 0) Own(c.object);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

TEST_F(FanChecks, AirSpecialsNeedOneLeftAndHeight) {
    struct Case {
        const char* what;
        int16_t y;
        uint8_t specials_left;
        Expect expect;
    };
    const Case cases[] = {
        {"at 7279", 7279, 1, {FAN_AIR_SHOT_WEAK, 0, S}},
        {"at 7280", 7280, 1, NOTHING},
        {"none left", 6000, 0, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        InTheAir(c.y);
        SetAirMoveCounts(f, 1, 1, 1, c.specials_left);
        f->commands[20].ready = 5;
        ExpectResult(Offer(fan_CheckSpecial, f), c.expect, c.what);
    }
}

// ---- the half power cancel (kind 21) ----

TEST_F(FanChecks, HalfPowerCancelIsFreeAndUnlimitedDuringThePowerUp) {
    struct Case {
        const char* what;
        int32_t mode;
        uint16_t power;
        uint8_t used;
        bool pair;  // B's press timer running and C pressed
        uint8_t airborne;
        int16_t y;
        Expect expect;
    };
    const Case cases[] = {
        {"power-up, no power, one used", POWER_UP_COST_1000, 0, 1, true, GROUND, 7599, {STATE_HALF_POWER_CANCEL, 0, T}},
        {"499 power", POWER_UP_NONE, 499, 0, true, GROUND, 7599, NOTHING},
        {"500 power", POWER_UP_NONE, 500, 0, true, GROUND, 7599, {STATE_HALF_POWER_CANCEL, 0, T}},
        {"500 power, one used", POWER_UP_NONE, 500, 1, true, GROUND, 7599, NOTHING},
        {"the power-up's after-phase", POWER_UP_AFTER, 0, 0, true, GROUND, 7599, NOTHING},
        {"power-up, B and C apart", POWER_UP_COST_1000, 9000, 0, false, GROUND, 7599, NOTHING},
        {"in the air at 7279", POWER_UP_NONE, 500, 0, true, AIR, 7279, {STATE_AIR_HALF_POWER_CANCEL, 0, T}},
        {"in the air at 7280", POWER_UP_NONE, 500, 0, true, AIR, 7280, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        f->power_up_mode = c.mode;
        f->power = c.power;
        f->half_power_cancels_used = c.used;
        f->airborne = c.airborne;
        f->pos_y = c.y;
        Inputs(0, C);
        f->press_timer3[INPUT_B] = c.pair ? 2 : 0;
        ExpectResult(Offer(fan_CheckHalfPowerCancel, f), c.expect, c.what);
    }
}

}  // namespace
