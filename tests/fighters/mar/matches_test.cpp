// Computer mar against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, mar's objects stay few, and the same seed
// gives the same world at every frame.

#include <set>

#include "fighters/match_fixture.h"
#include "mar_fixture.h"

namespace {

using namespace match_test;

// The EX rush (263 frames without its freezes) is mar's longest state. Out on
// a side at once: one of each blast, the super shot and its burst, crouch B's
// three bursts and a shot; a slot that leaks soon goes past that.
constexpr MatchLimits MAR = {.longest_state = 400, .match_frames = CLOCKED_MATCH_FRAMES, .objects_per_side = 12};

// Every frame of a match: the specials a mar enters are noted.
struct WatchMar {
    std::set<int32_t>* used;

    void operator()(int) {
        for (const Fighter& f : Battle.fighters) {
            if (f.player->fighter_id != FIGHTER_MAR) continue;
            const int32_t s = f.state.current;
            if ((s >= MAR_BLAST_WEAK && s <= MAR_HIGH_BLAST_EX) || s == STATE_SUPER_1) used->insert(s);
        }
    }
};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class MarMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MarMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    std::set<int32_t> used;
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 137 + (uint32_t)c.opponent * 13 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_MAR, c.opponent, c.difficulty, seed), MAR, WatchMar{.used = &used});
    }
    if (c.difficulty == 2) {
        // The computer reaches for its specials, not only its normals (two
        // mars far apart trade blasts and little else).
        EXPECT_GE(used.size(), 2u);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndMar, MarMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_MAR, 0},
                                           MatchCase{FIGHTER_MAR, 1}, MatchCase{FIGHTER_MAR, 2}));

TEST(MarMatches, SameSeedSameWorldAtEveryFrame) {
    std::set<int32_t> used;
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_MAR, FIGHTER_MAR, 2, 6161), MAR, WatchMar{.used = &used}, [] {});
}

}  // namespace
