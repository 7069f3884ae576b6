// men's computer opponent (the table men and esc share) under a scripted
// generator: which rule acts, what it holds, taps and enters, and how many
// numbers each path draws.

#include "fighters/cpu_frame.h"
#include "men_fixture.h"

namespace {

using namespace cpu_test;
using MenCpu = CpuRows<men_test::MenFight>;

// In the scripted draws, 0 makes a roll succeed and 1 makes it fail. A middle distance against a
// standing opponent takes two rolls, every other row one. When men is held, a passing roll gives
// the escape, forward with C.
TEST_F(MenCpu, NothingWhenEveryRollFails) {
    // clang-format off
    const CpuCase cases[] = {
        {"near", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {1}, NONE, {}, 1},
        {"middle: the standing opponent's roll, then the last", 2, STATE_STAND, 0, STATE_STAND, MIDDLE, NO_THREAT,
         {1, 1}, NONE, {}, 2},
        {"far", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT, {1}, NONE, {}, 1},
        {"held", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {1}, NONE, {}, 1},
        {"held: the escape", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {0}, FORWARD | C, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(MenCpu, LaunchedItPicksARecoveryAndTapsD) {
    struct Case {
        int32_t recovery;
        int draw;
        uint32_t held;
    };
    // Recovery 2 picks from four holds with one draw (up, back, forward, neutral), and recovery 0
    // from three downward ones, all with D tapped.
    const Case cases[] = {
        {2, 0, UP | D},   {2, 1, BACK | D},       {2, 2, FORWARD | D}, {2, 3, D}, {0, 0, DOWN | FORWARD | D},
        {0, 1, DOWN | D}, {0, 2, DOWN | BACK | D}};
    for (const Case& c : cases) {
        // The second argument sets the computer's recovery for this run; each path draws once.
        Run({"launched", 2, STATE_LAUNCHED, 0, STATE_STAND, NEAR, NO_THREAT, {c.draw}, c.held, {}, 1},
            {.recovery = c.recovery});
    }
}

TEST_F(MenCpu, CloseUpAThreatIsAnsweredOrGuardedWithDHeld) {
    // clang-format off
    const CpuCase cases[] = {
        // Chance 1, then chance 50 fails: the guard, down only against what a crouch may guard.
        {"stand-only threat", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, OVERHEAD_THREAT, {0, 1}, BACK | D, {}, 2},
        {"any other threat", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, MID_THREAT, {0, 1}, BACK | DOWN | D, {}, 2},
        // Chance 50 holds: the power is looked at before each coin.
        {"1000: the EX rush", 2, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0, 0}, NONE, {22}, 3},
        {"1000, first coin lost: the EX rising", 2, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT,
         {0, 0, 1, 0}, NONE, {26}, 4},
        {"1000, both coins lost", 2, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {0, 0, 1, 1}, NONE, {24}, 4},
        {"999: no coin drawn", 2, STATE_STAND, 999, STATE_STAND_B, NEAR, MID_THREAT, {0, 0, 0, 0}, NONE, {24}, 2},
        // At difficulty 0 chance 1 is one in six.
        {"difficulty 0: no reaction", 0, STATE_STAND, 1000, STATE_STAND_B, NEAR, MID_THREAT, {1, 1}, NONE, {}, 2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(MenCpu, FarOffAThreatBringsTheSuperWhateverMensState) {
    // clang-format off
    const CpuCase cases[] = {
        {"standing", 2, STATE_STAND, 3000, STATE_STAND_B, FAR, MID_THREAT, {0, 0}, NONE, {68}, 2},
        {"falling", 2, STATE_FALL, 3000, STATE_STAND_B, FAR, MID_THREAT, {0, 0}, NONE, {68}, 2},
        {"in a shot", 2, MEN_SHOT_WEAK, 3000, STATE_STAND_B, FAR, MID_THREAT, {0, 0}, NONE, {68}, 2},
        {"3000, coin lost: the EX shot", 2, STATE_STAND, 3000, STATE_STAND_B, FAR, MID_THREAT, {0, 1, 0}, NONE,
         {18}, 3},
        {"2999: the EX shot", 2, STATE_STAND, 2999, STATE_STAND_B, FAR, MID_THREAT, {0, 0}, NONE, {18}, 2},
        {"999: the guard", 2, STATE_STAND, 999, STATE_STAND_B, FAR, MID_THREAT, {0}, BACK | DOWN, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(MenCpu, TheBandsLieOnTheAbsoluteDistance) {
    // A threat with 1000 power: near the EX rush, in the middle the guard, far the EX shot.
    struct Case {
        int distance;
        uint32_t held;
        std::vector<int> commands;
        int drawn;
    };
    // The sign of the distance does not matter. Below 2000 is near (three draws), 2000 to 3999 is
    // the middle (one draw, the guard), and from 4000 it is far (two draws).
    const Case cases[] = {{1999, NONE, {22}, 3},      {-1999, NONE, {22}, 3}, {2000, BACK | DOWN, {}, 1},
                          {3999, BACK | DOWN, {}, 1}, {4000, NONE, {18}, 2},  {-4000, NONE, {18}, 2}};
    for (const Case& c : cases) {
        Run({"band",
             2,
             STATE_STAND,
             1000,
             STATE_STAND_B,
             c.distance,
             MID_THREAT,
             {0, 0, 0},
             c.held,
             c.commands,
             c.drawn});
    }
}

TEST_F(MenCpu, CloseUpAHitIsFollowedByMensOwnMove) {
    // clang-format off
    const CpuCase cases[] = {
        {"stand A", 2, STATE_STAND_A, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, DOWN | B, {}, 1},
        {"crouch A", 2, STATE_CROUCH_A, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, DOWN | B, {}, 1},
        {"stand B with 1000: the EX rush", 2, STATE_STAND_B, 1000, STATE_HIT_STUN, NEAR, NO_THREAT, {0, 0}, NONE,
         {22}, 2},
        {"stand B with 1000, coin lost", 2, STATE_STAND_B, 1000, STATE_HIT_STUN, NEAR, NO_THREAT, {0, 1}, B, {}, 2},
        {"stand B with 999", 2, STATE_STAND_B, 999, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, B, {}, 1},
        {"stand C", 2, STATE_STAND_C, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, NONE, {20}, 1},
        {"air B", 2, STATE_AIR_B, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, B, {}, 1},
        {"command normal", 2, STATE_COMMAND_NORMAL_1, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, C, {}, 1},
        {"other", 2, STATE_CROUCH_C, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, DOWN | A, {}, 1},
        {"middle: other", 2, STATE_CROUCH_C, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0}, NONE, {17}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
