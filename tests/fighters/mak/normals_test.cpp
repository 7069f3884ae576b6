// mak's normal moves through the fight frame (their lengths are rows of
// tests/fighters/normal_rows_test.cpp): the throw attempt only when not a cancel, the puff and the dash C shots,
// forward + A's object and its special window, and the dives' landing and
// re-hits.

#include <algorithm>

#include "engine/declare.h"
#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/objects.h"
#include "engine/state_machine.h"
#include "mak_fixture.h"

namespace {

using namespace mak_test;

using MakNormals = MakFight;

constexpr int16_t FAR = 5990;

TEST_F(MakNormals, ThrowAttemptThrowsOnlyWhenNotACancel) {
    // Straight from standing, forward + C next to the opponent throws.
    Grab();
    // Out of stand A's on-hit window, forward + C is only the strike.
    Start();
    Hold(0, 2);
    Close(80);
    Hold(PAD_A);
    ASSERT_EQ(F0()->state.current, STATE_STAND_A);
    // C pressed in the hit's freeze is taken through the window the hit opened.
    for (int i = 0; i < 30 && !IsFighterFrozen(F0()); ++i) Hold(0);
    ASSERT_EQ(F1()->state.current, STATE_HIT_STUN) << "stand A landed";
    Hold(FWD | PAD_C);
    for (int i = 0; i < 20 && F0()->state.current == STATE_STAND_A; ++i) Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_THROW_ATTEMPT);
    EXPECT_NE(F0()->throw_reaction, REACTION_THROW);
    Hold(0);
    EXPECT_EQ(F0()->state.current, STATE_THROW_ATTEMPT);
    EXPECT_NE(F1()->state.current, STATE_HELD_BY_OPPONENT);
}

TEST_F(MakNormals, StandCLeavesAGrowingPuff) {
    EnterAt(STATE_STAND_C, FAR);
    Hold(0, 3 + 6 + 3);  // steps 0..2
    EXPECT_EQ(ObjectsOf(MAK_OBJ_PUFF), 0);
    Hold(0);
    GameObject* puff = FirstObject(MAK_OBJ_PUFF);
    ASSERT_NE(puff, nullptr);
    const int16_t x0 = puff->pos_x;
    const int16_t y0 = puff->pos_y;
    Hold(0, 5);
    // Its frame 0 ran on the spawn frame; five more, 50 a frame up and ahead.
    EXPECT_EQ(puff->pos_x - x0, 5 * 50);
    EXPECT_EQ(y0 - puff->pos_y, 5 * 50);
    EXPECT_EQ(puff->attack.active, 0);
    EXPECT_EQ(puff->scale_x, 50 + 5 * 5) << "frame 5 of its life";
    EXPECT_EQ(puff->scale_y, 50 + 5 * 5);
    EXPECT_EQ(puff->alpha, 192 - 12 * 5);
    Hold(0, 10);
    EXPECT_EQ(ObjectsOf(MAK_OBJ_PUFF), 0) << "gone after 15 frames";
}

TEST_F(MakNormals, DashCThrowsNineShotsThatGoWhenMakIsHit) {
    EnterAt(STATE_DASH_C, FAR);
    int spawned = 0;
    int live = 0;
    for (int i = 0; i < 3 * 13; ++i) {
        const int before = ObjectsOf(MAK_OBJ_SHOT_HIGH) + ObjectsOf(MAK_OBJ_SHOT_LOW);
        Hold(0);
        const int after = ObjectsOf(MAK_OBJ_SHOT_HIGH) + ObjectsOf(MAK_OBJ_SHOT_LOW);
        if (after > before) spawned += after - before;
        live = after;
    }
    EXPECT_EQ(spawned, 9);
    ASSERT_GT(live, 0);
    // Struck: every shot goes on mak's first frame of hit stun.
    Enter(STATE_HIT_STUN);
    Hold(0);
    ASSERT_EQ(F0()->state.current, STATE_HIT_STUN);
    Hold(0);
    EXPECT_EQ(ObjectsOf(MAK_OBJ_SHOT_HIGH) + ObjectsOf(MAK_OBJ_SHOT_LOW), 0);
}

TEST_F(MakNormals, ForwardAThrowsItsObjectAndOffersTheSpecialsOnlyThen) {
    EnterAt(STATE_COMMAND_NORMAL_1, FAR);
    std::vector<int> special_frames;
    int spawn_frame = -1;
    for (int i = 0; i < 44; ++i) {  // the last frame offers everything
        Hold(0);
        if (F0()->action_windows[ACTION_KIND_SPECIAL] != 0) special_frames.push_back(i);
        if (spawn_frame < 0 && ObjectsOf(MAK_OBJ_THROWN) == 1) spawn_frame = i;
    }
    EXPECT_EQ(spawn_frame, 15) << "step 3's first frame";
    EXPECT_EQ(special_frames, (std::vector<int>{15, 16, 17, 18, 19}));
}

TEST_F(MakNormals, DivesRepeatTheirStrikeStepsAndLandStraightIntoStepSix) {
    for (int32_t dive : {STATE_COMMAND_NORMAL_2, STATE_COMMAND_NORMAL_3}) {
        Start();
        Hanging();
        F1()->pos_x = (int16_t)(F0()->pos_x + FAR);
        Enter(dive, true);
        std::vector<int32_t> steps;
        int32_t landed_from = -1;
        for (int i = 0; i < 200 && F0()->state.current != STATE_STAND; ++i) {
            const int32_t step = F0()->state.step;
            const bool touched = F0()->motion.mode == MOTION_ENDED;  // on the floor since the last frame
            Hold(0);
            if (F0()->state.current != dive) continue;
            if (steps.empty() || steps.back() != F0()->state.step) steps.push_back(F0()->state.step);
            if (touched && step >= 2 && step <= 5 && landed_from < 0) {
                landed_from = step;
                EXPECT_EQ(F0()->sprite, 36) << dive;
                EXPECT_EQ(F0()->box_frame, 32) << dive;
                EXPECT_EQ(F0()->airborne, 0) << dive;
            }
        }
        EXPECT_EQ(F0()->state.current, STATE_STAND) << dive;
        ASSERT_NE(landed_from, -1) << dive << ": touched down while striking";
        // 0, 1, then 2..5 over and over; the landing step straight after one of them.
        ASSERT_GE(steps.size(), 8u);
        EXPECT_EQ(std::vector<int32_t>(steps.begin(), steps.begin() + 7), (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 2}))
            << dive;
        const auto landing = std::find(steps.begin(), steps.end(), 6);
        ASSERT_NE(landing, steps.end()) << dive;
        EXPECT_GE(*(landing - 1), 2) << dive;
        EXPECT_LE(*(landing - 1), 5) << dive;
    }
}

TEST_F(MakNormals, DiveStrikesThreeTimesAtMost) {
    struct Case {
        int32_t dive;
        int frame_in_step;  // the frame of a strike step a contact is reported on
        int rearms;
    };
    const Case cases[] = {
        {STATE_COMMAND_NORMAL_2, 1, 2},  // B re-arms on any frame of its strike steps
        {STATE_COMMAND_NORMAL_3, 0, 2},
        {STATE_COMMAND_NORMAL_3, 1, 0},  // C only on their first frames
    };
    for (const Case& c : cases) {
        Start();
        Hanging();
        F1()->pos_x = (int16_t)(F0()->pos_x + FAR);
        Enter(c.dive, true);
        int rearms = 0;
        for (int i = 0; i < 60 && F0()->state.current != STATE_STAND; ++i) {
            Fighter* f = F0();
            const bool strike_step = f->state.current == c.dive && f->state.step >= 2 && f->state.step <= 5;
            // A contact reported on this frame only.
            const bool contact = strike_step && f->state.step_frame == c.frame_in_step;
            if (contact) f->attack.result = HIT_RESULT_HIT;
            Hold(0);
            if (contact && f->attack.result == HIT_RESULT_NONE) ++rearms;  // defined anew
            if (f->attack.result == HIT_RESULT_HIT) f->attack.result = HIT_RESULT_NONE;
        }
        EXPECT_EQ(rearms, c.rearms) << c.dive << " frame " << c.frame_in_step;
    }
}

}  // namespace
