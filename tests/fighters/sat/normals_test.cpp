// sat's normal moves through the fight frame (their lengths are rows of
// tests/fighters/normal_rows_test.cpp): the throw attempts armed on their first frame only and
// not out of a normal; the command normals' objects, special windows and the
// air moves they leave.

#include <vector>

#include "engine/gauges.h"
#include "engine/motion.h"
#include "sat_fixture.h"

namespace {

using namespace sat_test;

class SatNormals : public SatFight {};

TEST_F(SatNormals, ThrowAttemptsArmOnTheirFirstFrameOnlyAndNotOutOfANormal) {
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
        {"82 never throws", STATE_STAND_C, false, false, 0},
        {"94 from standing", STATE_COMMAND_NORMAL_1, false, false, REACTION_THROW},
        {"94 out of stand A", STATE_COMMAND_NORMAL_1, false, true, 0},
        {"95 never throws", STATE_COMMAND_NORMAL_2, false, false, 0},
        {"90 from falling", STATE_AIR_THROW_ATTEMPT, true, false, REACTION_AIR_THROW},
        {"90 out of air A", STATE_AIR_THROW_ATTEMPT, true, true, 0},
        {"96 from falling", STATE_COMMAND_NORMAL_3, true, false, REACTION_AIR_THROW},
        {"96 out of air A", STATE_COMMAND_NORMAL_3, true, true, 0},
        {"97 from falling", STATE_AIR_COMMAND_NORMAL, true, false, REACTION_AIR_THROW},
        {"97 out of air A", STATE_AIR_COMMAND_NORMAL, true, true, 0},
    };
    for (const Case& c : cases) {
        EnterAlone(c.out_of_a_normal ? (c.air ? STATE_AIR_A : STATE_STAND_A) : c.attempt, c.air);
        Hold(0);
        if (c.out_of_a_normal) {
            Enter(c.attempt, c.air);
            Hold(0);
        }
        ASSERT_EQ(F0()->state.current, c.attempt) << c.what;
        EXPECT_EQ(F0()->throw_reaction, c.reaction) << c.what;
        Hold(0);
        EXPECT_EQ(F0()->throw_reaction, 0) << c.what << ": on the first frame only";
    }
}

TEST_F(SatNormals, CommandNormalsSpawnTheirObjectAndOpenTheSpecialsForAWhile) {
    struct Case {
        int32_t state;
        bool air;
        int32_t object;
        int spawn_frame;    // frame of the state (from 0) whose object pass runs it first
        int first_special;  // frames on which the special window was declared open
        int last_special;
    };
    const Case cases[] = {
        {STATE_COMMAND_NORMAL_1, false, SAT_OBJ_SHOT, 23, 23, 27},  // all of step 5
        {STATE_COMMAND_NORMAL_2, false, SAT_OBJ_MINE, 8, 8, 12},    // step 1's first five frames
        {STATE_COMMAND_NORMAL_3, true, SAT_OBJ_BOMB_FAST, 15, 15, 19},
        {STATE_AIR_COMMAND_NORMAL, true, SAT_OBJ_BOMB_SLOW, 15, 15, 19},
    };
    for (const Case& c : cases) {
        EnterAlone(c.state, c.air);
        std::vector<int> specials;
        int spawn_frame = -1;
        for (int frame = 0; frame < 45 && (frame == 0 || F0()->state.current == c.state); ++frame) {
            Hold(0);
            if (spawn_frame < 0 && ObjectsOf(c.object) == 1) spawn_frame = frame;
            // Windows declared this frame, read before the last frame's end windows.
            if (F0()->state.pending_a == 0 && F0()->state.pending_b == 0 &&
                F0()->action_windows[ACTION_KIND_SPECIAL] != 0) {
                specials.push_back(frame);
            }
        }
        EXPECT_EQ(spawn_frame, c.spawn_frame) << c.state;
        ASSERT_FALSE(specials.empty()) << c.state;
        EXPECT_EQ(specials.front(), c.first_special) << c.state;
        EXPECT_EQ(specials.back(), c.last_special) << c.state;
        EXPECT_EQ((int)specials.size(), c.last_special - c.first_special + 1) << c.state;
    }
}

TEST_F(SatNormals, NoAirMoveAfterAnAirCommandNormalInThatJump) {
    for (int32_t state : {STATE_COMMAND_NORMAL_3, STATE_AIR_COMMAND_NORMAL}) {
        EnterAlone(state, true);
        Hold(0);
        EXPECT_TRUE(CanAirMove(F0(), 0, 0, 0, 1)) << state << ": an air special while it runs";
        EXPECT_FALSE(CanAirMove(F0(), 1, 0, 0, 0)) << state;
        EXPECT_FALSE(CanAirMove(F0(), 0, 0, 1, 0)) << state;
        for (int i = 0; i < 60 && F0()->state.current == state; ++i) Hold(0);
        ASSERT_EQ(F0()->state.current, STATE_FALL) << state;
        for (int move = 0; move < 4; ++move) EXPECT_EQ(F0()->air_move_flags[move], 0) << state << " " << move;
        // Air forward + C again: nothing but the fall.
        Hold(FWD | PAD_C);
        EXPECT_EQ(F0()->state.current, STATE_FALL) << state;
    }
}

TEST_F(SatNormals, MarkersStandForTheCommandNormalsUntilCleared) {
    EnterAlone(STATE_COMMAND_NORMAL_1);
    Hold(0);
    EXPECT_EQ(F0()->attack.flags, ATTACK_FLAGS_MARKER);
    EXPECT_EQ(F0()->attack.active, 0);
    Hold(0, 32);  // to step 6
    EXPECT_EQ(F0()->attack.flags, 0u) << "cleared on step 6";
    EnterAlone(STATE_COMMAND_NORMAL_2);
    Hold(0, 47);
    EXPECT_EQ(F0()->attack.flags, ATTACK_FLAGS_MARKER) << "kept to the end";
}

}  // namespace
