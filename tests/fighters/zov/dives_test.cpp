// zov's wall dives through the fight frame: the follow-up button choosing
// where the dive lands, the kick after one loop without a choice, no dive
// after an early landing or too near the floor, the strong dives turning
// before they dive, and the screen edge the kick needs.

#include "engine/motion.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

constexpr int32_t KICK = 11;
constexpr int32_t DIVE = 13;
constexpr int32_t LANDED = 14;

// What side 0 saw on the first frame of its dive, taken right after its
// state function ran.
struct DiveFrame {
    bool seen;
    int32_t x, y, opponent_x, facing;
    MotionRecord motion;
};
DiveFrame dive;

bool CaptureDive(const DispatchCall* call) {
    Fighter* f = call->fighter;
    if (call->entry != DISPATCH_RUN_STATE || f != &Battle.fighters[0]) return false;
    const bool first = f->state.step == DIVE && f->state.step_frame == 0 && !dive.seen;
    zov_RunState(f, &f->state);
    if (first) dive = {true, f->pos_x, f->pos_y, f->opponent->pos_x, f->facing, f->motion};
    return true;
}

class ZovDives : public ZovFight {
protected:
    void SetUp() override {
        ZovFight::SetUp();
        dive = {};
        DispatchTestHook = CaptureDive;
    }

    // Enters `state` from standing with the pads of `presses` on its frames
    // (frame index, pad) and runs until the dive's first frame or `limit`
    // frames; the frames run.
    int RunToDive(int32_t state, std::initializer_list<std::pair<int, uint8_t>> presses, int limit = 200) {
        Hold(0, 2);
        Enter(state);
        for (int i = 0; i < limit; ++i) {
            uint8_t pad = 0;
            for (const auto& p : presses) pad |= p.first == i ? p.second : 0;
            Hold(pad);
            if (dive.seen) return i + 1;
        }
        return -1;
    }

    // The frames until side 0 first kicks off the wall.
    int FramesToKick(int32_t state, std::initializer_list<std::pair<int, uint8_t>> presses) {
        Hold(0, 2);
        Enter(state);
        for (int i = 0; i < 200; ++i) {
            uint8_t pad = 0;
            for (const auto& p : presses) pad |= p.first == i ? p.second : 0;
            const int32_t step = F0()->state.step;
            Hold(pad);
            if (step == KICK || F0()->state.step == KICK + 1) return i;
        }
        return -1;
    }
};

TEST_F(ZovDives, TheFollowUpButtonChoosesWhereTheDiveLands) {
    // The presses come on the leap's frames: steps 1..10 listen from their
    // second frame on (the weak dive's step 1 begins on frame 1, the strong
    // one's on frame 2). The dive covers its distance in 20 frames, 15 for the
    // EX one.
    struct Case {
        const char* what;
        int32_t state;
        std::initializer_list<std::pair<int, uint8_t>> presses;
        int32_t short_of;  // the landing spot, this far short of the opponent
        int32_t divisor;
    };
    const Case cases[] = {
        {"A", ZOV_WALL_DIVE_WEAK, {{2, PAD_A}}, 2000, 20},
        {"B", ZOV_WALL_DIVE_WEAK, {{2, PAD_B}}, 1000, 20},
        {"C", ZOV_WALL_DIVE_WEAK, {{2, PAD_C}}, 0, 20},
        {"A and C on one frame", ZOV_WALL_DIVE_WEAK, {{3, PAD_A | PAD_C}}, 2000, 20},
        {"a second press", ZOV_WALL_DIVE_WEAK, {{2, PAD_B}, {5, PAD_A}}, 1000, 20},
        {"none: onto the opponent", ZOV_WALL_DIVE_WEAK, {}, 0, 20},
        {"strong, A", ZOV_WALL_DIVE_STRONG, {{3, PAD_A}}, 2000, 20},
        {"EX: always onto it", ZOV_WALL_DIVE_EX, {{2, PAD_A}}, 0, 15},
    };
    for (const Case& c : cases) {
        SetUp();
        F0()->power = 3000;
        ASSERT_GT(RunToDive(c.state, c.presses), 0) << c.what;
        const int32_t target = dive.opponent_x - dive.facing * c.short_of;
        EXPECT_EQ(dive.motion.mode, MOTION_GRAVITY) << c.what;
        EXPECT_EQ(dive.motion.vx, (target - dive.x) / c.divisor) << c.what;
        EXPECT_EQ(dive.motion.vy, (7600 - dive.y) / c.divisor) << c.what;
        EXPECT_EQ(dive.motion.p2, 1) << c.what;
    }
}

TEST_F(ZovDives, WithoutAChoiceTheKickWaitsForOneTurnOfTheLoop) {
    // The leap meets the edge within a few frames; the loop of steps 3..10
    // (24 frames) comes round after step 0 (1 frame), 1 and 2 (3 each) and the
    // loop itself.
    const int with_choice = FramesToKick(ZOV_WALL_DIVE_WEAK, {{2, PAD_C}});
    SetUp();
    const int without = FramesToKick(ZOV_WALL_DIVE_WEAK, {});
    EXPECT_LT(with_choice, without);
    EXPECT_EQ(without, 1 + 3 + 3 + 24);
}

TEST_F(ZovDives, NoKickWithinReachOfTheFloorAndNoDiveAfterAnEarlyLanding) {
    // zov held at a bound of the view in step 3 with its choice made.
    struct Case {
        const char* what;
        int16_t y;
        bool landing;
        bool right;
        int32_t step_after;
    };
    const Case cases[] = {
        {"high enough", 7279, false, false, KICK + 1},  // step 11 lasts one frame
        {"at the right edge", 7279, false, true, KICK + 1},
        {"too low", 7280, false, false, 4},
        {"touched down", 6000, true, false, LANDED},
    };
    for (const Case& c : cases) {
        SetUp();
        Hold(0, 2);
        Enter(ZOV_WALL_DIVE_WEAK);
        while (F0()->state.step < 3) Hold(0);
        Fighter* f = F0();
        f->state.variant = 1;  // A was pressed
        const int32_t cam = Battle.camera.x * 10;
        if (c.right) f->pos_x = (int16_t)(cam + 6100 > 15499 ? 15499 : cam + 6100);
        else f->pos_x = (int16_t)(cam + 300 < 500 ? 500 : cam + 300);
        f->pos_y = c.y;
        f->motion = MotionRecord{};
        f->motion.mode = c.landing ? MOTION_CLEARED : MOTION_STOP;
        f->state.step_frame = 2;  // the last frame of step 3
        ASSERT_EQ(IsAtScreenEdge(f), 1) << c.what;
        Hold(0);
        EXPECT_EQ(f->state.step, c.step_after) << c.what;
        if (c.landing) {
            EXPECT_EQ(f->attack.flags, ATTACK_FLAGS_NONE) << c.what << ": the dive's attack is gone";
            EXPECT_FALSE(dive.seen) << c.what;
        }
    }
}

TEST_F(ZovDives, TheStrongDivesTurnBeforeTheyDive) {
    for (int32_t state : {ZOV_WALL_DIVE_STRONG, ZOV_AIR_WALL_DIVE_STRONG}) {
        SetUp();
        Hold(0, 2);
        if (state == ZOV_AIR_WALL_DIVE_STRONG) Hanging();
        F0()->facing = 1;
        const int8_t before = F0()->facing;
        ASSERT_GT(RunToDive(state, {{3, PAD_A}}), 0) << state;
        EXPECT_EQ(dive.facing, -before) << state;
        const int32_t divisor = state == ZOV_WALL_DIVE_STRONG ? 20 : 25;
        EXPECT_EQ(dive.motion.vx, (dive.opponent_x + before * 2000 - dive.x) / divisor) << state;
    }
}

TEST_F(ZovDives, TheEdgeIsTheViewsBoundWhereverTheCameraStands) {
    struct Case {
        int16_t camera_x;
        int16_t x;
        uint8_t at_edge;
    };
    const Case cases[] = {
        {0, 500, 1},  // 300 on, but no nearer the stage's end than 500
        {0, 6100, 1},    {0, 800, 0},    {490, 5200, 1},  {490, 11000, 1},
        {490, 5201, 0},  {959, 9890, 1}, {959, 15499, 1},  // 15690 would be past the stage: 15499
        {959, 15498, 0},
    };
    for (const Case& c : cases) {
        Battle.camera.x = c.camera_x;
        F0()->pos_x = c.x;
        EXPECT_EQ(IsAtScreenEdge(F0()), c.at_edge) << c.camera_x << " " << c.x;
    }
}

}  // namespace
