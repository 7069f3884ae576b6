// ran's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and enters, and how many numbers each path draws (the
// generator is shared with the rest of the game, so the draws are behaviour).
// At difficulty 2 chance n is `draw % n == 0`, at difficulty 0 `draw % 6n == 0`:
// a draw of 0 always succeeds, 1 fails every chance above 1.

#include <vector>

#include "fighters/cpu_frame.h"
#include "ran_fixture.h"
#include "shell/game_state.h"
#include "shell/input.h"

namespace {

using namespace ran_test;

// ran_test has pad bits of the same names: these are the lines the computer held.
using cpu_test::B;
using cpu_test::BACK;
using cpu_test::C;
using cpu_test::D;
using cpu_test::DOWN;
using cpu_test::FORWARD;
using cpu_test::MID_THREAT;
using cpu_test::NO_THREAT;
using cpu_test::NONE;
using cpu_test::OVERHEAD_THREAT;
using cpu_test::UP;

using cpu_test::CpuCase;

class RanCpu : public RanFight {
protected:
    void Run(const CpuCase& c, int32_t thrower = FIGHTER_RAN, uint8_t open_parry = 0, int32_t recovery = 0) {
        Start();
        cpu_test::CheckCpuCase(c, thrower, open_parry, recovery);
    }
};

TEST_F(RanCpu, NearBandRulesInTheirOrder) {
    // clang-format off
    const CpuCase cases[] = {
        // A1: a threat at difficulty 2 always takes A1 (chance 1): the 1-in-50
        // reversal, else parry or guard.
        {"threat: no reversal, no parry: guard low", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT,
         {7, 1, 1}, BACK | DOWN, {}, 3},
        {"threat: the weak rising rush", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 0, 0}, NONE, {24}, 3},
        {"threat: the strong rising rush", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 0, 1}, NONE, {25}, 3},
        {"an overhead is guarded standing", 2, STATE_STAND, 0, STATE_STAND_B, 1500, OVERHEAD_THREAT,
         {7, 1, 1}, BACK, {}, 3},
        {"a parry instead of the guard", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 1, 0}, NONE, {}, 3,
         5},
        // A2: the opponent in hit stun close by.
        {"hit stun after stand A: B", 2, STATE_STAND_A, 0, STATE_HIT_STUN, 1500, NO_THREAT, {0}, B, {}, 1},
        {"hit stun after stand B with power: the EX rush", 2, STATE_STAND_B, 1000, STATE_HIT_STUN, 1500, NO_THREAT,
         {0, 0}, NONE, {26}, 2},
        {"hit stun after stand B, its chance fails: dash C", 2, STATE_STAND_B, 1000, STATE_HIT_STUN, 1500, NO_THREAT,
         {0, 1}, NONE, {4}, 2},
        {"hit stun after stand B without power: no roll", 2, STATE_STAND_B, 999, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, NONE, {4}, 1},
        {"hit stun at difficulty 0, chance 1 in 6 holds", 0, STATE_STAND_A, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {6}, B, {}, 1},
        {"hit stun at difficulty 0, chance fails: on to A9", 0, STATE_STAND_A, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {1, 1}, NONE, {}, 2},
        // A4: within throw range.
        {"a throw attempt", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0}, FORWARD | C, {}, 1},
        {"no throw from 1000", 2, STATE_STAND, 0, STATE_STAND, 1000, NO_THREAT, {1}, NONE, {}, 1},
        // A9: a jump in with B.
        {"a jump in", 2, STATE_STAND, 0, STATE_STAND, 1500, NO_THREAT, {0, 0, 0}, UP | FORWARD | B, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(RanCpu, MiddleAndFarBandRules) {
    // clang-format off
    const CpuCase cases[] = {
        {"B1: under the other ran's stand B, crouching C", 2, STATE_STAND, 0, STATE_STAND_B, 3000, NO_THREAT, {0},
         DOWN | C, {}, 1},
        {"B2: a threat in the middle band: guard", 2, STATE_STAND, 0, STATE_STAND_A, 3000, MID_THREAT, {0, 1},
         BACK | DOWN, {}, 2},
        {"B5: a dash A at a standing opponent", 2, STATE_STAND, 0, STATE_STAND, 3999, NO_THREAT, {0}, NONE, {2}, 1},
        {"C1: the super through a threat", 2, STATE_STAND, 3000, STATE_STAND_A, 4000, MID_THREAT, {0, 0}, NONE,
         {68}, 2},
        {"C1 without the power: its roll, then guard", 2, STATE_STAND, 2999, STATE_STAND_A, 4000, MID_THREAT,
         {0, 0, 1}, BACK | DOWN, {}, 3},
        {"C8: a dash runs on without a draw", 0, STATE_DASH, 0, STATE_STAND, 5000, NO_THREAT, {}, FORWARD, {}, 0},
        {"C9: the EX call with power", 2, STATE_STAND, 1000, STATE_STAND, 5000, NO_THREAT, {0, 0, 0}, NONE, {18}, 3},
        {"C9: nothing when its chance fails", 2, STATE_STAND, 0, STATE_STAND, 5000, NO_THREAT, {1}, NONE, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(RanCpu, ADefenceWithAParryWaitingHoldsNothing) {
    Run({"parry window open", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {7, 1, 1}, NONE, {}, 3}, FIGHTER_RAN,
        1);
}

TEST_F(RanCpu, HeldOrLaunchedItsOwnRulesEndTheCall) {
    // Rule 3 only while held: an escape whose chance depends on the thrower;
    // it ends the call either way, threat or not.
    Run({"held by ran: chance 2", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {0}, FORWARD | C, {}, 1});
    Run({"held by ran, the chance fails",
         0,
         STATE_HELD_BY_OPPONENT,
         0,
         STATE_THROW,
         500,
         MID_THREAT,
         {1},
         NONE,
         {},
         1});
    Run({"held by hat: chance 150", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {149}, NONE, {}, 1},
        FIGHTER_HAT);
    Run({"held by hat: 150 holds",
         2,
         STATE_HELD_BY_OPPONENT,
         0,
         STATE_THROW,
         500,
         MID_THREAT,
         {150},
         FORWARD | C,
         {},
         1},
        FIGHTER_HAT);
    // Rules 1 and 2: one draw for the recovery, D tapped.
    Run({"launched, air recovery allowed", 2, STATE_LAUNCHED, 0, STATE_STAND_A, 1500, MID_THREAT, {1}, BACK | D, {}, 1},
        FIGHTER_RAN, 0, 2);
    Run({"launched, ground recovery",
         2,
         STATE_LAUNCHED,
         0,
         STATE_STAND_A,
         1500,
         MID_THREAT,
         {0},
         DOWN | FORWARD | D,
         {},
         1});
}

}  // namespace
