// mar's computer opponent under a scripted generator: which rule acts, what
// it holds, taps and enters, and how many numbers each path draws. At
// difficulty 2 chance n holds when the draw is a multiple of n.

#include <set>
#include <vector>

#include "fighters/cpu_frame.h"
#include "mar_fixture.h"
#include "shell/random.h"

namespace {

using namespace cpu_test;
using MarCpu = CpuRows<mar_test::MarFight>;

// Each row gives a name, the difficulty, mar's state, its power, the opponent's state, the
// distance, the threat and the scripted draws, then the held buttons, the entered commands and the
// number of draws used. A draw of 50 is a multiple of 25, so the escape (FORWARD | C) is held. A
// draw of 10 is not. At difficulty 0 the chance is 150, which 50 misses.
TEST_F(MarCpu, HeldItTriesToBreakFreeOneTimeInTwentyFiveAndNothingElse) {
    // clang-format off
    const CpuCase cases[] = {
        {"chance 25 holds", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {50}, FORWARD | C, {}, 1},
        {"a draw chance 10 would take", 2, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {10}, NONE, {},
         1},
        {"difficulty 0: one in 150", 0, STATE_HELD_BY_OPPONENT, 0, STATE_THROW, 500, MID_THREAT, {50}, NONE, {}, 1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// The first draw, 0, meets the chance of 1. With 1000 power a draw of 100 meets the hundredth at
// once. Otherwise 50 meets the chance of 50, and the last draw picks the stance on 2 or the weak
// spin on 1. In the guard rows the draw of 1 misses the chance of 50, so mar guards after two
// draws. An overhead threat is guarded standing, with BACK alone.
TEST_F(MarCpu, AThreatCloseByIsAnsweredBySpinOrStanceElseGuarded) {
    // Draws: chance 1, then (with 1000 power) chance 100, then chance 50 and chance 2.
    // clang-format off
    const CpuCase cases[] = {
        {"the EX spin's command, one in a hundred", 2, STATE_STAND, 1000, STATE_STAND_B, 1500, MID_THREAT,
         {0, 100}, NONE, {22}, 2},
        {"the hundredth missed: the absorb stance", 2, STATE_STAND, 1000, STATE_STAND_B, 1500, MID_THREAT,
         {0, 99, 50, 2}, NONE, {23}, 4},
        {"the hundredth missed: the weak spin", 2, STATE_STAND, 1000, STATE_STAND_B, 1500, MID_THREAT,
         {0, 99, 50, 1}, NONE, {20}, 4},
        {"under 1000 power no hundredth is drawn", 2, STATE_STAND, 999, STATE_STAND_B, 1500, MID_THREAT,
         {0, 50, 2}, NONE, {23}, 3},
        {"guard low", 2, STATE_STAND, 0, STATE_STAND_B, 1500, MID_THREAT, {0, 1}, BACK | DOWN, {}, 2},
        {"an attack guarded standing only: back alone", 2, STATE_STAND, 0, STATE_STAND_B, 1500, OVERHEAD_THREAT,
         {0, 1}, BACK, {}, 2},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// The rules are tried in order, and the first that acts ends the frame's draws. A stunned opponent
// outside stand B and air A uses one draw and nothing after it. A missed absorb chance ({1, 1})
// goes straight to the last rule. The last two rows need 3 and 5 draws to reach the crouch B and
// the jump back A.
TEST_F(MarCpu, CloseByRulesInTheirOrder) {
    // clang-format off
    const CpuCase cases[] = {
        {"stunned opponent after stand B: the weak high blast", 2, STATE_STAND_B, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, NONE, {24}, 1},
        {"stunned opponent after air A: the weak spin", 2, STATE_AIR_A, 0, STATE_HIT_STUN, 1500, NO_THREAT,
         {0}, NONE, {20}, 1},
        {"stunned opponent otherwise: nothing, and no later rule", 2, STATE_STAND, 0, STATE_HIT_STUN, 800, NO_THREAT,
         {0}, NONE, {}, 1},
        {"very close to a standing opponent: the throw", 2, STATE_STAND, 0, STATE_STAND, 800, NO_THREAT,
         {0}, FORWARD | C, {}, 1},
        {"a hit absorbed: the weak spin back", 2, STATE_ABSORB_RECOIL, 0, STATE_STAND, 1500, NO_THREAT,
         {0}, NONE, {20}, 1},
        {"a hit absorbed in the air: the weak spin back", 2, STATE_AIR_ABSORB_RECOIL, 0, STATE_STAND, 1500,
         NO_THREAT, {0}, NONE, {20}, 1},
        {"the absorb rule's chance missed: the last rule", 2, STATE_ABSORB_RECOIL, 0, STATE_STAND, 1500, NO_THREAT,
         {1, 1}, NONE, {}, 2},
        {"a crouching opponent: a jump in", 2, STATE_STAND, 0, STATE_CROUCH, 1500, NO_THREAT,
         {0, 1}, UP | FORWARD, {}, 2},
        {"a falling opponent: the strong spin", 2, STATE_STAND, 0, STATE_FALL, 1500, NO_THREAT,
         {0, 1}, NONE, {21}, 2},
        {"stand C: the strong high blast", 2, STATE_STAND_C, 0, STATE_STAND, 1500, NO_THREAT,
         {0}, NONE, {25}, 1},
        {"otherwise: a crouch, then B", 2, STATE_STAND, 0, STATE_STAND, 1500, NO_THREAT,
         {0, 1, 0}, DOWN | B, {}, 3},
        {"otherwise: a jump back, then A", 2, STATE_STAND, 0, STATE_STAND, 1500, NO_THREAT,
         {0, 0, 0, 1, 0}, UP | BACK | A, {}, 5},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// At 3000 distance a threat with 3000 power spends a second draw, 50, on the super (65). Just
// under that power it guards after one draw.
TEST_F(MarCpu, MiddleDistanceRules) {
    // clang-format off
    const CpuCase cases[] = {
        {"threatened with 3000 power: the super", 2, STATE_STAND, 3000, STATE_STAND_B, 3000, MID_THREAT,
         {0, 50}, NONE, {65}, 2},
        {"threatened under 3000 power: the guard, no second draw", 2, STATE_STAND, 2999, STATE_STAND_B, 3000,
         MID_THREAT, {0}, BACK | DOWN, {}, 1},
        {"stunned opponent: dash C", 2, STATE_STAND, 0, STATE_HIT_STUN, 3000, NO_THREAT, {0}, NONE, {4}, 1},
        {"a hit absorbed: the weak high blast", 2, STATE_ABSORB_RECOIL, 0, STATE_STAND, 3000, NO_THREAT,
         {0}, NONE, {24}, 1},
        {"dash C: the strong blast", 2, STATE_DASH_C, 0, STATE_STAND, 3000, NO_THREAT, {0}, NONE, {17}, 1},
        {"otherwise: a jump, then back", 2, STATE_STAND, 0, STATE_STAND, 3000, NO_THREAT,
         {0, 0, 0}, UP | BACK, {}, 3},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);
}

// Far away, {0, 0} gives the strong high blast. {0, 1, 0} misses it and takes dash C. {0, 1, 1}
// misses both and takes the weak blast. Even with 9000 power, a threat is only guarded.
TEST_F(MarCpu, FarAwayItMovesOnlyByBlastsAndTheDashAttack) {
    // clang-format off
    const CpuCase cases[] = {
        {"the strong high blast", 2, STATE_STAND, 0, STATE_STAND, 5000, NO_THREAT, {0, 0}, NONE, {25}, 2},
        {"dash C", 2, STATE_STAND, 0, STATE_STAND, 5000, NO_THREAT, {0, 1, 0}, NONE, {4}, 3},
        {"the weak blast", 2, STATE_STAND, 0, STATE_STAND, 5000, NO_THREAT, {0, 1, 1}, NONE, {16}, 3},
        {"threatened: the guard", 2, STATE_STAND, 9000, STATE_STAND_B, 5000, MID_THREAT, {0}, BACK | DOWN, {},
         1},
    };
    // clang-format on
    for (const CpuCase& c : cases) Run(c);

    // Frame after frame on numbers from the game's own generator: never a
    // walk, and each of the three now and then.
    Start();
    // Difficulty 2 uses the chances that the scripted rows above are written for.
    Game.settings.values[SETTING_DIFFICULTY] = 2;
    Fighter* f = F0();
    // 5000 apart is the distance of the far-away rows, so only the far rules apply.
    F1()->pos_x = (int16_t)(f->pos_x + 5000);
    // With no active attack, none of the threat rules can act.
    F1()->attack.active = 0;  // no threat
    F1()->attack.flags = 0;
    f->opponent_side = 1;
    // A fixed seed makes every run of the loop draw the same numbers.
    SeedGameRandom(77);
    std::set<int> commands;
    for (int frame = 0; frame < 3000; ++frame) {
        std::vector<int> draws;
        // Four draws per frame are more than any far-away path in the table uses (at most 3).
        for (int i = 0; i < 4; ++i) draws.push_back(GameRandom());
        const CpuFrame cpu = RunCpuFrame(f, draws);
        // Nothing held on any frame means mar never walks. The frame number is printed if one
        // fails.
        ASSERT_EQ(cpu.held, NONE) << frame;
        commands.insert(cpu.commands.begin(), cpu.commands.end());
    }
    // Across 3000 frames the set of commands is exactly dash C, the weak blast and the strong high
    // blast.
    EXPECT_EQ(commands, (std::set<int>{4, 16, 25}));
}

}  // namespace
