// ran's own action checks: its jump and command normal rules in their order.
// The rules ran shares with other fighters are rows of
// tests/fighters/action_rows_test.cpp and check_rules_test.cpp.

#include "engine/objects.h"
#include "fighters/check_fixture.h"
#include "fighters/ran/ran.h"

namespace {

using namespace check_test;

// Check fixture bound to FIGHTER_RAN. Spawn asserts that an object of the given kind was placed at
// the fighter's own position.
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
    // air_jump_left sets air move flag and count 0 to 1, and air_attack_left sets slot 2. threat
    // calls Threatened before the check.
    bool air_jump_left;
    bool air_attack_left;
    bool threat;
    Expect expect;
};

// Each case starts from a fresh SetUp. A ground jump needs the posture declared, since 255 offers
// nothing. An air jump needs UP pressed rather than only held, an air jump left, and y at most
// 6959, since 6960 is refused.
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
        // An air guard is offered only with an air attack left and a threat. While already
        // guarding under a threat nothing new is offered, and once the threat is gone the fall is
        // offered back.
        if (c.threat) Threatened();
        // Offer runs ran_CheckJump on f, and ExpectResult compares the outcome with the case's
        // Expect, labelling failures with what.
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

// Each command normal takes only its exact direction: forward + B and down-forward + B only on the
// ground, and down + C only in the air.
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
        // Height follows posture: 6000 in the air, 7599 on the ground.
        f->pos_y = c.airborne == AIR ? 6000 : 7599;
        // The air attack flag and count in slot 2 are set in every case, so an air case is refused
        // only by its direction or posture.
        f->air_move_flags[2] = 1;
        f->air_move_counts[2] = 1;
        Inputs(c.held, c.pressed);
        ExpectResult(Offer(c.check, f), c.expect, c.what);
    }
}

}  // namespace
