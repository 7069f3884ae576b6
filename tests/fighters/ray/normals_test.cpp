// ray's normal moves through the fight frame: each runs its own length in
// each form and ends where it should; the attack each declares in each form;
// the throw attempts arm only when not cancelled into, and reach as far as the
// form allows; the dive bounces off whatever it touches.

#include "engine/motion.h"
#include "ray_fixture.h"

namespace {

using namespace ray_test;

class RayNormals : public RayFight {
protected:
    // Out of reach, so no hit stop lengthens a move.
    void Apart() {
        F0()->pos_x = 1500;
        F1()->pos_x = 14500;
    }

    // Airborne and hovering: a gravity motion of no speed and no gravity.
    void Hovering() {
        F0()->pos_y = 3000;
        SetMotion(F0(), 0, 0, 0, 0, MOTION_GRAVITY);
    }
};

TEST_F(RayNormals, EachMoveRunsItsLengthInEachForm) {
    struct Case {
        int32_t state;
        int frames[2];  // first form, second form
        int32_t next;
    };
    const Case cases[] = {
        {STATE_STAND_A, {16, 16}, STATE_STAND},
        {STATE_STAND_B, {35, 30}, STATE_STAND},
        {STATE_STAND_C, {52, 43}, STATE_STAND},
        {STATE_THROW_ATTEMPT, {52, 43}, STATE_STAND},
        {STATE_CROUCH_A, {15, 14}, STATE_CROUCH},
        {STATE_CROUCH_B, {28, 26}, STATE_CROUCH},
        {STATE_CROUCH_C, {54, 35}, STATE_CROUCH},
        {STATE_DASH_A, {37, 20}, STATE_STAND},
        {STATE_DASH_B, {51, 38}, STATE_STAND},
        {STATE_DASH_C, {51, 46}, STATE_STAND},
        {STATE_AIR_B, {33, 20}, STATE_FALL},
        {STATE_AIR_C, {46, 28}, STATE_FALL},
        {STATE_AIR_THROW_ATTEMPT, {46, 28}, STATE_FALL},
    };
    for (const Case& c : cases) {
        for (int form : {RAY_FIRST_FORM, RAY_SECOND_FORM}) {
            Start();
            Apart();
            SetRayForm(F0(), form);
            const bool air = c.next == STATE_FALL;
            if (air) Hovering();
            Enter(c.state, air);
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.state);
            if (air) SetMotion(F0(), 0, 0, 0, 0, MOTION_GRAVITY);
            // Down held keeps a crouching move's crouch.
            const uint8_t pad = c.next == STATE_CROUCH ? PAD_DOWN : 0;
            EXPECT_EQ(FramesIn(c.state, 200, pad), c.frames[form]) << c.state << " form " << form;
            EXPECT_EQ(F0()->state.current, c.next) << c.state << " form " << form;
            EXPECT_EQ(RayFormOf(F0()), form) << "a normal never changes the form";
        }
    }
}

TEST_F(RayNormals, EachMoveDeclaresItsAttackInEachForm) {
    // The attack on the move's first frame, and the power it gained. Where a
    // row declares no case of its own, SetAttack's stands: knock-back by the
    // strength, no launch on the ground, 4 in the air.
    constexpr uint32_t MID = ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH;
    constexpr uint32_t LOW = ATTACK_GUARD_CROUCH;
    constexpr uint32_t AIR_HIGH = ATTACK_GUARD_STAND | ATTACK_GUARD_AIR;
    struct Case {
        int32_t state;
        int form;
        uint32_t flags;
        uint16_t damage;
        uint8_t strength;
        int8_t stand_knockback;
        int8_t stand_launch;
        int8_t air_launch;
        uint16_t power;
    };
    // clang-format off
    const Case cases[] = {
        // state                 form flags    damage str stand: kb launch  air: launch  power
        {STATE_STAND_A,           0, MID,      280,  2,  2,  0,  4,  2},
        {STATE_STAND_A,           1, MID,      200,  2,  2,  0,  4,  2},
        {STATE_STAND_B,           0, MID,      840,  4,  4,  4,  4,  8},
        {STATE_STAND_B,           1, MID,      380,  4,  4,  0,  4,  8},
        {STATE_STAND_C,           0, MID,      2000, 6,  6,  0,  4, 16},
        {STATE_STAND_C,           1, MID,      760,  6,  6,  0,  4, 16},
        {STATE_CROUCH_A,          0, LOW,      120,  2,  2,  0,  4,  2},
        {STATE_CROUCH_A,          1, LOW,      120,  2,  2,  0,  4,  2},
        {STATE_CROUCH_B,          0, MID,      500,  4,  4,  0,  4,  8},
        {STATE_CROUCH_B,          1, LOW,      300,  4,  4,  0,  4,  8},
        {STATE_CROUCH_C,          0, LOW,      1000, 6,  3,  3,  4, 16},
        {STATE_CROUCH_C,          1, LOW,      640,  6,  3,  3,  4, 16},
        {STATE_AIR_A,             0, AIR_HIGH, 200,  2,  2,  0,  4,  2},
        {STATE_AIR_A,             1, AIR_HIGH, 200,  2,  2,  0,  4,  2},
        {STATE_AIR_B,             0, AIR_HIGH, 700,  4,  4,  0,  4,  8},
        {STATE_AIR_B,             1, AIR_HIGH, 300,  4,  4,  0,  4,  8},
        {STATE_AIR_C,             0, AIR_HIGH, 1280, 4,  4,  0,  4, 16},
        {STATE_AIR_C,             1, AIR_HIGH, 600,  4,  4,  0,  4, 16},
        {STATE_DASH_A,            0, MID,      1200, 4,  0, -8, -8,  2},
        {STATE_DASH_A,            1, MID,      420,  4,  4,  4,  4,  2},
        {STATE_DASH_B,            0, MID,      720,  4,  8,  4,  4,  8},
        {STATE_DASH_B,            1, LOW,      450,  4,  0,  3,  3,  8},
        {STATE_DASH_C,            0, LOW,      560,  4,  3,  3,  4, 16},
        {STATE_DASH_C,            1, AIR_HIGH, 1000, 6,  6,  0,  4, 16},
        {STATE_COMMAND_NORMAL_1,  0, AIR_HIGH, 880,  6,  0, -4, -4, 16},  // the dive: first form only
    };
    // clang-format on
    for (const Case& c : cases) {
        Start();
        Apart();
        SetRayForm(F0(), c.form);
        const bool air = c.state == STATE_AIR_A || c.state == STATE_AIR_B || c.state == STATE_AIR_C ||
                         c.state == STATE_COMMAND_NORMAL_1;
        if (air) Hovering();
        else Hold(0, 2);
        const uint16_t power = F0()->power;
        Enter(c.state, air);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state) << c.form;
        const AttackData& a = F0()->attack;
        const std::string what = std::to_string(c.state) + " form " + std::to_string(c.form);
        EXPECT_EQ(a.flags, c.flags) << what;
        EXPECT_EQ(a.stand_case.damage, c.damage) << what;
        EXPECT_EQ(a.strength, c.strength) << what;
        EXPECT_EQ(a.stand_case.knockback, c.stand_knockback) << what;
        EXPECT_EQ(a.stand_case.launch, c.stand_launch) << what;
        EXPECT_EQ(a.air_case.launch, c.air_launch) << what;
        EXPECT_EQ(F0()->power - power, c.power) << what;
    }
}

TEST_F(RayNormals, ThrowReachOfEachForm) {
    // The opponent `gap` ahead (tenths of a pixel) when forward + C is pressed.
    struct Case {
        int form;
        int gap;
        bool caught;
    };
    // The grab reaches while |gap / 10| / 2 <= 20 (the body's half width) +
    // reach / 20: the first form's reach of 500 adds 25 (gap <= 910), the
    // second form's 470 adds 23 (gap <= 870).
    const Case cases[] = {
        {RAY_FIRST_FORM, 910, true},
        {RAY_FIRST_FORM, 920, false},
        {RAY_SECOND_FORM, 870, true},
        {RAY_SECOND_FORM, 880, false},
    };
    for (const Case& c : cases) {
        Start();
        SetRayForm(F0(), c.form);
        Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + c.gap);
        F0()->opponent_side = 1;
        F1()->opponent_side = -1;
        Hold(FWD | PAD_C);
        EXPECT_EQ(F0()->state.current == STATE_THROW, c.caught) << c.form << " " << c.gap;
        EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT, c.caught) << c.form << " " << c.gap;
        EXPECT_EQ(RayFormOf(F0()), c.form);
    }
}

TEST_F(RayNormals, AirNormalsLandAtAnyStep) {
    for (int form : {RAY_FIRST_FORM, RAY_SECOND_FORM}) {
        Start();
        Apart();
        SetRayForm(F0(), form);
        Hold(0, 2);
        Hold(PAD_UP);
        Hold(0, 30);  // near the top of the jump
        ASSERT_EQ(F0()->state.current, STATE_FALL);
        Hold(PAD_A);
        ASSERT_EQ(F0()->state.current, STATE_AIR_A);
        FramesIn(STATE_AIR_A, 200);  // held until the jump comes down
        EXPECT_EQ(F0()->state.current, STATE_LAND);
        EXPECT_EQ(F0()->sprite, form == RAY_FIRST_FORM ? 34 : 36);
    }
}

TEST_F(RayNormals, ThrowAttemptArmsOnlyWhenNotCancelledInto) {
    Close(80);
    Hold(0, 2);
    Hold(FWD | PAD_C);
    EXPECT_EQ(F0()->state.current, STATE_THROW);
    EXPECT_EQ(F1()->state.current, STATE_HELD_BY_OPPONENT);

    // Out of a stand A that hit, forward + C through the on-hit window is the
    // plain strike.
    Start();
    Close(80);
    Hold(0, 2);
    Hold(PAD_A);
    ASSERT_EQ(F0()->state.current, STATE_STAND_A);
    for (int i = 0; i < 10 && F1()->state.current != STATE_HIT_STUN; ++i) Hold(0);
    ASSERT_EQ(F1()->state.current, STATE_HIT_STUN);
    Hold(FWD | PAD_C);
    Hold(0, 20);
    EXPECT_NE(F0()->state.current, STATE_THROW);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(RayNormals, DiveBouncesAtOnceOnContactOrFromTheFloor) {
    struct Case {
        const char* what;
        bool touch;  // contact on the first active frame
        int max_frames;
    };
    for (const Case& c : {Case{"whiff", false, 200}, Case{"guarded", true, 18}}) {
        Start();
        Apart();
        F0()->pos_y = 4000;
        Hovering();
        Enter(STATE_COMMAND_NORMAL_1, true);
        Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_1) << c.what;
        int frames = 1;
        while (F0()->state.current == STATE_COMMAND_NORMAL_1 && frames < c.max_frames) {
            // Steps 0 and 1 last 12 frames: the contact the hit pass reports.
            if (c.touch && frames == 12) F0()->attack.result = HIT_RESULT_GUARD;
            Hold(0);
            ++frames;
        }
        EXPECT_EQ(F0()->state.current, STATE_FALL) << c.what;
        EXPECT_EQ(F0()->state.variant, 2) << c.what << ": the backward fall";
        if (c.touch) {
            EXPECT_EQ(frames, 14) << c.what;
        }
        EXPECT_LT(F0()->motion.vy, 0) << c.what << ": bounced up";
    }
}

}  // namespace
