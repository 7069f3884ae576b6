// hat's own action checks, called on a prepared fighter: which state each
// asks for, in which order the rules are tried, and where a check stops with
// nothing.

#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "hat_fixture.h"
#include "shell/input.h"

namespace {

using hat_test::HatFight;

using namespace check_test;
// Stored in Battle.decision_frames to mean the round is undecided. A count such as 301 instead
// makes the move check ask for the win state.
constexpr uint16_t UNDECIDED = 0xffff;

class HatChecks : public HatFight {
protected:
    // Each case loop calls this again, so every case starts standing on the ground, with the
    // opponent declaring no guardable attack and the round undecided.
    void SetUp() override {
        HatFight::SetUp();
        f = F0();
        f->state.current = STATE_STAND;
        f->airborne = 0;
        F1()->attack.flags = ATTACK_FLAGS_NONE;  // as a standing opponent declares it: no threat
        Battle.decision_frames = UNDECIDED;
    }

    void Inputs(uint32_t held, uint32_t pressed) { SetInputs(f, held, pressed); }

    // Sets every air move flag and count to 1, so each air rule is available unless a case takes
    // an allowance away afterwards.
    void Airborne(int16_t y, int32_t state = STATE_FALL) {
        f->airborne = 1;
        f->pos_y = y;
        f->state.current = state;
        // Both the flags and the counts are set, so a rule that reads either one finds the move
        // allowed.
        SetAirMoveFlags(f, 1, 1, 1, 1);
        SetAirMoveCounts(f, 1, 1, 1, 1);
    }

    // Guardable standing and crouching flags on side 1's attack are what the threat cases use;
    // SetUp's ATTACK_FLAGS_NONE is the no-threat case.
    void Threatened() { F1()->attack.flags = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH; }

    void FaceAway() {
        // Facing -1 with the opponent on side 1 is what the cases treat as facing away.
        f->facing = -1;
        f->opponent_side = 1;
    }

    Fighter* f = nullptr;
};

using Check = void (*)(Fighter*, TransitionResult*);

TransitionResult Offer(Check check, Fighter* fighter) {
    // A zeroed result, so anything the check leaves untouched compares as 0.
    TransitionResult r = {0, 0, 0};
    check(fighter, &r);
    return r;
}

// ---- movement (kind 0) ----

TEST_F(HatChecks, MoveRulesInOrder) {
    struct Case {
        const char* what;
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        int command;  // ready command, -1 none
        bool threat;
        bool facing_away;
        // Copied into Battle.decision_frames, replacing the undecided value SetUp stored there.
        uint16_t decision_frames;
        Expect expect;
    };
    // The numbered groups follow the order in which the move check tries its rules. Several cases
    // differ from a neighbour only by the current state, to show where a rule gives way or gives
    // nothing.
    const Case cases[] = {
        // 1. the round is over
        {"decided 301 frames ago", STATE_STAND, FWD, 0, 0, false, false, 301, {STATE_WIN, 0, 11}},
        // 2., 3. dashes; a dash command in the dash gives nothing at all
        {"dash command", STATE_STAND, 0, 0, 0, false, false, UNDECIDED, {STATE_DASH, 0, 11}},
        {"dash command while dashing, no direction", STATE_DASH, 0, 0, 0, false, false, UNDECIDED, NOTHING},
        {"dash command while dashing, down", STATE_DASH, DOWN, 0, 0, false, false, UNDECIDED, NOTHING},
        {"back dash command", STATE_WALK_BACK, BACK, 0, 5, false, false, UNDECIDED, {STATE_BACK_DASH, 0, 11}},
        {"back dash command while back dashing", STATE_BACK_DASH, 0, 0, 5, false, false, UNDECIDED, NOTHING},
        // 4. dodges: D with a direction, forward first
        {"D forward", STATE_STAND, FWD, D, -1, false, false, UNDECIDED, {STATE_DODGE_FORWARD, 0, 13}},
        {"D down-forward", STATE_STAND, DOWN | FWD, D, -1, false, false, UNDECIDED, {STATE_DODGE_FORWARD, 0, 13}},
        {"D back", STATE_WALK_BACK, BACK, D, -1, false, false, UNDECIDED, {STATE_DODGE_BACK, 0, 13}},
        {"D alone", STATE_WALK_FORWARD, 0, D, -1, false, false, UNDECIDED, NOTHING},
        {"D down", STATE_STAND, DOWN, D, -1, false, false, UNDECIDED, NOTHING},
        // 5. down
        {"down in the back dash", STATE_BACK_DASH, DOWN, 0, -1, false, false, UNDECIDED, {STATE_DASH_STOP, 0, 13}},
        {"down-back under threat",
         STATE_STAND,
         DOWN | BACK,
         0,
         -1,
         true,
         false,
         UNDECIDED,
         {STATE_CROUCH_GUARD, 0, 13}},
        {"down-back under threat, guarding", STATE_CROUCH_GUARD, DOWN | BACK, 0, -1, true, false, UNDECIDED, NOTHING},
        {"down-back, no threat", STATE_STAND, DOWN | BACK, 0, -1, false, false, UNDECIDED, {STATE_CROUCH_DOWN, 0, 13}},
        {"down-back, no threat, crouching", STATE_CROUCH, DOWN | BACK, 0, -1, false, false, UNDECIDED, NOTHING},
        {"down crouching, facing away", STATE_CROUCH, DOWN, 0, -1, false, true, UNDECIDED, {STATE_CROUCH_TURN, 0, 13}},
        // 6. forward
        {"forward", STATE_STAND, FWD, 0, -1, false, false, UNDECIDED, {STATE_WALK_FORWARD, 0, 13}},
        {"forward dashing", STATE_DASH, FWD, 0, -1, false, false, UNDECIDED, NOTHING},
        {"forward back dashing, facing away", STATE_BACK_DASH, FWD, 0, -1, false, true, UNDECIDED, NOTHING},
        {"forward back dashing", STATE_BACK_DASH, FWD, 0, -1, false, false, UNDECIDED, {STATE_WALK_FORWARD, 0, 13}},
        // 7. back
        {"back back dashing", STATE_BACK_DASH, BACK, 0, -1, false, false, UNDECIDED, NOTHING},
        {"back dashing, facing away", STATE_DASH, BACK, 0, -1, false, true, UNDECIDED, NOTHING},
        {"back under threat", STATE_STAND, BACK, 0, -1, true, false, UNDECIDED, {STATE_STAND_GUARD, 0, 13}},
        {"back", STATE_STAND, BACK, 0, -1, false, false, UNDECIDED, {STATE_WALK_BACK, 0, 13}},
        // 8. no direction
        {"standing, facing the opponent", STATE_STAND, 0, 0, -1, false, false, UNDECIDED, NOTHING},
        {"standing, facing away", STATE_STAND, 0, 0, -1, false, true, UNDECIDED, {STATE_TURN, 0, 13}},
        {"landing, facing away", STATE_LAND, 0, 0, -1, false, true, UNDECIDED, NOTHING},
        {"released in the back dash", STATE_BACK_DASH, 0, 0, -1, false, false, UNDECIDED, {STATE_DASH_STOP, 0, 13}},
        {"released crouching", STATE_CROUCH, 0, 0, -1, false, false, UNDECIDED, {STATE_STAND_UP, 0, 13}},
        {"released walking", STATE_WALK_BACK, 0, 0, -1, false, false, UNDECIDED, {STATE_STAND, 0, 13}},
    };
    for (const Case& c : cases) {
        SetUp();
        f->state.current = c.current;
        // A case holding no direction gets the neutral line, so the no-direction rules see neutral
        // rather than no input at all.
        Inputs(c.held | (c.held == 0 ? NEUTRAL : 0), c.pressed);
        // The command index comes from the case: 0 is the dash and 5 the back dash.
        if (c.command >= 0) f->commands[c.command].ready = 5;
        if (c.threat) Threatened();
        if (c.facing_away) FaceAway();
        Battle.decision_frames = c.decision_frames;
        ExpectResult(Offer(hat_CheckMove, f), c.expect, c.what);
    }
}

// ---- jumps and air moves (kind 1) ----

TEST_F(HatChecks, JumpRulesInOrder) {
    struct Case {
        const char* what;
        int16_t y;  // 0: on the ground
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        int command;
        bool threat;
        bool facing_away;
        Expect expect;
    };
    // The height rules are tested on their edge: 6959 allows the air dash, the air dodge and the
    // air jump, and 6960 allows none of them.
    const Case cases[] = {
        // 1. a ground jump needs up held only
        {"up held on the ground", 0, STATE_STAND, UP | FWD, 0, -1, false, false, {STATE_JUMP_FORWARD, 0, 13}},
        // 3. air dashes by facing; only below 6960 and out of the fall or air guard
        {"dash command", 6959, STATE_FALL, 0, 0, 0, false, false, {STATE_AIR_DASH, 0, 3}},
        {"dash command at 6960", 6960, STATE_FALL, 0, 0, 0, false, false, NOTHING},
        {"dash command facing away", 6959, STATE_FALL, 0, 0, 0, false, true, {STATE_AIR_BACK_DASH, 0, 3}},
        {"back dash command", 6000, STATE_FALL, 0, 0, 5, false, false, {STATE_AIR_BACK_DASH, 0, 3}},
        {"dash command in the air guard", 6000, STATE_AIR_GUARD, 0, 0, 0, false, false, {0, STATE_FALL, 1}},
        {"back dash command facing away", 6000, STATE_FALL, 0, 0, 5, false, true, {STATE_AIR_DASH, 0, 3}},
        {"dash command in an air normal", 6000, STATE_AIR_A, 0, 0, 0, false, false, NOTHING},
        // 4. the air dodge replaces the air dash of the same frame
        {"dash command and D", 6000, STATE_FALL, 0, D, 0, false, false, {STATE_AIR_DODGE_FORWARD, 0, 11}},
        {"D back", 6000, STATE_AIR_GUARD, BACK, D, -1, false, false, {STATE_AIR_DODGE_BACK, 0, 11}},
        {"D at 6960", 6960, STATE_FALL, 0, D, -1, false, false, NOTHING},
        {"D with down", 6000, STATE_FALL, DOWN, D, -1, false, false, NOTHING},
        {"D in an air normal", 6000, STATE_AIR_A, 0, D, -1, false, false, NOTHING},
        // an air jump needs a new press
        {"up held in the air", 6000, STATE_FALL, UP, 0, -1, false, false, NOTHING},
        {"up pressed in the air", 6000, STATE_FALL, UP | BACK, UP, -1, false, false, {STATE_AIR_JUMP_BACK, 0, 9}},
        {"up pressed at 6960", 6960, STATE_FALL, UP, UP, -1, false, false, NOTHING},
        // the air guard, and back out of it
        {"back under threat", 6000, STATE_FALL, BACK, 0, -1, true, false, {0, STATE_AIR_GUARD, 1}},
        {"air guard, threat gone", 6000, STATE_AIR_GUARD, BACK, 0, -1, false, false, {0, STATE_FALL, 1}},
        {"back under threat in an air normal", 6000, STATE_AIR_A, BACK, 0, -1, true, false, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        // A y of 0 means the ground: Airborne is skipped, airborne stays 0 as SetUp left it, and
        // only the state is set.
        if (c.y != 0) {
            Airborne(c.y, c.current);
        } else {
            f->state.current = c.current;
        }
        Inputs(c.held, c.pressed);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        if (c.threat) Threatened();
        if (c.facing_away) FaceAway();
        ExpectResult(Offer(hat_CheckJump, f), c.expect, c.what);
    }
}

TEST_F(HatChecks, AirMovesNeedTheirAllowance) {
    // A used air jump, air dash or air attack allowance turns its rule off.
    struct Case {
        const char* what;
        // In the order SetAirMoveCounts takes them; its fourth count stays 1 in every case.
        uint8_t jumps, dashes, attacks;
        uint32_t pressed;
        int command;
    };
    // Each case gives input that the earlier tests show is taken when every allowance is 1. A zero
    // count must therefore be the only reason for nothing; the air dodge is shut by the air attack
    // count.
    const Case cases[] = {
        {"no air jump left", 0, 1, 1, UP, -1},
        {"no air dash left", 1, 0, 1, 0, 0},
        {"no air attack left: no air dodge", 1, 1, 0, D, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        Airborne(6000);
        SetAirMoveCounts(f, c.jumps, c.dashes, c.attacks, 1);
        // The pressed line doubles as the held line, so the up press is also up held.
        Inputs(c.pressed, c.pressed);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        ExpectResult(Offer(hat_CheckJump, f), NOTHING, c.what);
    }
}

// ---- command normals, power-up ----

TEST_F(HatChecks, CommandNormalsAndPowerUp) {
    struct Case {
        const char* what;
        Check check;
        int16_t y;  // 0: on the ground
        int32_t current;
        uint32_t held;
        uint32_t pressed;
        int command;
        int16_t power;
        int32_t power_up_mode;
        Expect expect;
    };
    const uint32_t B = Line(INPUT_B), C = Line(INPUT_C);
    // Edges: the air B follow-up is taken at 7000 but not at 7280. The power-up needs 1000 power
    // (999 fails), no power-up mode, and the ground; 5000 power does not override the after-phase
    // or the air.
    const Case cases[] = {
        {"air B, B again", hat_CheckCommandNormal1, 7000, STATE_AIR_B, 0, B, -1, 0, 1, {0, 94, 1}},
        {"air B, B again at 7280", hat_CheckCommandNormal1, 7280, STATE_AIR_B, 0, B, -1, 0, 1, NOTHING},
        {"B in air A", hat_CheckCommandNormal1, 7000, STATE_AIR_A, 0, B, -1, 0, 1, NOTHING},
        {"air down-forward C", hat_CheckCommandNormal2, 7000, STATE_FALL, DOWN | FWD, C, -1, 0, 1, {0, 95, 1}},
        {"air forward C", hat_CheckCommandNormal2, 7000, STATE_FALL, FWD, C, -1, 0, 1, NOTHING},
        {"power-up", hat_CheckPowerUp, 0, STATE_STAND, 0, 0, 19, 1000, POWER_UP_NONE, {102, 0, 11}},
        {"power-up, 999 power", hat_CheckPowerUp, 0, STATE_STAND, 0, 0, 19, 999, POWER_UP_NONE, NOTHING},
        {"power-up in the after-phase", hat_CheckPowerUp, 0, STATE_STAND, 0, 0, 19, 5000, POWER_UP_AFTER, NOTHING},
        {"power-up in the air", hat_CheckPowerUp, 7000, STATE_FALL, 0, 0, 19, 5000, POWER_UP_NONE, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.y != 0) {
            Airborne(c.y, c.current);
        } else {
            f->state.current = c.current;
        }
        Inputs(c.held, c.pressed);
        if (c.command >= 0) f->commands[c.command].ready = 5;
        // Power and power-up mode are set on every case, so the command normal rows run with 0
        // power and POWER_UP_NONE.
        f->power = c.power;
        f->power_up_mode = c.power_up_mode;
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

// ---- specials, EX specials, super (kinds 17..19) ----

TEST_F(HatChecks, SpecialRowsInOrder) {
    struct Case {
        const char* what;
        Check check;
        bool air;
        // A zero entry is skipped, so command 0 cannot be listed here, and unlisted entries
        // default to 0.
        int ready[3];  // 0: none
        int32_t object;
        int16_t power;
        int32_t current;
        Expect expect;
    };
    // At 1500 power the EX check gives nothing and the special check gives the strong breaker. At
    // 2000 the EX check gives the EX breaker. The super needs 3000 and the ground.
    const Case cases[] = {
        {"rush weak", hat_CheckSpecial, false, {16, 27}, 0, 0, STATE_STAND, {HAT_RUSH_WEAK, 0, 13}},
        {"grab C is the strong grab", hat_CheckSpecial, false, {29}, 0, 5000, STATE_STAND, {HAT_GRAB_STRONG, 0, 13}},
        // an object of kind 21 out: a ready command 10 stops the check before 11 and 12
        {"burst A with its object out",
         hat_CheckSpecial,
         false,
         {10, 11, 12},
         HAT_OBJ_BURST_A,
         0,
         STATE_STAND,
         NOTHING},
        {"burst B with A's object out",
         hat_CheckSpecial,
         false,
         {11, 12},
         HAT_OBJ_BURST_A,
         0,
         STATE_STAND,
         {HAT_BURST_B, 0, 13}},
        {"air grab before air burst", hat_CheckSpecial, true, {10, 27}, 0, 0, STATE_FALL, {HAT_AIR_GRAB_WEAK, 0, 11}},
        {"air burst C", hat_CheckSpecial, true, {12}, 0, 0, STATE_FALL, {HAT_AIR_BURST_C, 0, 9}},
        // 1500 power: the breaker's EX needs 2000, so kind 17 gives the strong one
        {"breaker C, 1500 power, EX", hat_CheckExSpecial, false, {22}, 0, 1500, STATE_STAND, NOTHING},
        {"breaker C, 1500 power", hat_CheckSpecial, false, {22}, 0, 1500, STATE_STAND, {HAT_BREAKER_STRONG, 0, 13}},
        {"breaker C, 2000 power, EX", hat_CheckExSpecial, false, {22}, 0, 2000, STATE_STAND, {HAT_BREAKER_EX, 0, 13}},
        {"EX rush from the EX rush passes on",
         hat_CheckExSpecial,
         false,
         {18, 29},
         0,
         1000,
         HAT_RUSH_EX,
         {HAT_GRAB_EX, 0, 13}},
        {"air EX grab", hat_CheckExSpecial, true, {29}, 0, 1000, STATE_FALL, {HAT_AIR_GRAB_EX, 0, 11}},
        {"super", hat_CheckSuper, false, {68}, 0, 3000, STATE_STAND, {HAT_SUPER, 0, 13}},
        {"super, 2999 power", hat_CheckSuper, false, {68}, 0, 2999, STATE_STAND, NOTHING},
        {"super in the air", hat_CheckSuper, true, {68}, 0, 3000, STATE_FALL, NOTHING},
    };
    for (const Case& c : cases) {
        SetUp();
        if (c.air) {
            Airborne(7000, c.current);
        } else {
            f->state.current = c.current;
        }
        // Each listed command is marked ready together, so a row shows which of several ready
        // commands the check prefers.
        for (int command : c.ready) {
            if (command != 0) f->commands[command].ready = 5;
        }
        if (c.object != 0) {
            // An object of the given kind is out before the check runs. The assert stops the test
            // if the spawn returns null, rather than checking with no object.
            ASSERT_NE(SpawnObject(f, c.object, 2, 4, f->pos_x, f->pos_y, 1), nullptr);
        }
        f->power = c.power;
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

}  // namespace
