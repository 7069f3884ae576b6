// sat's computer opponent is hat's rows played by sat: the rows that name hat,
// or raise commands only hat's checks read, checked as sat plays them.

#include "fighters/cpu_frame.h"
#include "sat_fixture.h"

namespace {

using namespace cpu_test;

constexpr int CMD_BREAKER_EX = 22;  // hat's EX breaker: no check of sat reads it

using SatCpu = CpuRows<sat_test::SatFight, FIGHTER_RAN>;

TEST_F(SatCpu, OnlyAHatsStandBIsCrouchedUnder) {
    // Against hat the first near row taps A crouching; against ran it passes
    // and the wander takes the frame: chance 10, no jump, down, no B, no A.
    Run({"hat", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, NO_THREAT, {0}, DOWN | A, {}, 1}, {.opponent = FIGHTER_HAT});
    Run({"ran", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, NO_THREAT, {0, 1, 1, 1}, DOWN, {}, 4});
    Run({"sat", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, NO_THREAT, {0, 1, 1, 1}, DOWN, {}, 4},
        {.opponent = FIGHTER_SAT});
}

TEST_F(SatCpu, FarThreatWithTwoThousandPowerHoldsNoLineAndStartsNothing) {
    Run({"threatened far off",
         2,
         STATE_STAND,
         2000,
         STATE_STAND_B,
         FAR,
         MID_THREAT,
         {0, 0},
         NONE,
         {CMD_BREAKER_EX},
         2});
    // What sat's own kinds make of that frame's command: nothing.
    Fighter* f = F0();
    f->commands[CMD_BREAKER_EX].ready = 5;
    for (int kind = ACTION_KIND_POWER_UP; kind <= ACTION_KIND_SUPER; ++kind) {
        TransitionResult r = {0, 0, 0};
        sat_CheckAction(f, (uint8_t)kind, &r);
        EXPECT_EQ(r.state_a, 0) << kind;
        EXPECT_EQ(r.state_b, 0) << kind;
    }
    // With less power the chance-50 step passes on to the super's, then the guard.
    Run({"1999 power", 2, STATE_STAND, 1999, STATE_STAND_B, FAR, MID_THREAT, {0, 0, 0}, BACK | DOWN, {}, 3});
}

TEST_F(SatCpu, ForwardIsHeldThroughADashAtEveryDifficulty) {
    for (uint8_t difficulty = 0; difficulty <= 2; ++difficulty) {
        Run({"dashing far off", difficulty, STATE_DASH, 0, STATE_STAND, FAR, NO_THREAT, {}, FORWARD, {}, 0});
    }
}

TEST_F(SatCpu, TheThrowOnlyAtOpponentHeight7599) {
    Run({"on the floor", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0}, FORWARD | C, {}, 1});
    // Off the floor the throw row passes without a draw; the wander's chance 10 fails.
    Run({"7598", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {1}, NONE, {}, 1}, {.opponent_y = 7598});
    Run({"7600", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {1}, NONE, {}, 1}, {.opponent_y = 7600});
}

}  // namespace
