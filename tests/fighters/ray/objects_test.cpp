// ray's released objects through the fight frame: the form round trip, the
// marker, the landing, and the strikes of the odd and lobbed kinds.

#include "engine/motion.h"
#include "fighters/kit/fighter_kit.h"
#include "ray_fixture.h"

namespace {

using namespace ray_test;

constexpr int32_t GROUND_TOSS_WEAK = 112;
constexpr int GROUND_TOSS_RELEASE_FRAME = 3 + 3 + 4 + 3 + 3;  // frame 0 of step 5

class RayObjects : public RayFight {
protected:
    void SetUp() override {
        RayFight::SetUp();
        Apart();
    }
    void Apart() {
        F0()->pos_x = 4000;
        F1()->pos_x = 9500;
    }
    GameObject* Spawn(int32_t kind, int16_t dx, int16_t y) {
        GameObject* o = SpawnObject(F0(), kind, 3, 5, (int16_t)(F0()->pos_x + dx), y, F0()->facing);
        EXPECT_NE(o, nullptr);
        return o;
    }
    static void FillObjectTable() {
        for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
            Battle.objects[i].owner = 1;
            Battle.objects[i].type = 30;
        }
    }
};

TEST_F(RayObjects, ReleaseTakesTheSecondFormAndRetrievalReturns) {
    Enter(GROUND_TOSS_WEAK);
    Hold(0, GROUND_TOSS_RELEASE_FRAME);
    EXPECT_EQ(RayFormOf(F0()), RAY_FIRST_FORM);
    Hold(0);  // the release
    EXPECT_EQ(RayFormOf(F0()), RAY_SECOND_FORM);
    const GameObject* o = FindObject(RAY_OBJ_GROUND_TOSS_WEAK);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->pos_x, RayMarkerX(F0())) << "the marker follows it";
    for (int i = 0; i < 200 && FindObject(RAY_OBJ_RESTING) == nullptr; ++i) Hold(0);
    const GameObject* rest = FindObject(RAY_OBJ_RESTING);
    ASSERT_NE(rest, nullptr);
    EXPECT_EQ(rest->pos_y, 7600);
    EXPECT_EQ(RayMarkerY(F0()), 7600);
    // Walk up to it and take it back.
    F0()->pos_x = (int16_t)(rest->pos_x - 300 * F0()->facing);
    Hold(0, 30);
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    Hold(0, 3);
    EXPECT_EQ(RayFormOf(F0()), RAY_FIRST_FORM);
    EXPECT_EQ(CountObjects(RAY_OBJ_RESTING), 0) << "removed at its next call";
}

TEST_F(RayObjects, FlyingObjectGoesWithTheFirstFormButTheKnockedOutDropLandsFirst) {
    SecondForm();
    Spawn(RAY_OBJ_JUMP_TOSS_STRONG, 0, 2000);
    Spawn(RAY_OBJ_KNOCKED_OUT_DROP, 800, 7000);
    Hold(0, 2);
    SetRayForm(F0(), RAY_FIRST_FORM);
    Hold(0);
    EXPECT_EQ(CountObjects(RAY_OBJ_JUMP_TOSS_STRONG), 0);
    EXPECT_EQ(CountObjects(RAY_OBJ_KNOCKED_OUT_DROP), 1) << "still falling";
    int frames = 0;
    while (CountObjects(RAY_OBJ_KNOCKED_OUT_DROP) == 1 && frames < 200) {
        Hold(0);
        ++frames;
    }
    EXPECT_EQ(CountObjects(RAY_OBJ_RESTING), 1) << "landed";
    Hold(0);
    EXPECT_EQ(CountObjects(RAY_OBJ_RESTING), 0) << "then gone";
}

TEST_F(RayObjects, ReleaseIntoAFullTableLeavesAMarkerToReachFor) {
    FillObjectTable();
    Enter(GROUND_TOSS_WEAK);
    Hold(0, GROUND_TOSS_RELEASE_FRAME + 1);
    const int16_t x = F0()->pos_x;
    EXPECT_EQ(RayFormOf(F0()), RAY_SECOND_FORM);
    EXPECT_EQ(CountObjects(RAY_OBJ_GROUND_TOSS_WEAK), 0);
    EXPECT_EQ(RayMarkerX(F0()), x + 500 * F0()->facing);
    EXPECT_EQ(RayMarkerY(F0()), 7599 - 1000);
    // Reaching for it in the air at its height takes the second form off.
    Hold(0, 30);
    F0()->pos_y = 6599;
    SetMotion(F0(), 0, 0, 0, 0, MOTION_GRAVITY);
    Enter(STATE_FALL, true);
    Hold(0);
    Hold(PAD_D);
    ASSERT_EQ(F0()->state.current, STATE_HEAL);
    EXPECT_EQ(F0()->state.variant, 3);
    Hold(0, 4);
    EXPECT_EQ(RayFormOf(F0()), RAY_FIRST_FORM);
}

TEST_F(RayObjects, ReleasedBelowTheLandingLineRestsWithoutStriking) {
    // The air toss 119 close to the floor lets go 600 below ray.
    F1()->pos_x = F0()->pos_x;
    F0()->pos_y = 7000;
    SetMotion(F0(), 0, 0, 0, 0, MOTION_GRAVITY);
    Enter(119);
    const uint16_t life = F1()->life;
    for (int i = 0; i < 30 && CountObjects(RAY_OBJ_RESTING) == 0; ++i) Hold(0);
    EXPECT_EQ(CountObjects(RAY_OBJ_JUMP_TOSS_STRONG), 0);
    ASSERT_EQ(CountObjects(RAY_OBJ_RESTING), 1);
    EXPECT_EQ(FindObject(RAY_OBJ_RESTING)->pos_y, 7600);
    EXPECT_EQ(F1()->life, life);
}

TEST_F(RayObjects, PowerUpKindsStrikeAgainAfterAnyContact) {
    struct Case {
        int32_t kind;
        int32_t contact;
        int strikes;  // contacts it answers with a fresh strike
        int pause;
    };
    const Case cases[] = {
        {39, HIT_RESULT_GUARD, 2, 5}, {39, HIT_RESULT_HIT, 2, 5},   {43, HIT_RESULT_GUARD, 2, 3},
        {38, HIT_RESULT_HIT, 0, 0},   {44, HIT_RESULT_GUARD, 0, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        SecondForm();
        GameObject* o = Spawn(c.kind, 0, -8000);  // high up: it does not land in time
        Hold(0, 4);
        int rearmed = 0;
        for (int contact = 0; contact < 3; ++contact) {
            o->attack.result = c.contact;
            o->attack.active = 0;
            const int16_t x = o->pos_x;
            Hold(0);
            if (o->attack.result != HIT_RESULT_NONE) continue;  // not re-armed
            ++rearmed;
            // It hangs where it touched, unable to strike, for its pause.
            for (int i = 1; i < c.pause; ++i) {
                Hold(0);
                EXPECT_EQ(o->pos_x, x) << c.kind;
                EXPECT_EQ(o->attack.active, 0) << c.kind;
            }
            Hold(0);
            EXPECT_EQ(o->attack.active, 1) << c.kind;
        }
        EXPECT_EQ(rearmed, c.strikes) << c.kind << " " << c.contact;
    }
}

TEST_F(RayObjects, LobbedObjectComesDownOnTheOpponent) {
    struct Case {
        int32_t kind;
        bool hit_rising;
        uint32_t falling_flags;  // of the attack on the way down
        uint16_t falling_damage;
    };
    const Case cases[] = {
        {48, false, ATTACK_GUARD_STAND | ATTACK_GUARD_AIR, 2000},
        {48, true, ATTACK_GUARD_STAND | ATTACK_GUARD_CROUCH, 1600},  // spent: not redefined
        {49, true, ATTACK_GUARD_STAND | ATTACK_GUARD_AIR, 800},      // re-armed once it falls
    };
    for (const Case& c : cases) {
        SetUp();
        SecondForm();
        GameObject* o = Spawn(c.kind, 500, 6599);
        Hold(0, 10);
        EXPECT_LT(o->pos_y, 6599) << "rising";
        if (c.hit_rising) o->attack.result = HIT_RESULT_HIT;
        Hold(0, 51);  // its 61st call: over the opponent
        EXPECT_EQ(o->pos_x, F1()->pos_x) << c.kind;
        Hold(0);  // the first falling call
        EXPECT_EQ(o->attack.flags, c.falling_flags) << c.kind;
        EXPECT_EQ(o->attack.stand_case.damage, c.falling_damage) << c.kind;
        EXPECT_GE(o->pos_y, -22800);
    }
}

}  // namespace
