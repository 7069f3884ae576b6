// pat's normal moves through the fight frame (their lengths and dash C's
// repeat case are rows of tests/fighters/normal_rows_test.cpp): the throws
// that open stand C with back and forward + C, and the dive held until it
// lands.

#include "engine/gauges.h"
#include "engine/motion.h"
#include "engine/state_machine.h"
#include "pat_fixture.h"

namespace {

using namespace pat_test;

class PatNormals : public PatFight {};

TEST_F(PatNormals, ThrowAttemptsThrowOnlyWhenNotChainedFromANormal) {
    struct Case {
        const char* what;
        int32_t from;  // the state the attempt is entered from
        int32_t attempt;
        bool throws;
    };
    const Case cases[] = {
        {"back + C from standing", STATE_STAND, STATE_THROW_ATTEMPT, true},
        {"back + C out of stand A", STATE_STAND_A, STATE_THROW_ATTEMPT, false},
        {"forward + C from standing", STATE_STAND, STATE_COMMAND_NORMAL_1, true},
        {"forward + C out of crouch A", STATE_CROUCH_A, STATE_COMMAND_NORMAL_1, false},
        {"stand C", STATE_STAND, STATE_STAND_C, false},
    };
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        if (c.from != STATE_STAND) {
            Enter(c.from);
            Hold(0);
        }
        // 55 pixels apart: inside the reach of 600, outside the usual 500.
        Close(55);
        Enter(c.attempt);
        Hold(0, 2);
        EXPECT_EQ(F0()->state.current == STATE_THROW, c.throws) << c.what;
        EXPECT_EQ(F1()->state.current == STATE_HELD_BY_OPPONENT, c.throws) << c.what;
    }
}

TEST_F(PatNormals, ForwardCIsTheCommandNormalAndBackCTheThrowAttempt) {
    struct Case {
        uint8_t pad;
        int32_t state;
    };
    const Case cases[] = {{FWD | PAD_C, STATE_COMMAND_NORMAL_1}, {BACK | PAD_C, STATE_THROW_ATTEMPT}};
    for (const Case& c : cases) {
        Start();
        Hold(0, 2);
        Hold(c.pad);
        EXPECT_EQ(F0()->state.current, c.state) << (int)c.pad;
    }
}

TEST_F(PatNormals, TheDiveStrikesOnceAndLandsIntoTheLanding) {
    // From 100 pixels up, falling onto a standing opponent just ahead.
    Hold(0, 2);
    Fighter* f = F0();
    Close(70);
    Enter(STATE_FALL, true);
    Hold(0);
    f->pos_y = 6599;
    SetMotion(f, 0, 0, 0, 1, MOTION_GRAVITY);
    SetAirMoveFlags(f, 1, 0, 1, 1);
    SetAirMoveCounts(f, 1, 0, 1, 1);
    Enter(STATE_COMMAND_NORMAL_2, true);
    int hits = 0;
    uint16_t life = F1()->life;
    int frames = 0;
    for (; frames < 120 && F0()->state.current != STATE_LAND; ++frames) {
        Hold(0);
        if (F1()->life != life) ++hits;
        life = F1()->life;
        if (F0()->state.current == STATE_COMMAND_NORMAL_2 && F0()->state.pending_a == 0) {
            EXPECT_EQ(F0()->counter_window, 1) << "always a counter hit";
            EXPECT_EQ(F0()->airborne, 1);
        }
    }
    EXPECT_EQ(hits, 1);
    EXPECT_EQ(F0()->state.current, STATE_LAND);
    EXPECT_GT(frames, 10);
}

}  // namespace
