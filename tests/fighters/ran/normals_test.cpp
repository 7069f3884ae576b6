// ran's normal moves through the fight frame: what follows their last frame,
// the windows a hit opens, the counter window and the air normals' landing.
// Its throw attempts and the repeat case of down-forward + B are rows of
// tests/fighters/normal_rows_test.cpp.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/transitions.h"
#include "ran_fixture.h"

namespace {

using namespace ran_test;

class RanNormals : public RanFight {
protected:
    // Side 0 in the air high above the floor, rising slowly, ready for an air normal.
    void Airborne() {
        Hold(0, 2);
        Fighter* f = F0();
        Enter(STATE_FALL, true);
        f->pos_y = 3000;
        SetMotion(f, 0, -100, 0, 1, MOTION_GRAVITY);
        SetAirMoveFlags(f, 1, 0, 1, 1);
        SetAirMoveCounts(f, 1, 0, 1, 1);
        Hold(0, 2);
    }
};

TEST_F(RanNormals, WhatTheLastFrameOfStandAAllowsStartsOnTheNextFrame) {
    struct Case {
        const char* what;
        uint8_t on_last;  // held on stand A's last frame
        uint8_t after;    // held on the frame after it
        int32_t state;    // the state of that frame
    };
    const Case cases[] = {
        {"B pressed", 0, PAD_B, STATE_STAND_B},
        {"down held", 0, PAD_DOWN, STATE_CROUCH_DOWN},
        {"forward held", 0, FWD, STATE_WALK_FORWARD},
        {"up held", 0, PAD_UP, STATE_JUMP_UP},
        {"D pressed", 0, PAD_D, STATE_HEAL},
        {"nothing", 0, 0, STATE_STAND},
        {"B pressed a frame early and held", PAD_B, PAD_B, STATE_STAND},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Hold(PAD_A);
        ASSERT_EQ(F0()->state.current, STATE_STAND_A);
        Hold(0, 12);  // 5 + 5 + 4 frames
        Hold(c.on_last);
        ASSERT_EQ(F0()->state.current, STATE_STAND_A) << c.what;
        ASSERT_EQ(F0()->state.pending_a, STATE_STAND) << c.what;
        Hold(c.after);
        EXPECT_EQ(F0()->state.current, c.state) << c.what;
        EXPECT_EQ(F0()->state.previous, STATE_STAND_A) << c.what << ": the stand never ran in between";
    }
}

TEST_F(RanNormals, StandAOnHitOpensItsCancelKinds) {
    Hold(0, 2);
    Close(80);
    Hold(PAD_A);
    for (int i = 0; i < 10 && F1()->state.current != STATE_HIT_STUN; ++i) Hold(0);
    ASSERT_EQ(F1()->state.current, STATE_HIT_STUN);
    // The hit frame: 5 frames for kinds 1..16, 15 for 17..20, others shut.
    struct Kind {
        int kind;
        uint8_t frames;
    };
    const Kind kinds[] = {
        {ACTION_KIND_MOVE, 0},
        {ACTION_KIND_JUMP, 5},
        {ACTION_KIND_A, 0},
        {ACTION_KIND_B, 5},
        {ACTION_KIND_C, 5},
        {ACTION_KIND_CROUCH_A, 5},
        {ACTION_KIND_CROUCH_C, 5},
        {ACTION_KIND_COMMAND_NORMAL_2, 5},
        {ACTION_KIND_DASH_B, 5},
        {ACTION_KIND_DASH_C, 0},
        {ACTION_KIND_D, 5},
        {ACTION_KIND_POWER_UP, 5},
        {ACTION_KIND_SPECIAL, 15},
        {ACTION_KIND_SUPER, 15},
        {ACTION_KIND_POWER_CANCEL, 15},
        {ACTION_KIND_HALF_POWER_CANCEL, 0},
        {ACTION_KIND_SYSTEM, 0},
        {ACTION_KIND_GUARD_CANCEL, 0},
    };
    for (const Kind& k : kinds) EXPECT_EQ(F0()->action_windows[k.kind], k.frames) << "kind " << k.kind;

    // The move's own declarations of 0 leave them open once the hit stop is over.
    Hold(0);
    ASSERT_TRUE(IsFighterFrozen(F0())) << "the hit stop";
    for (int i = 0; i < 30 && IsFighterFrozen(F0()); ++i) Hold(0);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_STAND_A);
    EXPECT_GT(F0()->action_windows[ACTION_KIND_B], 0);
    Hold(PAD_B);
    EXPECT_EQ(F0()->state.current, STATE_STAND_B) << "cancelled on hit";
}

TEST_F(RanNormals, CounterWindowCoversTheStepsBeforeTheLimit) {
    struct Case {
        int32_t state;
        bool air;
        int counter_frames;  // frames of the steps before the counter limit
        int total;
    };
    const Case cases[] = {
        {STATE_STAND_A, false, 5 + 5, 14},
        {STATE_STAND_B, false, 3 + 4 + 2 + 3, 31},
        {STATE_STAND_C, false, 4 + 5 + 26 + 2 + 2 + 4, 85},
        {STATE_CROUCH_C, false, 5 + 6 + 3 + 3 + 4, 51},
        {STATE_DASH_A, false, 2 + 12 + 25, 44},
        {STATE_COMMAND_NORMAL_2, false, 5 + 5 + 13 + 3 + 3 + 3, 57},
        // Air C's counter window runs one step into its recovery (step 6).
        {STATE_AIR_C, true, 6 + 6 + 4 + 3 + 3 + 3 + 3, 51},
        {STATE_AIR_B, true, 5 + 5 + 2 + 4, 36},
    };
    for (const Case& c : cases) {
        Start();
        // Nothing to hit: a hit would stop the mover.
        for (BoxFrame& frame : F1()->box_frames) frame.boxes[5] = Box{};
        if (c.air) Airborne();
        else Hold(0, 2);
        Enter(c.state, c.air);
        for (int frame = 0; frame < c.total; ++frame) {
            Hold(0);
            ASSERT_EQ(F0()->state.current, c.state) << frame;
            EXPECT_EQ(F0()->counter_window, frame < c.counter_frames ? 1 : 0) << c.state << " frame " << frame;
            EXPECT_EQ(F0()->ground_throw_invuln, c.air ? 1 : 0) << c.state;
            EXPECT_EQ(F0()->air_throw_invuln, c.air ? 0 : 1) << c.state;
        }
        Hold(0);
        EXPECT_NE(F0()->state.current, c.state) << c.state << " lasts " << c.total << " frames";
    }
}

TEST_F(RanNormals, AirALandingMidMoveEndsInTheLanding) {
    Hold(0, 2);
    Hold(PAD_UP | FWD);
    for (int i = 0; i < 80; ++i) {
        const Fighter* f = F0();
        if (f->state.current == STATE_FALL && f->motion.vy > 0 && f->pos_y >= 6800) break;
        Hold(0);
    }
    ASSERT_EQ(F0()->state.current, STATE_FALL);  // a few frames above the floor
    ASSERT_LT(F0()->pos_y, 7280) << "still high enough for an air attack";
    Hold(PAD_A);
    ASSERT_EQ(F0()->state.current, STATE_AIR_A);
    int frames = 0;
    while (F0()->state.current == STATE_AIR_A && frames < 40) {
        const uint8_t effects = Battle.effect_write_index;
        Hold(0);
        ++frames;
        if (F0()->state.pending_a == STATE_LAND) {
            // The landing frame: stopped, standing on the landing picture, dust.
            EXPECT_EQ(F0()->airborne, 0);
            EXPECT_EQ(F0()->sprite, 47);
            EXPECT_EQ(F0()->draw_layer, 5);
            EXPECT_EQ(F0()->attack.flags, ATTACK_FLAGS_NONE);
            EXPECT_EQ(Battle.effects[effects].kind, 3);
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_MOVE], 0);
            EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1);
            EXPECT_LT(F0()->state.step, 2) << "mid-move";
        }
    }
    EXPECT_LT(frames, 6 + 5 + 12) << "the rest of air A does not play";
    EXPECT_EQ(F0()->state.current, STATE_LAND);
    EXPECT_EQ(RunUntil(STATE_STAND, 10), 7) << "seven frames of landing";
}

TEST_F(RanNormals, AirDownCIgnoresTheFloorOnItsFirstFrameAndEndsFallingStraight) {
    Airborne();
    Hold(PAD_DOWN | PAD_C);
    ASSERT_EQ(F0()->state.current, STATE_COMMAND_NORMAL_3);
    EXPECT_EQ(F0()->motion.mode, MOTION_GRAVITY) << "its own hop, although entered with the motion stopped";
    EXPECT_EQ(F0()->air_move_flags[2], 0);
    F0()->state.variant = 1;
    EXPECT_EQ(RunUntil(STATE_FALL, 60), 11 + 3 + 3 + 3 + 3 + 25);
    EXPECT_EQ(F0()->state.variant, 0);
    EXPECT_EQ(F0()->defence_allowed, 0) << "no guarding for the rest of the fall";
}

}  // namespace
