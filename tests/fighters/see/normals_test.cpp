// see's normal moves through the fight frame: their length, counter window
// and follow-up, the moves that strike twice, how they must be guarded, the
// throw attempts of 83 and 95, and an air normal cut short by the floor.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "see_fixture.h"

namespace {

using namespace see_test;

class SeeNormals : public SeeFight {};

TEST_F(SeeNormals, LengthCounterWindowAndWhatFollows) {
    struct Case {
        int32_t state;
        bool air;
        int frames;
        int counter_frames;  // frames of the steps before the counter limit
        int32_t next_a;
        int32_t next_b;
    };
    const Case cases[] = {
        {STATE_STAND_A, false, 17, 3 + 2 + 5, STATE_STAND, 0},
        {STATE_STAND_B, false, 34, 3 + 5 + 3 + 3 + 3, STATE_STAND, 0},
        {STATE_STAND_C, false, 43, 3 * 5, STATE_STAND, 0},
        {STATE_THROW_ATTEMPT, false, 43, 3 * 5, STATE_STAND, 0},
        {STATE_CROUCH_A, false, 16, 5 + 5, STATE_CROUCH, 0},
        {STATE_CROUCH_B, false, 29, 6 + 3, STATE_CROUCH, 0},
        {STATE_CROUCH_C, false, 42, 2 + 3 * 5, STATE_CROUCH, 0},
        {STATE_AIR_A, true, 27, 6 + 9, 0, STATE_FALL},
        {STATE_AIR_B, true, 37, 2 + 3 * 3, 0, STATE_FALL},
        {STATE_AIR_C, true, 44, 3 * 3 + 1 + 3 * 2, 0, STATE_FALL},
        {STATE_DASH_A, false, 23, 8 + 5, STATE_STAND, 0},
        {STATE_DASH_B, false, 41, 3 + 7 + 3 * 3, STATE_STAND, 0},
        {STATE_DASH_C, false, 52, 10 + 3 * 3, STATE_STAND, 0},
        {STATE_COMMAND_NORMAL_1, false, 31, 2 * 3 + 1 + 1 + 5, STATE_STAND, 0},
        {STATE_COMMAND_NORMAL_2, false, 43, 6 + 3 * 3, STATE_STAND, 0},
    };
    for (const Case& c : cases) {
        Start();
        if (c.air) Hanging();
        else Hold(0, 2);
        F1()->pos_x = (int16_t)(F0()->pos_x + 5990);  // out of reach: no hit stop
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

TEST_F(SeeNormals, StandCStrikesTwiceTheOthersOnce) {
    struct Case {
        int32_t state;
        int hits;
    };
    const Case cases[] = {{STATE_STAND_A, 1}, {STATE_STAND_C, 2}, {STATE_CROUCH_C, 1}, {STATE_DASH_C, 1}};
    for (const Case& c : cases) EXPECT_EQ(HitsOn(c.state), c.hits) << c.state;
}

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

TEST_F(SeeNormals, ThrowAttemptsUnlessEnteredByACancel) {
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
        {"95 from standing", STATE_COMMAND_NORMAL_2, false, false, REACTION_THROW},
        {"95 out of stand A", STATE_COMMAND_NORMAL_2, false, true, 0},
        {"90 from falling", STATE_AIR_THROW_ATTEMPT, true, false, REACTION_AIR_THROW},
        {"90 out of air A", STATE_AIR_THROW_ATTEMPT, true, true, 0},
        {"82 never throws", STATE_STAND_C, false, false, 0},
        {"93 never throws", STATE_DASH_C, false, false, 0},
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
