// ran's companion calls through the fight frame: a call while a companion is
// out, the EX call under ran's power-up, where the companion comes in, the
// air call's landing, and the strong call's half power cancel.

#include "battle/effects.h"
#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "ran_fixture.h"
#include "states/effect_spawns.h"

namespace {

using namespace ran_test;

constexpr int CALL_WEAK_FRAMES = 5 + 15 + 5;
constexpr int CALL_FRAME = 5;     // step 1, frame 0: the weak and strong calls
constexpr int EX_CALL_FRAME = 6;  // step 2, frame 0 of the EX calls; the flash on frame 5

class RanCalls : public RanFight {};

TEST_F(RanCalls, ACallWhileTheCompanionIsOutPlaysItsPartAndBringsNobody) {
    Fighter* f = F0();
    f->fighter_flags[RAN_FLAG_COMPANION] = 1;  // an earlier companion still on the field
    f->power = 1000;
    EnterNow(RAN_CALL_WEAK);
    EXPECT_EQ(f->power, 1064);
    EXPECT_EQ(f->attack.flags, ATTACK_FLAGS_MARKER) << "a call strikes nothing of its own";
    for (int frame = 1; frame < CALL_WEAK_FRAMES; ++frame) {
        Hold(0);
        if (frame == CALL_FRAME) {
            EXPECT_EQ(f->voice_request, 0);
            EXPECT_EQ(Battle.effect_sound_played[16], 1);
        }
        EXPECT_EQ(f->attack.active, 0) << frame;
    }
    EXPECT_EQ(f->state.pending_a, STATE_STAND);
    EXPECT_EQ(ObjectsOf(RAN_OBJ_CALL_WEAK), 0);
    EXPECT_EQ(f->fighter_flags[RAN_FLAG_COMPANION], 1);
}

TEST_F(RanCalls, TheEXCallUnderThePowerUpSpendsFlashesFreezesAndOnlyOrders) {
    Fighter* f = F0();
    f->power = 3000;
    StartPowerUp(f, POWER_UP_COST_2000, 1200, 600);
    EnterNow(RAN_CALL_EX);
    EXPECT_EQ(f->after_image_mode, 5);
    Hold(0, 5);  // step 0; the flash on the first frame of step 1
    EXPECT_EQ(f->power, 2000);
    EXPECT_EQ(f->screen_effect, 3);
    EXPECT_EQ(CountEffects(218), 1);
    EXPECT_EQ(f->voice_request, 1);
    // Both fighters, their windows and their objects stand still for 60 frames.
    const int16_t x = f->pos_x;
    for (int i = 0; i < 60; ++i) {
        Hold(0);
        ASSERT_GT(f->freeze, 0) << i;
        ASSERT_GT(F1()->freeze, 0) << i;
        EXPECT_GT(f->object_freeze, 0) << i;
        EXPECT_EQ(f->state.step, 2) << i;
    }
    EXPECT_EQ(f->pos_x, x);
    Hold(0);  // the call: step 2, frame 0
    EXPECT_EQ(f->fighter_flags[RAN_FLAG_ORDER_EX], 1);
    EXPECT_EQ(f->fighter_flags[RAN_FLAG_ORDER_WEAK], 0);
    EXPECT_EQ(ObjectsOf(RAN_OBJ_CALL_EX), 0) << "nobody is brought in";
    EXPECT_EQ(f->fighter_flags[RAN_FLAG_COMPANION], 0);
}

TEST_F(RanCalls, TheCompanionComesInBeyondTheViewBehindRan) {
    struct Case {
        const char* what;
        int32_t state;
        int frame;  // of the call, counted from the state's first frame
        int8_t facing;
        int16_t camera_x;
        int16_t x;  // camera x * 10 + 3200 - facing * 4000
        int16_t y;
    };
    const Case cases[] = {
        {"facing right, camera at 0", RAN_CALL_WEAK, CALL_FRAME, 1, 0, -800, 7599},
        {"facing left, camera at 0", RAN_CALL_STRONG, CALL_FRAME, -1, 0, 7200, 7599},
        {"facing right, camera at 320", RAN_CALL_EX, EX_CALL_FRAME, 1, 320, 2400, 7599},
        {"air call: on the floor", RAN_AIR_CALL_WEAK, CALL_FRAME, -1, 480, 12000, 7599},
    };
    for (const Case& c : cases) {
        Start();
        Fighter* f = F0();
        f->power = 1000;
        if (c.state == RAN_AIR_CALL_WEAK) {
            f->pos_y = 5000;
            SetMotion(f, 0, -1, 0, 1, MOTION_GRAVITY);  // hanging in the air
        }
        EnterNow(c.state);
        Hold(0, c.frame - 1);
        ASSERT_EQ(ObjectsOf(RAN_OBJ_CALL_WEAK) + ObjectsOf(RAN_OBJ_CALL_STRONG) + ObjectsOf(RAN_OBJ_CALL_EX), 0)
            << c.what << ": not before the call";
        if (c.state == RAN_CALL_EX) Hold(0, 60);  // the flash's freeze
        // Read by the call, before this frame's camera pass; a call turns nobody about.
        Battle.camera.x = c.camera_x;
        f->facing = c.facing;
        Hold(0);
        const int32_t kind = c.state == RAN_CALL_STRONG ? RAN_OBJ_CALL_STRONG
                             : c.state == RAN_CALL_EX   ? RAN_OBJ_CALL_EX
                                                        : RAN_OBJ_CALL_WEAK;
        const GameObject* o = FirstObject(kind);
        ASSERT_NE(o, nullptr) << c.what;
        // It has made its first update: one run step in.
        EXPECT_EQ(o->pos_x, c.x + c.facing * 30) << c.what;
        EXPECT_EQ(o->pos_y, c.y) << c.what;
        EXPECT_EQ(o->direction, c.facing) << c.what;
        EXPECT_EQ(o->arg, 3) << c.what;
        EXPECT_EQ(o->param, 4) << c.what;
        EXPECT_EQ(o->attack.flags, ATTACK_FLAGS_MARKER) << c.what;
        EXPECT_EQ(f->fighter_flags[RAN_FLAG_COMPANION], 1) << c.what;
    }
}

TEST_F(RanCalls, AFullObjectTableBringsNobodyAndLeavesTheFlagDown) {
    for (int i = 0; i < OBJECT_SLOTS - 1; ++i) {
        Battle.objects[i].owner = 1;
        Battle.objects[i].type = 30;
    }
    EnterNow(RAN_CALL_WEAK);
    Hold(0, CALL_FRAME);
    EXPECT_EQ(ObjectsOf(RAN_OBJ_CALL_WEAK), 0);
    EXPECT_EQ(F0()->fighter_flags[RAN_FLAG_COMPANION], 0) << "the next call may try again";
}

TEST_F(RanCalls, AnAirCallThatLandsEarlyStandsAndStillEndsFalling) {
    Fighter* f = F0();
    Hold(0, 2);
    f->pos_y = 7400;
    SetMotion(f, 0, 0, 0, 6, MOTION_GRAVITY);  // down in a few frames
    Enter(STATE_FALL, true);
    Hold(0);
    Enter(RAN_AIR_CALL_STRONG);
    Hold(0);
    ASSERT_EQ(f->state.current, RAN_AIR_CALL_STRONG);
    EXPECT_EQ(f->airborne, 1) << "the jump's motion carries on";
    int landed_at = -1;
    for (int frame = 1; frame < 60; ++frame) {
        Hold(0);
        if (landed_at < 0 && f->sprite == 215) landed_at = frame;
        if (landed_at >= 0) {
            EXPECT_EQ(f->sprite, 215) << frame;
            EXPECT_EQ(f->box_frame, 288) << frame;
            EXPECT_EQ(f->airborne, 0) << frame;
            EXPECT_EQ(f->ground_throw_invuln, 0) << frame;
            EXPECT_EQ(f->air_throw_invuln, 1) << frame;
        } else {
            EXPECT_EQ(f->ground_throw_invuln, 1) << frame;
        }
    }
    EXPECT_GT(landed_at, 0);
    EXPECT_LT(landed_at, 10);
    EXPECT_EQ(CountEffects(3), 1) << "the landing dust, once";
    // Its end queues the fall through B, with the straight jump's pictures.
    EXPECT_EQ(f->state.pending_b, STATE_FALL);
    EXPECT_EQ(f->state.variant, 0);
    EXPECT_EQ(f->air_move_flags[3], 0);
}

TEST_F(RanCalls, AnAirCallStartedWithoutMotionHoversDownFromItsFirstFrame) {
    Fighter* f = F0();
    f->pos_y = 6000;
    ClearMotion(f);
    EnterNow(RAN_AIR_CALL_WEAK);
    EXPECT_EQ(CountEffects(3), 1) << "the landing dust on the first frame";
    EXPECT_EQ(f->airborne, 1);
    EXPECT_EQ(f->sprite, 212);
    EXPECT_EQ(f->motion.mode, MOTION_GRAVITY);
    EXPECT_LE(f->pos_y, 6000);
    Hold(0, 10);
    EXPECT_EQ(CountEffects(3), 1);
    EXPECT_GT(f->pos_y, 6000) << "a slow fall";
    EXPECT_LT(f->pos_y, 6100);
}

TEST_F(RanCalls, OnlyTheStrongGroundCallOffersTheHalfPowerCancel) {
    struct Case {
        int32_t state;
        int first;  // first frame (from the state's first) with the half power cancel open; -1 never
    };
    const Case cases[] = {
        {RAN_CALL_WEAK, -1},     {RAN_CALL_STRONG, 5 + 10}, {RAN_CALL_EX, -1},
        {RAN_AIR_CALL_WEAK, 10}, {RAN_AIR_CALL_STRONG, -1}, {RAN_AIR_CALL_EX, -1},
    };
    for (const Case& c : cases) {
        Start();
        F0()->power = 500;
        F0()->pos_y = c.state >= RAN_AIR_CALL_WEAK ? 3000 : 7599;
        EnterNow(c.state);
        int open_from = -1;
        int open_frames = 0;
        for (int frame = 1; frame < 44 && F0()->state.current == c.state; ++frame) {
            if (F0()->freeze > 0) break;
            if (F0()->action_windows[ACTION_KIND_HALF_POWER_CANCEL] != 0) {
                if (open_from < 0) open_from = frame - 1;
                ++open_frames;
            }
            Hold(0);
        }
        EXPECT_EQ(open_from, c.first) << c.state;
        if (c.first >= 0) { EXPECT_EQ(open_frames, 3) << c.state << ": frames 10 to 12 of the step"; }
    }
}

}  // namespace
