// zov's normal moves through the fight frame: their length, counter window
// and follow-up, the hits of the moves that strike more than once, the throw
// attempts, and the dive held until it lands.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "zov_fixture.h"

namespace {

using namespace zov_test;

class ZovNormals : public ZovFight {};

TEST_F(ZovNormals, LengthCounterWindowAndWhatFollows) {
    struct Case {
        int32_t state;
        bool air;
        int frames;
        int counter_frames;  // frames of the steps before the counter limit
        int32_t next_a;
        int32_t next_b;
    };
    const Case cases[] = {
        {STATE_STAND_A, false, 14, 2 + 2 + 2 + 2, STATE_STAND, 0},
        {STATE_STAND_B, false, 44, 1 + 2 + 2 + 2 + 5 + 8 * 2, STATE_STAND, 0},
        {STATE_STAND_C, false, 51, 3 + 3 + 4 + 4 + 3, STATE_STAND, 0},
        {STATE_CROUCH_A, false, 15, 2 + 2 + 5, STATE_CROUCH, 0},
        {STATE_CROUCH_B, false, 36, 2 * 4 + 3 * 4, STATE_CROUCH, 0},
        {STATE_CROUCH_C, false, 55, 8 + 3 + 2 + 5 + 3 * 5, STATE_CROUCH, 0},
        {STATE_AIR_A, true, 21, 2 + 3 + 5, 0, STATE_FALL},
        {STATE_AIR_B, true, 38, 2 * 3 + 3 * 4, 0, STATE_FALL},
        {STATE_AIR_C, true, 57, 3 + 6 + 2 + 2, 0, STATE_FALL},
        {STATE_DASH_A, false, 47, 5 + 15 + 3 + 5, STATE_STAND, 0},
        {STATE_DASH_B, false, 48, 3 * 3 + 2 * 2 + 15, STATE_CROUCH, 0},
        {STATE_DASH_C, false, 47, 5 + 5 + 3 * 4, STATE_STAND, 0},
        {STATE_COMMAND_NORMAL_1, false, 62, 5 + 5 + 6 * 3 + 7 + 6 * 2, STATE_STAND, 0},
        {STATE_COMMAND_NORMAL_2, false, 46, 3 * 3 + 2 * 3 + 5 + 21, STATE_STAND, 0},
        {STATE_COMMAND_NORMAL_3, false, 24, 4 + 3 + 3, STATE_STAND, 0},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) Hanging();
        else Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);  // far out of reach of the slides
        Enter(c.state);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.state);
        int frames = 0;
        int counter_frames = 0;
        Measure(c.state, &frames, &counter_frames);
        // The first frame ran in Enter's frame.
        EXPECT_EQ(frames + 1, c.frames) << c.state;
        EXPECT_EQ(counter_frames + 1, c.counter_frames) << c.state;
        EXPECT_EQ(F0()->state.pending_a, c.next_a) << c.state;
        EXPECT_EQ(F0()->state.pending_b, c.next_b) << c.state;
        EXPECT_EQ(F0()->action_windows[ACTION_KIND_A], 1) << c.state << ": its end offers the attacks again";
    }
}

TEST_F(ZovNormals, MovesThatStrikeAgainHitOncePerStrike) {
    struct Case {
        int32_t state;
        int hits;
    };
    const Case cases[] = {{STATE_STAND_A, 1}, {STATE_STAND_B, 2}, {STATE_STAND_C, 2}, {STATE_CROUCH_B, 4}};
    for (const Case& c : cases) EXPECT_EQ(HitsOn(c.state), c.hits) << c.state;
}

TEST_F(ZovNormals, ThrowAttemptsOutOfANormalArmNoThrow) {
    struct Case {
        const char* what;
        int32_t attempt;
        bool air;
        bool out_of_a_normal;
        int32_t reaction;  // the throw declared on the first frame; 0 none
    };
    const Case cases[] = {
        {"83 from standing", STATE_THROW_ATTEMPT, false, false, REACTION_THROW},
        {"83 out of stand A", STATE_THROW_ATTEMPT, false, true, 0},
        {"90 from falling", STATE_AIR_THROW_ATTEMPT, true, false, REACTION_AIR_THROW},
        {"90 out of air A", STATE_AIR_THROW_ATTEMPT, true, true, 0},
        {"82 never throws", STATE_STAND_C, false, false, 0},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) Hanging();
        else Hold(0, 2);
        if (c.out_of_a_normal) {
            Enter(c.air ? STATE_AIR_A : STATE_STAND_A);
            Hold(0);
        }
        Enter(c.attempt);
        Hold(0);
        ASSERT_EQ(F0()->state.current, c.attempt) << c.what;
        EXPECT_EQ(F0()->throw_reaction, c.reaction) << c.what;
        Hold(0);
        EXPECT_EQ(F0()->throw_reaction, 0) << c.what << ": on the first frame only";
        EXPECT_EQ(F0()->sprite, c.air ? 178 : 129) << c.what << ": the C attack's pictures either way";
    }
}

TEST_F(ZovNormals, DiveHoldsItsStrikingStepUntilItLands) {
    // From the top of a jump: down + B.
    Hold(0, 2);
    Hold(PAD_UP);
    Hold(0, 14);
    ASSERT_EQ(F0()->state.current, STATE_FALL);
    Hold(PAD_DOWN | PAD_B);
    ASSERT_EQ(F0()->state.current, STATE_AIR_COMMAND_NORMAL);
    EXPECT_EQ(CanAirMove(F0(), 0, 0, 1, 0), 0) << "no air move after the dive";
    int frames = 1;
    int striking = 0;
    int32_t last_airborne_sprite = -1;
    while (F0()->airborne == 1 && frames < 200) {
        last_airborne_sprite = F0()->sprite;
        Hold(0);
        ++frames;
        if (F0()->sprite == 225) {
            ++striking;
            EXPECT_EQ(F0()->attack.active, 1) << frames;
            EXPECT_EQ(F0()->state.step, 3) << frames;
        }
        ASSERT_EQ(F0()->state.current, STATE_AIR_COMMAND_NORMAL) << frames;
    }
    EXPECT_GT(striking, 3) << "longer than the steps before it";
    EXPECT_EQ(last_airborne_sprite, 225) << "striking until the last frame in the air";
    EXPECT_EQ(F0()->state.step, 4) << "the landing frame runs as step 4";
    EXPECT_EQ(F0()->sprite, 40);
    EXPECT_EQ(F0()->air_throw_invuln, 1);
    EXPECT_EQ(F0()->ground_throw_invuln, 0);
    // Step 4 lasts 5 frames, the landing frame among them, then the stand.
    EXPECT_EQ(RunUntil(STATE_STAND, 10), 5);
}

TEST_F(ZovNormals, DiveFromTheFloorLandsAsItsStrikingStepBegins) {
    // The hop of vy -37, gravity 5 is over long before step 3 (frame 15), so
    // the first frame of step 3 already runs as step 4.
    Hold(0, 2);
    Enter(STATE_AIR_COMMAND_NORMAL);
    Hold(0, 6 + 6 + 3);
    EXPECT_EQ(F0()->sprite, 224) << "step 2";
    EXPECT_EQ(F0()->airborne, 1) << "declared airborne, though already down";
    Hold(0);
    EXPECT_EQ(F0()->sprite, 40);
    EXPECT_EQ(F0()->airborne, 0);
    EXPECT_EQ(F0()->attack.active, 0);
    EXPECT_EQ(RunUntil(STATE_STAND, 10), 5);
}

TEST_F(ZovNormals, DashSlidesStopOnlyOnceTheSlideHasWornOff) {
    for (int32_t state : {STATE_DASH_B, STATE_DASH_C}) {
        Start();
        Hold(0, 2);
        Enter(state);
        Hold(0);
        ASSERT_EQ(F0()->motion.mode, MOTION_SLIDE) << state;
        const int32_t posture = F0()->crouching;
        int slide_frames = 1;
        while (F0()->motion.mode == MOTION_SLIDE && slide_frames < 60) {
            Hold(0);
            ++slide_frames;
        }
        EXPECT_GT(slide_frames, 5) << state;
        Hold(0);
        EXPECT_EQ(F0()->motion.mode, MOTION_ENDED) << state << ": stopped, once the slide has ended";
        EXPECT_EQ(posture, 0) << state << ": standing on the first step";
    }
}

}  // namespace
