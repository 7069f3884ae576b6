// see's normal moves through the fight frame: how they must be guarded, and an
// air normal cut short by the floor. Their lengths, hits and throw attempts
// are rows of the tables in tests/fighters/normal_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

class SeeNormals : public SeeFight {};

TEST_F(SeeNormals, HowEachAttackMustBeGuarded) {
    struct Case {
        int32_t state;
        bool air;
        uint32_t flags;
        uint16_t damage;
    };
    constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    const Case cases[] = {
        {STATE_CROUCH_A, false, ATTACK_GUARD_CROUCH, 245},
        {STATE_CROUCH_C, false, ATTACK_GUARD_CROUCH, 1035},
        {STATE_CROUCH_B, false, MID, 341},
        {STATE_AIR_A, true, ATTACK_GUARD_STAND | ATTACK_GUARD_AIR, 293},
        {STATE_AIR_B, true, ATTACK_GUARD_STAND | ATTACK_GUARD_AIR, 641},
        {STATE_AIR_C, true, ATTACK_GUARD_STAND | ATTACK_GUARD_AIR, 981},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) Hanging();
        else Hold(0, 2);
        Enter(c.state);
        Hold(0);
        EXPECT_EQ(F0()->attack.flags, c.flags) << c.state;
        EXPECT_EQ(F0()->attack.stand_case.damage, c.damage) << c.state;
    }
}

TEST_F(SeeNormals, AirNormalTouchingDownLandsAtOnce) {
    // A jump straight up, then air B late enough that it cannot finish: the
    // landing comes instead of its remaining steps.
    Hold(0, 2);
    Hold(PAD_UP);
    Hold(0, 40);
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_B);
    ASSERT_EQ(F0()->state.current, STATE_AIR_B);
    const int frames = RunUntil(STATE_LAND, 40);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 37) << "before the move's own end";
    EXPECT_EQ(F0()->attack.active, 0);
    EXPECT_EQ(F0()->airborne, 0);
}

}  // namespace
