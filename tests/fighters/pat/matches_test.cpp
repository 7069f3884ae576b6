// Computer pat against computer ran and against itself, whole matches at
// each difficulty with fixed seeds: every match is decided, no state outlasts
// what a state can last, pat leaves no object about, and the same seed gives
// the same world at every frame.

#include <cstdint>

#include "fighters/match_fixture.h"
#include "fighters/pat/pat.h"

namespace {

using namespace match_test;

// pat's longest state is the EX leap-grab's carry: 75 frames of run, 63 of
// leap and 246 of carry and double slam, less than 400 without its freezes.
// pat owns no objects: none of any kind is ever out on its side.
constexpr MatchLimits PAT = {
    .longest_state = 400, .match_frames = CLOCKED_MATCH_FRAMES, .live_objects = 4, .own_objects = 0};

struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class PatMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(PatMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 101 + (uint32_t)c.opponent * 7 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_PAT, c.opponent, c.difficulty, seed), PAT);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndPat, PatMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_PAT, 0},
                                           MatchCase{FIGHTER_PAT, 1}, MatchCase{FIGHTER_PAT, 2}));

TEST(PatMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_PAT, FIGHTER_PAT, 2, 4242), PAT);
}

}  // namespace
