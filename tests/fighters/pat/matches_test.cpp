// Computer pat against computer ran and against itself, whole matches at
// each difficulty with fixed seeds: every match is decided, no state outlasts
// what a state can last, pat leaves no object about, and the same seed gives
// the same world at every frame.

#include <cstdint>
#include <vector>

#include "fighters/match_fixture.h"
#include "fighters/pat/pat.h"

namespace {

using match_test::MatchRules;
using match_test::PlayMatch;

// pat's longest state is the EX leap-grab's carry: 75 frames of run, 63 of
// leap and 246 of carry and double slam, less than 400 without its freezes.
// pat owns no objects: none of any kind is ever out on its side.
constexpr MatchRules PAT = {.fighter = FIGHTER_PAT,
                            .longest_state = 400,
                            .max_live_objects = 4,
                            .own_kind_first = 1,
                            .own_kind_last = INT32_MAX,
                            .max_own_objects = 0};

struct MatchCase {
    int32_t opponent;
    int difficulty;
};

class PatMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PatMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 101 + (uint32_t)c.opponent * 7 + (uint32_t)c.difficulty;
        EXPECT_NE(PlayMatch(PAT, c.opponent, c.difficulty, seed), -1) << "match " << match;
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndPat, PatMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_PAT, 0},
                                           MatchCase{FIGHTER_PAT, 1}, MatchCase{FIGHTER_PAT, 2}));

TEST(PatMatches, SameSeedSameWorldAtEveryFrame) {
    std::vector<uint64_t> first;
    std::vector<uint64_t> second;
    PlayMatch(PAT, FIGHTER_PAT, 2, 4242, &first);
    PlayMatch(PAT, FIGHTER_PAT, 2, 4242, &second);
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) ASSERT_EQ(first[i], second[i]) << "frame " << i;
}

}  // namespace
