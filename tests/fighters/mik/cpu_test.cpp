// The computer opponent mik shares with mak and lit, on mik: which rule acts,
// what it holds, taps and enters, and how many numbers each path draws.

#include "fighters/cpu_frame.h"
#include "mik_fixture.h"

namespace {

using namespace cpu_test;
using MikCpu = CpuRows<mik_test::MikFight>;

TEST_F(MikCpu, TheBandsSplitAt2000And4000) {
    struct Case {
        int distance;
        uint32_t held;
        std::vector<int> commands;
    };
    // The opponent reeling: near A, in the middle the strong shot, far the weak one.
    const Case cases[] = {{1999, A, {}}, {2000, NONE, {17}}, {3999, NONE, {17}}, {4000, NONE, {16}}};
    for (const Case& c : cases) {
        Run({"hit stun", 2, STATE_STAND, 0, STATE_HIT_STUN, c.distance, NO_THREAT, {0}, c.held, c.commands, 1});
    }
}

TEST_F(MikCpu, OwnMoveChainsOntoAHit) {
    // clang-format off
    const CpuCase cases[] = {
        {"near after A: down B", 2, STATE_STAND_A, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, DOWN | B, {}, 1},
        {"near after crouching A: down B", 2, STATE_CROUCH_A, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, DOWN | B, {},
         1},
        {"near after crouching B: the lunge", 2, STATE_CROUCH_B, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, NONE, {24},
         1},
        {"middle after B: the weak shot", 2, STATE_STAND_B, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0}, NONE, {16}, 1},
        {"middle after crouching B: the weak shot", 2, STATE_CROUCH_B, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0},
         NONE, {16}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(MikCpu, TheThrowOnlyAgainstAnOpponentOnTheFloor) {
    Run({"on the floor", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {0}, FORWARD | C, {}, 1});
    // One above the floor the throw row passes; the last near row draws and gives nothing.
    Run({"just above it", 2, STATE_STAND, 0, STATE_STAND, 900, NO_THREAT, {1}, NONE, {}, 1}, {.opponent_y = 7598});
    Run({"1000 apart", 2, STATE_STAND, 0, STATE_STAND, 1000, NO_THREAT, {1}, NONE, {}, 1});
}

TEST_F(MikCpu, HeldOrLaunchedItsOwnRulesEndTheCall) {
    // clang-format off
    const CpuCase cases[] = {
        {"held: the escape", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {0}, FORWARD | C, {}, 1},
        // Chance 50, not 10: a draw of 10 gives nothing.
        {"held: 10 is not the escape", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {10}, NONE, {},
         1},
        {"held: 50 is", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {50}, FORWARD | C, {}, 1},
        {"held at difficulty 0: 300", 0, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {300},
         FORWARD | C, {}, 1},
        {"held at difficulty 0: 50 is not", 0, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, NEAR, NO_THREAT, {50}, NONE,
         {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
    // Launched, whatever the difficulty: a direction then D (recovery 2: the air recovery allowed).
    // clang-format off
    const CpuCase launched[] = {
        {"air recovery: up", 0, STATE_LAUNCHED, 0, STATE_STAND, NEAR, MID_THREAT, {0}, UP | D, {}, 1},
        {"air recovery: none", 0, STATE_LAUNCHED, 0, STATE_STAND, NEAR, MID_THREAT, {3}, D, {}, 1},
        {"ground recovery: down back", 0, STATE_LAUNCHED, 0, STATE_STAND, NEAR, MID_THREAT, {2}, DOWN | BACK | D, {},
         1},
    };
    // clang-format on
    Run(launched[0], {.recovery = 2});
    Run(launched[1], {.recovery = 2});
    Run(launched[2]);
}

TEST_F(MikCpu, RulesByDistance) {
    // clang-format off
    const CpuCase cases[] = {
        {"near, the opponent crouching: dash B", 2, STATE_STAND, 0, STATE_CROUCH, NEAR, NO_THREAT, {0}, NONE, {3}, 1},
        {"near, the opponent falling: down C", 2, STATE_STAND, 0, STATE_FALL, NEAR, NO_THREAT, {0}, DOWN | C, {}, 1},
        {"near, falling: B", 2, STATE_FALL, 0, STATE_STAND, NEAR, NO_THREAT, {0, 0}, B, {}, 2},
        {"near, falling: A", 2, STATE_FALL, 0, STATE_STAND, NEAR, NO_THREAT, {0, 1}, A, {}, 2},
        {"near, otherwise: a jump back", 2, STATE_STAND, 0, STATE_STAND, NEAR, NO_THREAT, {0, 0, 0}, UP | BACK, {},
         3},
        {"middle, the opponent standing: dash C", 2, STATE_STAND, 0, STATE_STAND, MIDDLE, NO_THREAT, {0}, NONE, {4},
         1},
        {"middle, the opponent crouching: half the time", 2, STATE_STAND, 0, STATE_CROUCH, MIDDLE, NO_THREAT, {0, 1},
         NONE, {}, 2},
        {"middle, otherwise: the strong shot", 2, STATE_WALK_FORWARD, 0, STATE_WALK_FORWARD, MIDDLE, NO_THREAT,
         {0, 1, 1, 0}, NONE, {17}, 4},
        {"far, otherwise: a jump back, then the strong shot", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT,
         {0, 0, 0, 0}, UP | BACK, {17}, 4},
        {"far, otherwise: a crouch, then the weak shot", 2, STATE_STAND, 0, STATE_STAND, FAR, NO_THREAT,
         {0, 1, 0, 1, 0}, DOWN, {16}, 5},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
