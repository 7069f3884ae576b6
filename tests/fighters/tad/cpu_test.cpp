// tad's computer opponent is the shared roulette table; these rows play it
// as tad: the roulette stopped by chance, the super and the summons it asks
// for through tad's own commands, and never the power-up.

#include "fighters/cpu_frame.h"
#include "fighters/kit/fighter_kit.h"
#include "tad_fixture.h"

namespace {

using namespace cpu_test;

// Played against ran.
using TadCpu = CpuRows<tad_test::TadFight, FIGHTER_RAN>;

TEST_F(TadCpu, RouletteStoppedWithChanceSeventyFive) {
    // clang-format off
    const CpuCase cases[] = {
        {"chance 75 holds: C", 2, STATE_SUPER_1, 0, STATE_HELD_BY_OPPONENT, 450, NO_THREAT, {0}, C, {}, 1},
        {"at difficulty 0 one in 450", 0, STATE_SUPER_1, 0, STATE_HELD_BY_OPPONENT, 450, NO_THREAT, {450}, C, {}, 1},
        {"at difficulty 0, 449 fails: the near rules, then nothing", 0, STATE_SUPER_1, 0, STATE_HELD_BY_OPPONENT,
         450, NO_THREAT, {449, 1, 1}, NONE, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(TadCpu, SuperCloseUnderAHigherOpponent) {
    Start();
    F1()->pos_y = (int16_t)(F0()->pos_y - 1);
    const CpuCase c = {"999 apart, higher, 3000 power",
                       2,
                       STATE_STAND,
                       3000,
                       STATE_WALK_BACK,
                       999,
                       NO_THREAT,
                       {1, 1, 1, 1},
                       NONE,
                       {65},
                       0};
    CheckCpuCase(c, FIGHTER_RAN);
}

TEST_F(TadCpu, NeverThePowerUp) {
    // Whatever the draws, over many frames in every band and state the table
    // never asks for the power-up (19, or 13 with D) and never holds D but
    // for a launched recovery.
    const int32_t own_states[] = {STATE_STAND, STATE_FALL, STATE_CROUCH, 46, 49, 80, 85};
    const int32_t opponent_states[] = {STATE_STAND, STATE_CROUCH, STATE_FALL, STATE_DASH, STATE_HIT_STUN, 58};
    for (int distance : {NEAR, 3000, FAR}) {
        for (int32_t own : own_states) {
            for (int32_t opponent : opponent_states) {
                Start();
                for (int seed = 0; seed < 40; ++seed) {
                    Fighter* f = PrepareCpu((int16_t)distance, own, opponent);
                    f->power = 9000;
                    SetGameRandomState((uint32_t)(seed * 7919 + 1));
                    const CpuFrame frame = RunCpu(f);
                    for (int k : frame.commands) {
                        EXPECT_NE(k, POWER_UP_COMMAND) << own << " against " << opponent;
                        EXPECT_NE(k, POWER_UP_COMMAND_DOWN) << own << " against " << opponent;
                    }
                    EXPECT_EQ(frame.tapped & D, 0u) << own << " against " << opponent;
                }
            }
        }
    }
}

}  // namespace
