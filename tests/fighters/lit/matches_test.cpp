// Computer lit against computer ran and against itself, whole matches
// through the fight frame with fixed seeds: every match is decided, no state
// outlasts what a state can last, lit's objects free their slots, and the
// same seed gives the same world at every frame.

#include "fighters/match_fixture.h"
#include "lit_fixture.h"

namespace {

using namespace match_test;

// lit's longest state is the heal, 260 frames; the super's drop loops until
// it lands, well inside 400. lit's own kinds run from 271 to 280: three shots
// with their sparks, five pillars and the blast come to less than 20 on a
// side, and slots that were never freed would pile up past it.
constexpr MatchLimits LIT = {.longest_state = 400,
                             .match_frames = CLOCKED_MATCH_FRAMES,
                             .own_objects = 20,
                             .own_kind_first = LIT_OBJ_SPARK_WEAK,
                             .own_kind_last = LIT_OBJ_BLAST};

// Three matches against each opponent at each difficulty, one test each so
// they run side by side.
struct MatchCase {
    int32_t opponent;
    uint8_t difficulty;
};

class LitMatchesAt : public ::testing::TestWithParam<MatchCase> {};

TEST_P(LitMatchesAt, ThreeMatchesAreDecided) {
    const MatchCase c = GetParam();
    for (uint32_t match = 1; match <= 3; ++match) {
        const uint32_t seed = match * 191 + (uint32_t)c.opponent * 17 + (uint32_t)c.difficulty;
        ExpectDecided(ClockedMatch(FIGHTER_LIT, c.opponent, c.difficulty, seed), LIT);
    }
}

INSTANTIATE_TEST_SUITE_P(RanAndLit, LitMatchesAt,
                         ::testing::Values(MatchCase{FIGHTER_RAN, 0}, MatchCase{FIGHTER_RAN, 1},
                                           MatchCase{FIGHTER_RAN, 2}, MatchCase{FIGHTER_LIT, 0},
                                           MatchCase{FIGHTER_LIT, 1}, MatchCase{FIGHTER_LIT, 2}));

TEST(LitMatches, SameSeedSameWorldAtEveryFrame) {
    ExpectDecidedTwiceAlike(ClockedMatch(FIGHTER_LIT, FIGHTER_LIT, 2, 9191), LIT);
}

}  // namespace
