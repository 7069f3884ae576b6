// shi's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and triggers, and how many numbers each path draws (the
// generator is shared with the rest of the game, so the draws are behaviour).
// At difficulty 2 chance n is `draw % n == 0`, at difficulty 0 `draw % 6n == 0`.

#include "fighters/cpu_frame.h"
#include "shi_fixture.h"

namespace {

using namespace cpu_test;
using ShiCpu = CpuRows<shi_test::ShiFight>;

// Distance 1999 is still near and 2000 already middle, so D joins the guard only below 2000. At
// difficulty 0 a draw of 1 fails, since 1 % 6n is never 0, and the row draws two numbers in all.
TEST_F(ShiCpu, ThreatenedCloseByItPushGuardsFartherAwayItGuards) {
    // clang-format off
    const CpuCase cases[] = {
        {"near: back, down and D", 2, STATE_STAND, 0, STATE_STAND_A, 1999, MID_THREAT, {0}, BACK | DOWN | D, {}, 1},
        {"near, an overhead: back and D", 2, STATE_STAND, 0, STATE_STAND_A, 1500, OVERHEAD_THREAT, {0},
         BACK | D, {}, 1},
        {"middle: back and down, no D", 2, STATE_STAND, 0, STATE_STAND_A, 2000, MID_THREAT, {0}, BACK | DOWN, {}, 1},
        {"far: back and down, no D", 2, STATE_STAND, 0, STATE_STAND_A, 4000, MID_THREAT, {0}, BACK | DOWN, {}, 1},
        {"difficulty 0, the chance fails: the next rows", 0, STATE_STAND, 0, STATE_STAND_A, 1500, MID_THREAT,
         {1, 1}, NONE, {}, 2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// The super needs 3000 power: with 2999 no number is drawn for it. A landing at distance 1500
// skips it too, and its trigger is 84 in both the middle and the far band.
TEST_F(ShiCpu, TheSuperOnlyOutOfTheLanding) {
    // clang-format off
    const CpuCase cases[] = {
        {"landing, middle band", 2, STATE_LAND, 3000, STATE_STAND, 3000, NO_THREAT, {0}, NONE, {84}, 1},
        {"landing, far band", 2, STATE_LAND, 3000, STATE_STAND, 5000, NO_THREAT, {0}, NONE, {84}, 1},
        {"landing without the power: no draw for it", 2, STATE_LAND, 2999, STATE_STAND, 5000, NO_THREAT,
         {1}, NONE, {}, 1},
        {"standing with the power: the idle roll, no super", 2, STATE_STAND, 9000, STATE_STAND, 5000, NO_THREAT,
         {0, 1, 1, 1, 1}, NONE, {}, 5},
        {"landing close by: no super", 2, STATE_LAND, 9000, STATE_STAND, 1500, NO_THREAT, {1}, NONE, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// The EX barrier (22) needs 1000 power and then a second draw of 0 at chance 2. A failed draw or
// 999 power gives the weak blast (24), and the middle and far distances give the strong blast (25)
// on a single draw.
TEST_F(ShiCpu, LaunchedOpponentsDrawBarriersAndBlasts) {
    // clang-format off
    const CpuCase cases[] = {
        {"near, power and chance 2: the EX barrier", 2, STATE_STAND, 1000, STATE_LAUNCHED, 1500, NO_THREAT,
         {0, 0}, NONE, {22}, 2},
        {"near, power, the chance fails: the weak blast", 2, STATE_STAND, 1000, STATE_LAUNCHED, 1500, NO_THREAT,
         {0, 1}, NONE, {24}, 2},
        {"near without power: no draw for the barrier", 2, STATE_STAND, 999, STATE_LAUNCHED, 1500, NO_THREAT,
         {0}, NONE, {24}, 1},
        {"middle: the strong blast", 2, STATE_STAND, 0, STATE_LAUNCHED, 3000, NO_THREAT, {0}, NONE, {25}, 1},
        {"far: the strong blast", 2, STATE_STAND, 0, STATE_LAUNCHED, 6000, NO_THREAT, {0}, NONE, {25}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// A draw of 15 passes chance 15 at difficulty 2 because 15 % 15 == 0; with 14 the held rule still
// ends the call with nothing held.
TEST_F(ShiCpu, HeldOrLaunchedItsOwnRulesEndTheCall) {
    // clang-format off
    const CpuCase cases[] = {
        {"held: the escape at chance 15", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {15},
         FORWARD | C, {}, 1},
        {"held, the chance fails: nothing else", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {14},
         NONE, {}, 1},
        {"launched, ground recovery", 2, STATE_LAUNCHED, 0, STATE_STAND_A, 1500, MID_THREAT, {0},
         DOWN | FORWARD | D, {}, 1},
        {"close and level: the throw", 2, STATE_STAND, 0, STATE_STAND, 999, NO_THREAT, {0}, FORWARD | C, {}, 1},
        {"falling close by: air A", 2, STATE_FALL, 0, STATE_STAND, 1500, NO_THREAT, {0}, A, {}, 1},
        {"middle, the idle roll: a jump forward", 2, STATE_STAND, 0, STATE_STAND, 3000, NO_THREAT, {0, 0, 1, 0},
         UP | FORWARD, {}, 4},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
    // With recovery set to 2, the same launched situation as the ground-recovery row above holds
    // back and D instead.
    Run({"launched, air recovery allowed", 2, STATE_LAUNCHED, 0, STATE_STAND_A, 1500, MID_THREAT, {1}, BACK | D, {}, 1},
        {.recovery = 2});
}

}  // namespace
