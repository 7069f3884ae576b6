// Motion modes, stage bounds with camera and margins, pushing at the edge,
// the 6000-unit limit and the order in which ApplyMotions moves records.
#include "engine/motion.h"

#include <gtest/gtest.h>

#include <vector>

#include "harness/harness.h"

namespace {

class Motion : public ::testing::Test {
protected:
    void SetUp() override {
        HarnessStartRound();
        Battle.camera.x = 500;  // bounds 5300..11100
        Battle.camera.y = 319;
        for (Fighter* f : {F0(), F1()}) {
            f->motion = MotionRecord{};
            f->airborne = 0;
        }
        F0()->pos_x = 8000;
        F1()->pos_x = 9000;
    }
    // The motion pass alone; ended records stay ended until a frame reset.
    void Frame() { ApplyMotions(&Battle); }
};

TEST_F(Motion, StepFramesMovesOnItsFramesAndEnds) {
    SetMotion(F0(), 10, 0, 3, 0, MOTION_STEP_FRAMES);
    for (int i = 0; i < 5; ++i) Frame();
    EXPECT_EQ(F0()->pos_x, 8030);
    EXPECT_EQ(F0()->motion.mode, MOTION_ENDED);
    EXPECT_EQ(F0()->motion.p1, 0);  // ended records are zeroed
}

TEST_F(Motion, FrictionTruncatesTowardZeroAndEndsBelowTen) {
    SetMotion(F0(), 100, 0, 90, 0, MOTION_FRICTION);
    std::vector<int> steps;
    int16_t x = F0()->pos_x;
    while (F0()->motion.mode == MOTION_FRICTION && steps.size() < 40) {
        Frame();
        steps.push_back(F0()->pos_x - x);
        x = F0()->pos_x;
    }
    std::vector<int> expect = {90, 81, 72, 64, 57, 51, 45, 40, 36, 32, 28, 25, 22, 19, 17, 15, 13, 11, 9};
    EXPECT_EQ(steps, expect);

    SetMotion(F0(), -15, 0, 50, 0, MOTION_FRICTION);
    x = F0()->pos_x;
    Frame();
    EXPECT_EQ(F0()->pos_x, x - 7);
    EXPECT_EQ(F0()->motion.mode, MOTION_ENDED);
}

TEST_F(Motion, GravityEndsOnTheMovePastTheFloorNotOnReachingIt) {
    F0()->pos_y = 7500;
    SetMotion(F0(), 0, 90, 0, 9, MOTION_GRAVITY);  // first step 99: exactly 7599
    Frame();
    EXPECT_EQ(F0()->pos_y, 7599);
    EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY);
    Frame();
    EXPECT_EQ(F0()->pos_y, 7599);
    EXPECT_EQ(F0()->motion.mode, MOTION_ENDED);
    // and the ceiling holds without ending anything
    F0()->pos_y = -22700;
    SetMotion(F0(), 0, -300, 0, 0, MOTION_GRAVITY);
    Frame();
    EXPECT_EQ(F0()->pos_y, -22800);
    EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY);
}

TEST_F(Motion, SlideQuartersOnceInTheAirAndUsesFrictionOnTheGround) {
    Fighter* f = F0();
    f->airborne = 1;
    SetMotion(f, 200, 0, 50, 0, MOTION_SLIDE);
    Frame();
    EXPECT_EQ(f->pos_x, 8050);
    Frame();
    EXPECT_EQ(f->pos_x, 8100);  // only once
    f->airborne = 0;
    Frame();
    EXPECT_EQ(f->pos_x, 8125);
    Frame();
    EXPECT_EQ(f->pos_x, 8137);
    EXPECT_EQ(f->motion.mode, MOTION_SLIDE);
    Frame();  // 12 * 50 / 100 = 6: moves and ends
    EXPECT_EQ(f->pos_x, 8143);
    EXPECT_EQ(f->motion.mode, MOTION_ENDED);

    // Undeclared posture (255) counts as in the air.
    f->airborne = POSTURE_UNSET;
    SetMotion(f, 100, 0, 90, 0, MOTION_SLIDE);
    Frame();
    EXPECT_EQ(f->pos_x, 8168);

    // Applied at once, the slide tests the floor instead of the posture.
    f->airborne = 1;
    f->pos_y = 7599;
    SetMotion(f, 100, 0, 90, 0, MOTION_SLIDE);
    ApplyOwnMotion(f);
    EXPECT_EQ(f->pos_x, 8258);
}

TEST_F(Motion, DashFallRunsFlatThenFalls) {
    Fighter* f = F0();
    f->pos_y = 6000;
    SetMotion(f, 100, 0, 2, 50, MOTION_DASH_FALL);
    Frame();
    EXPECT_EQ(f->pos_x, 8100);
    EXPECT_EQ(f->pos_y, 6000);
    Frame();  // p1 reaches 0: speed quartered for the fall
    EXPECT_EQ(f->pos_x, 8200);
    EXPECT_EQ(f->motion.vx, 25);
    EXPECT_EQ(f->motion.counter, 1);
    Frame();
    EXPECT_EQ(f->pos_x, 8225);
    EXPECT_EQ(f->pos_y, 6050);
    int frames = 0;
    while (f->motion.mode == MOTION_DASH_FALL && frames < 100) {
        Frame();
        ++frames;
    }
    EXPECT_EQ(f->pos_y, 7599);
    EXPECT_EQ(f->motion.mode, MOTION_ENDED);
}

TEST_F(Motion, MoveToPointAndToOpponent) {
    SetMotion(F0(), 7000, 7000, 0, 0, MOTION_TO_POSITION);
    Frame();
    EXPECT_EQ(F0()->pos_x, 7000);
    EXPECT_EQ(F0()->pos_y, 7000);
    SetMotion(F0(), -300, -500, 0, 0, MOTION_TO_OPPONENT);
    Frame();
    EXPECT_EQ(F0()->pos_x, 8700);
    EXPECT_EQ(F0()->pos_y, 7099);
    SetMotion(F0(), 20000, 0, 0, 0, MOTION_TO_POSITION);  // far outside: held at the bound
    Frame();
    EXPECT_EQ(F0()->pos_x, 11100);
}

TEST_F(Motion, ScreenBoundsFollowTheCamera) {
    struct Case {
        int16_t camera_x;
        int16_t left, right;
    } cases[] = {{0, 500, 6100}, {959, 9890, 15499}, {500, 5300, 11100}, {10, 500, 6200}};
    for (const Case& c : cases) {
        Battle.camera.x = c.camera_x;
        F1()->pos_x = (int16_t)((c.left + c.right) / 2);
        F0()->pos_x = F1()->pos_x;
        EXPECT_EQ(MoveFighterX(F0(), -10000, 0), 1);
        EXPECT_EQ(F0()->pos_x, c.left) << c.camera_x;
        EXPECT_EQ(IsAtScreenEdge(F0()), 1);
        F0()->pos_x = F1()->pos_x;
        EXPECT_EQ(MoveFighterX(F0(), 10000, 0), 1);
        EXPECT_EQ(F0()->pos_x, c.right) << c.camera_x;
        EXPECT_EQ(MoveFighterX(F0(), -1, 0), 0);
    }
}

TEST_F(Motion, MarginsShrinkTheBoundsByFacing) {
    Fighter* f = F0();
    f->facing = 1;
    SetBoundMargins(f, 600, 150);
    MoveFighterX(f, -10000, 0);
    EXPECT_EQ(f->pos_x, 5450);
    EXPECT_EQ(IsAtScreenEdge(f), 0);  // held by a margin, not at the camera bound
    MoveFighterX(f, 10000, 0);
    EXPECT_EQ(f->pos_x, 10499);
    f->facing = -1;
    MoveFighterX(f, 10000, 0);
    EXPECT_EQ(f->pos_x, 10949);
    MoveFighterX(f, -10000, 0);
    EXPECT_EQ(f->pos_x, 5900);
    SetBoundMargins(f, 0xffff, 150);  // no front margin: no margins at all
    MoveFighterX(f, -10000, 0);
    EXPECT_EQ(f->pos_x, 5300);
}

TEST_F(Motion, PushAtTheEdgeMovesTheOpponentInstead) {
    Fighter* f = F0();
    f->pos_x = 5300;  // on the left bound
    F1()->pos_x = 6000;
    SetMotion(f, -100, 0, 50, 1, MOTION_FRICTION_PUSH);
    Frame();
    EXPECT_EQ(f->pos_x, 5300);
    EXPECT_EQ(F1()->pos_x, 6050);
    Frame();
    EXPECT_EQ(F1()->pos_x, 6075);
    Frame();
    EXPECT_EQ(F1()->pos_x, 6087);
    Frame();  // 6 is below 10: the last push, then the record ends
    EXPECT_EQ(F1()->pos_x, 6093);
    EXPECT_EQ(f->motion.mode, MOTION_ENDED);
    EXPECT_EQ(f->pos_x, 5300);

    // Without the push flag the fighter just stays on the bound.
    SetMotion(f, -100, 0, 50, 0, MOTION_FRICTION_PUSH);
    Frame();
    EXPECT_EQ(F1()->pos_x, 6093);

    // At the right bound the recoil drives the opponent left, kept inside the
    // pusher's bounds.
    f->pos_x = 11100;
    F1()->pos_x = 5350;
    EXPECT_EQ(MoveFighterX(f, 100, 1), 1);
    EXPECT_EQ(F1()->pos_x, 5300);
    EXPECT_EQ(f->pos_x, 11100);
    F1()->pos_x = 9000;
    EXPECT_EQ(MoveFighterX(f, 100, 1), 0);
    EXPECT_EQ(F1()->pos_x, 8900);
}

TEST_F(Motion, RisingGravityPushOnlyPushesWhileRising) {
    Fighter* f = F0();
    f->pos_x = 11100;
    f->pos_y = 7000;
    F1()->pos_x = 10000;
    SetMotion(f, 50, -20, 1, 10, MOTION_GRAVITY_PUSH);
    Frame();  // vy -10: rising, pushes
    EXPECT_EQ(F1()->pos_x, 9950);
    Frame();  // vy 0: no push, held at the bound
    EXPECT_EQ(F1()->pos_x, 9950);
    EXPECT_EQ(f->pos_x, 11100);
}

TEST_F(Motion, FightersStayWithin6000Units) {
    Battle.camera.x = 0;  // bounds 500..6100; the opponent is off screen
    F0()->pos_x = 3000;
    F1()->pos_x = 9000;
    F0()->opponent_side = 1;
    EXPECT_EQ(MoveFighterX(F0(), -10, 0), 1);
    EXPECT_EQ(F0()->pos_x, 3000);  // 6010 apart: set back to exactly 6000
    EXPECT_EQ(MoveFighterX(F0(), 10, 0), 0);
    EXPECT_EQ(F0()->pos_x, 3010);
    // MOTION_STOP applies the bounds and the limit without moving.
    F1()->pos_x = 9500;
    SetMotion(F0(), 0, 0, 0, 0, MOTION_STOP);
    Frame();
    EXPECT_EQ(F0()->pos_x, 3500);
}

TEST_F(Motion, ApplyMotionsOrderIsTheExchangeSort) {
    // A push STOP (mode 1) goes before both own STEPs (mode 2): the opponent is
    // first pulled back inside the bounds, so the walk away is not limited.
    Battle.camera.x = 0;  // bounds 500..6100
    F0()->pos_x = 3100;
    F1()->pos_x = 9000;
    F0()->opponent_side = 1;
    F1()->opponent_side = -1;
    SetMotion(F0(), -200, 0, 0, 0, MOTION_STEP);
    SetMotion(F1(), 0, 0, 0, 0, MOTION_STEP);
    F1()->push_motion.mode = MOTION_STOP;
    Frame();
    EXPECT_EQ(F1()->pos_x, 6100);
    EXPECT_EQ(F0()->pos_x, 2900);

    // The sort is not stable: with saved record of fighter 1 and own record of
    // fighter 0 both in mode 9 and a cleared own record after them, fighter 0
    // moves first although its record comes later in the list.
    SetUp();
    F0()->pos_x = 8000;
    F1()->pos_x = 9000;
    F1()->saved_motion = MotionRecord{-1000, 0, 0, 0, 0, MOTION_TO_OPPONENT};
    SetMotion(F0(), 500, 0, 0, 0, MOTION_TO_OPPONENT);
    Frame();
    EXPECT_EQ(F0()->pos_x, 9500);
    EXPECT_EQ(F1()->pos_x, 8500);
}

TEST_F(Motion, FrozenFightersDoNotMoveEvenWhenExempt) {
    SetMotion(F0(), 100, 0, 0, 0, MOTION_STEP);
    F0()->freeze = 2;
    F0()->freeze_exempt = 2;
    Frame();
    EXPECT_EQ(F0()->pos_x, 8000);
    EXPECT_EQ(F0()->motion.mode, MOTION_STEP);  // waits for the freeze to end
    F0()->freeze = 0;
    Frame();
    EXPECT_EQ(F0()->pos_x, 8100);
}

TEST_F(Motion, SaveClearAndFrameReset) {
    Fighter* f = F0();
    SetMotion(f, 30, -100, 0, 12, MOTION_GRAVITY);
    SaveMotion(f);
    EXPECT_EQ(f->saved_motion.mode, MOTION_GRAVITY);
    EXPECT_EQ(f->saved_motion.vy, -100);
    EXPECT_EQ(f->motion.mode, MOTION_ENDED);
    SaveMotion(f);  // an ended own record leaves the saved one alone
    EXPECT_EQ(f->saved_motion.mode, MOTION_GRAVITY);
    PushOpponent(f, -40, 0, 90, 1, MOTION_FRICTION_PUSH);
    EXPECT_EQ(F1()->push_motion.mode, MOTION_FRICTION_PUSH);
    EXPECT_EQ(F1()->push_motion.vx, -40);

    SetCameraMode(f, CAMERA_HOLD);
    SetBoundMargins(f, 150, 150);
    SetPosture(f, 1, 0, 1);
    f->freeze = 3;  // frozen: keeps everything
    ResetFrameMotion(&Battle);
    ResetPosture(&Battle);
    EXPECT_EQ(f->camera_mode, CAMERA_HOLD);
    EXPECT_EQ(f->motion.mode, MOTION_ENDED);
    EXPECT_EQ(f->airborne, 1);
    f->freeze_exempt = 1;  // exempt: reset like an unfrozen fighter
    ResetFrameMotion(&Battle);
    ResetPosture(&Battle);
    EXPECT_EQ(f->camera_mode, CAMERA_FOLLOW);
    EXPECT_EQ(f->motion.mode, MOTION_CLEARED);
    EXPECT_EQ(f->saved_motion.mode, MOTION_GRAVITY);  // still running
    EXPECT_EQ(f->bound_margin_front, 0xffff);
    EXPECT_EQ(f->bound_margin_back, 0xffff);
    EXPECT_EQ(f->airborne, POSTURE_UNSET);
    EXPECT_EQ(f->crouching, POSTURE_UNSET);
    EXPECT_EQ(f->pushable, POSTURE_UNSET);
    ClearSavedMotion(f);
    ClearPushMotion(F1());
    EXPECT_EQ(f->saved_motion.mode, MOTION_ENDED);
    EXPECT_EQ(F1()->push_motion.vx, 0);
}

TEST_F(Motion, OpponentSideAndScreenTop) {
    F0()->facing = -1;
    F1()->pos_x = F0()->pos_x;
    UpdateOpponentSide(&Battle);
    EXPECT_EQ(F0()->opponent_side, -1);  // equal x: own facing
    F1()->pos_x = 9000;
    UpdateOpponentSide(&Battle);
    EXPECT_EQ(F0()->opponent_side, 1);
    EXPECT_EQ(F1()->opponent_side, -1);

    Battle.camera.y = 100;
    F0()->pos_y = 1800;
    EXPECT_EQ(IsNearScreenTop(F0()), 1);
    F0()->pos_y = 1801;
    EXPECT_EQ(IsNearScreenTop(F0()), 0);
}

TEST_F(Motion, UnknownModesDoNothing) {
    F0()->motion.mode = 42;
    F0()->motion.vx = 100;
    Frame();
    EXPECT_EQ(F0()->pos_x, 8000);
    EXPECT_EQ(F0()->motion.mode, 42);
}

}  // namespace
