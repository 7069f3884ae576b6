// han's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and enters, and how many numbers each path draws. tad runs
// the same table.

#include "fighters/cpu_frame.h"
#include "han_fixture.h"

namespace {

using namespace cpu_test;

constexpr int32_t ROULETTE = STATE_SUPER_1;

using HanCpu = CpuRows<han_test::HanFight>;

TEST_F(HanCpu, TheRouletteIsStoppedByChanceAndTheBandsRunWhenItIsNot) {
    // clang-format off
    const CpuCase cases[] = {
        {"chance 75 holds", 2, ROULETTE, 0, STATE_HELD_BY_OPPONENT, 450, NO_THREAT, {0}, C, {}, 1},
        {"chance 75 at difficulty 0 is one in 450", 0, ROULETTE, 0, STATE_HELD_BY_OPPONENT, 450, NO_THREAT, {450},
         C, {}, 1},
        // Failing, the near rules run: close to an opponent on the floor, forward and C.
        {"failed: the throw rule taps C", 2, ROULETTE, 0, STATE_HELD_BY_OPPONENT, 450, NO_THREAT, {1, 0},
         FORWARD | C, {}, 2},
        {"failed twice: nothing", 2, ROULETTE, 0, STATE_HELD_BY_OPPONENT, 450, NO_THREAT, {1, 1, 1}, NONE, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(HanCpu, NearHitStunRuleEndsTheFrameWhateverHansState) {
    // clang-format off
    const CpuCase cases[] = {
        {"stand B: C", 2, STATE_STAND_B, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, C, {}, 1},
        {"stand C: the strong shot", 2, STATE_STAND_C, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, NONE, {21}, 1},
        {"air B: up", 2, STATE_AIR_B, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0}, UP, {}, 1},
        {"standing: nothing, and no later rule", 2, STATE_STAND, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0, 0}, NONE,
         {}, 1},
        {"crouch B: nothing, not down and C", 2, STATE_CROUCH_B, 0, STATE_HIT_STUN, NEAR, NO_THREAT, {0, 0}, NONE,
         {}, 1},
        {"middle, standing: the weak shot", 2, STATE_STAND, 0, STATE_HIT_STUN, MIDDLE, NO_THREAT, {0}, NONE, {20},
         1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(HanCpu, TheSuperCloseBelowAHigherOpponentWithThePower) {
    struct Case {
        const char* what;
        int distance;
        int16_t opponent_above;
        uint16_t power;
        std::vector<int> commands;
        int drawn;
    };
    const Case cases[] = {
        {"999 apart, 1 higher, 3000 power: no chance drawn", 999, 1, 3000, {65}, 0},
        {"1000 apart", 1000, 1, 3000, {}, 1},
        {"level (the throw rule draws too)", 999, 0, 3000, {}, 2},
        {"2999 power", 999, 1, 2999, {}, 1},
    };
    for (const Case& c : cases) {
        Start();
        F1()->pos_y = (int16_t)(F0()->pos_y - c.opponent_above);
        // An opponent in a state no later near rule answers; every chance fails.
        const CpuCase frame = {c.what,       2,    STATE_STAND, c.power, STATE_WALK_BACK, c.distance, NO_THREAT,
                               {1, 1, 1, 1}, NONE, c.commands,  c.drawn};
        CheckCpuCase(frame, FIGHTER_HAN);
    }
}

TEST_F(HanCpu, LaunchedOrHeldHanStillRunsTheBandRules) {
    // An opponent standing near: down and A (chance 1) after the first row's inputs.
    // clang-format off
    const CpuCase held[] = {
        {"held: the escape, then down and A", 2, STATE_HELD_BY_OPPONENT, 0, STATE_STAND, NEAR, NO_THREAT, {0, 0},
         FORWARD | C | DOWN | A, {}, 2},
        {"held: no escape this time, down and A all the same", 2, STATE_HELD_BY_OPPONENT, 0, STATE_STAND, NEAR,
         NO_THREAT, {1, 0}, DOWN | A, {}, 2},
        {"held at difficulty 0: the escape is one in 12", 0, STATE_HELD_BY_OPPONENT, 0, STATE_STAND, NEAR, NO_THREAT,
         {12, 1, 1}, FORWARD | C, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : held) Run(c);
    const CpuCase launched = {"launched: down and forward, D, then down and A",
                              2,
                              STATE_LAUNCHED,
                              0,
                              STATE_STAND,
                              NEAR,
                              NO_THREAT,
                              {0, 0},
                              DOWN | FORWARD | D | A,
                              {},
                              2};
    Run(launched);
    const CpuCase air = {"launched, air recovery: back, D, then down and A",
                         2,
                         STATE_LAUNCHED,
                         0,
                         STATE_STAND,
                         NEAR,
                         NO_THREAT,
                         {1, 0},
                         BACK | D | DOWN | A,
                         {},
                         2};
    Run(air, {.recovery = 2});
}

TEST_F(HanCpu, BandsStartAt2000And4000) {
    // An opponent standing: down and A near, down and B in the middle, far
    // the strong shot (after the chance of the rule and of its step).
    // clang-format off
    const CpuCase cases[] = {
        {"1999", 2, STATE_STAND, 0, STATE_STAND, 1999, NO_THREAT, {0, 0}, DOWN | A, {}, 1},
        {"2000", 2, STATE_STAND, 0, STATE_STAND, 2000, NO_THREAT, {0, 0}, DOWN | B, {}, 1},
        {"3999", 2, STATE_STAND, 0, STATE_STAND, 3999, NO_THREAT, {0, 0}, DOWN | B, {}, 1},
        {"4000", 2, STATE_STAND, 0, STATE_STAND, 4000, NO_THREAT, {0, 0}, NONE, {21}, 2},
        {"far with the power: the EX summon", 2, STATE_STAND, 1000, STATE_STAND, FAR, NO_THREAT, {0, 0}, NONE, {26},
         2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

TEST_F(HanCpu, ThreatsAreGuardedOrAbsorbedWhenLevel) {
    // clang-format off
    const CpuCase cases[] = {
        {"near: the absorb stance", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, MID_THREAT, {0, 0}, NONE, {23}, 2},
        {"near: the guard", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, MID_THREAT, {0, 1}, DOWN | BACK, {}, 2},
        {"near: standing against an overhead", 2, STATE_STAND, 0, STATE_STAND_B, NEAR, OVERHEAD_THREAT, {0, 1}, BACK,
         {}, 2},
        {"middle: the guard", 2, STATE_STAND, 0, STATE_STAND_B, MIDDLE, MID_THREAT, {0}, DOWN | BACK, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

}  // namespace
