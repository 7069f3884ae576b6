// zov's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and enters, and how many numbers each path draws.

#include "fighters/cpu_frame.h"
#include "zov_fixture.h"

namespace {

using namespace cpu_test;
using ZovCpu = CpuRows<zov_test::ZovFight>;

TEST_F(ZovCpu, AThreatCloseByIsGuardedOrParried) {
    // clang-format off
    const CpuCase cases[] = {
        // At difficulty 2 chance 1 always holds: one draw, then the parry's chance 10.
        {"guard low", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 1}, BACK | DOWN, {}, 2},
        {"an attack guarded standing only: back without down", 2, STATE_STAND, 0, STATE_STAND_B, 1500,
         OVERHEAD_THREAT, {7, 1}, BACK, {}, 2},
        {"a parry, and nothing held for it", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 0}, NONE, {},
         2, 5},
        // At difficulty 0 chance 1 holds one time in six.
        {"difficulty 0, chance 1 holds", 0, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {6, 1},
         BACK | DOWN, {}, 2},
        {"difficulty 0, chance 1 fails: on to the last rule, which fails too", 0, STATE_STAND, 0, STATE_STAND_B, 1500,
         MID_THREAT, {1, 1}, NONE, {}, 2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(ZovCpu, AnOpenParryWindowHoldsNothing) {
    Run({"parry waiting", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 1}, NONE, {}, 2}, {.open_parry = 1});
}

TEST_F(ZovCpu, HeldOrLaunchedItsOwnRulesEndTheCall) {
    // clang-format off
    const CpuCase cases[] = {
        {"held: the escape", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {0}, FORWARD | C, {},
         1},
        {"held: its chance fails, nothing else is tried", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT,
         {1}, NONE, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
    Run({"launched, air recovery allowed", 2, STATE_LAUNCHED, 0, STATE_STAND_A, 1500, MID_THREAT, {1}, BACK | D, {}, 1},
        {.recovery = 2});
}

TEST_F(ZovCpu, RulesByDistance) {
    // clang-format off
    const CpuCase cases[] = {
        // Near: after its own stand C into hit stun, the weak charge strike; none in a charge strike.
        {"hit stun after stand C", 2, STATE_STAND_C, 0, STATE_HIT_STUN, 1500, NO_THREAT, {0}, NONE, {16}, 1},
        {"hit stun while charging", 2, ZOV_CHARGE_STRIKE_WEAK, 0, STATE_HIT_STUN, 1500, NO_THREAT, {0}, NONE, {},
         1},
        {"hit stun after stand A", 2, STATE_STAND_A, 0, STATE_HIT_STUN, 1500, NO_THREAT, {0}, B, {}, 1},
        // Near, within throw range: the strong command throw, the weak one, or a throw.
        {"the strong command throw", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0, 0}, NONE, {64}, 2},
        {"the weak command throw", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0, 1, 0}, NONE, {63}, 3},
        {"a plain throw", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0, 1, 1}, FORWARD | C, {}, 3},
        // Middle: the EX hop strike through a threat, with the power for it.
        {"EX hop strike", 2, STATE_STAND, 1000, STATE_STAND_A, 3000, MID_THREAT, {0, 0}, NONE, {22}, 2},
        {"without the power: guard", 2, STATE_STAND, 999, STATE_STAND_A, 3000, MID_THREAT, {0, 0, 1},
         BACK | DOWN, {}, 3},
        // Far: a dash runs on without a draw; a dive's landing spot, each dive its own rule.
        {"a dash runs on", 0, STATE_DASH, 0, STATE_STAND, 5000, NO_THREAT, {}, FORWARD, {}, 0},
        {"weak dive: A", 2, ZOV_WALL_DIVE_WEAK, 0, STATE_STAND, 5000, NO_THREAT, {0, 0}, A, {}, 2},
        {"strong dive: B", 2, ZOV_WALL_DIVE_STRONG, 0, STATE_STAND, 5000, NO_THREAT, {0, 1}, B, {}, 2},
        {"EX charge strike from afar", 2, STATE_STAND, 1000, STATE_STAND_A, 5000, MID_THREAT, {0, 0}, NONE, {18},
         2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
